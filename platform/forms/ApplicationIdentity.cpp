/*
 * Hands the program's identity and the main form to the toolkit; without a main form, bringing to
 * front does nothing.
 */
#include "platform/forms/ApplicationIdentity.h"

#include "platform/forms/Application.h"
#include "platform/forms/ApplicationToolkit.h"

void SetApplicationIdentity(const TApplicationIdentity& identity)
{
    ApplicationToolkit().SetIdentity(identity);
}

void BringMainFormToFront()
{
    if (TForm* form = Application != nullptr ? Application->MainForm() : nullptr)
        ApplicationToolkit().BringToFront(form);
}
