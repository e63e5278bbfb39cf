/*
 * Opens the supporter's help and technical support windows on request, and does nothing while the
 * window asked for does not exist.
 */
#include "controls/supporter/GuideCommands.h"

#include "controls/supporter/SetupSupporter.h"
#include "controls/supporter/SupporterForms.h"

void ShowHowToUse(const TSetupSupporter& supporter)
{
    if (supporter.HelpForm != nullptr)
        supporter.HelpForm->ShowForm();
}

void ShowTechnicalSupport(const TSetupSupporter& supporter)
{
    if (supporter.TechForm != nullptr)
        supporter.TechForm->ShowForm();
}
