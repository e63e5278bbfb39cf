#include "platform/controls/RichEdit.h"

#include "platform/controls/HandleFactory.h"

TRichEdit::TRichEdit(TComponent* owner) : TCustomMemo(owner), FDocument(ReadRtf(""))
{
}

void TRichEdit::SetRichText(const std::string& text)
{
    if (text == FRichText)
        return;
    FRichText = text;
    FDocument = ReadRtf(FRichText);
    ++FVersion;
    Sync();
}

std::unique_ptr<TWidgetHandle> TRichEdit::CreateHandle()
{
    return HandleFactory().CreateRichEditHandle(this);
}
