#include "platform/controls/RichEdit.h"

#include "platform/controls/HandleFactory.h"
#include "platform/core/Exceptions.h"

TRichEdit::TRichEdit(TComponent* owner) : TCustomMemo(owner), FDocument(ReadRtf(""))
{
}

void TRichEdit::SetRichText(const std::string& text)
{
    if (text == FRichText)
        return;
    // Refused before the toolkit lays it out, where its memory grows some fifty times its length.
    if (text.size() > MaxRtfBytes)
        throw EInvalidOperation(RtfSizeError(text.size()));
    FRichText = text;
    FDocument = ReadRtf(FRichText);
    ++FVersion;
    Sync();
}

std::unique_ptr<TWidgetHandle> TRichEdit::CreateHandle()
{
    return HandleFactory().CreateRichEditHandle(this);
}
