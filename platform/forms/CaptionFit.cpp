#include "platform/forms/CaptionFit.h"

#include "platform/forms/Form.h"
#include "platform/graphics/TextRendering.h"

int CaptionFitWidth(const TForm* form)
{
    if (form->Caption().empty())
        return 0;
    // The title bar's font is the window manager's, which a program cannot ask: a bold sans-serif
    // of 10 points is as wide as the widest of the managers' defaults (openbox, metacity, xfwm4).
    TFont title;
    title.Name = "Sans";
    title.SetSize(10);
    title.Style = TFontStyles(fsBold);
    return MeasureTextWidth(title, form->Caption()) + kTitleBarButtons;
}

void FitCaption(TForm* form)
{
    const int needed = CaptionFitWidth(form);
    if (needed > form->Width())
        form->SetWidth(needed);
}
