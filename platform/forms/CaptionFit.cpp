#include "platform/forms/CaptionFit.h"

#include "platform/forms/Form.h"
#include "platform/graphics/TextRendering.h"

int CaptionFitWidth(const TForm* form)
{
    if (form->Caption().empty())
        return 0;
    // The title bar's font is the window manager's, bold in the themes we know: the form's font
    // made bold stands in for it.
    TFont title;
    title.Assign(form->Font());
    title.Style = TFontStyles(static_cast<uint8_t>(title.Style.Bits() | fsBold));
    return MeasureTextWidth(title, form->Caption()) + kTitleBarButtons;
}

void FitCaption(TForm* form)
{
    const int needed = CaptionFitWidth(form);
    if (needed > form->Width())
        form->SetWidth(needed);
}
