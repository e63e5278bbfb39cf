/*
 * Without an active translation this returns before touching the window.
 */
#include "controls/supporter/TranslatedFit.h"

#include "platform/controls/TextFit.h"
#include "platform/core/Translation.h"
#include "platform/forms/CaptionFit.h"
#include "platform/forms/Form.h"

void FitTranslatedWindow(TForm* form, TControl* box)
{
    if (!Translating())
        return;
    FitTexts(form);
    FitCaption(form);
    // Read after both fits, which may widen the form: 400 wide with a left of 8 gives 384.
    box->SetWidth(form->ClientWidth() - 2 * box->Left());
}
