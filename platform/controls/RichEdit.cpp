#include "platform/controls/RichEdit.h"

#include "platform/controls/HandleFactory.h"

TRichEdit::TRichEdit(TComponent* owner) : TWinControl(owner), FDocument(ReadRtf(""))
{
    SetBounds(0, 0, 185, 89);
    SetTabStop(true);
    SetColor(clWindow);
}

void TRichEdit::Sync()
{
    if (Handle())
        Handle()->SyncState();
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

void TRichEdit::SetReadOnly(bool v)
{
    if (v == FReadOnly)
        return;
    FReadOnly = v;
    Sync();
}

void TRichEdit::SetScrollBars(TScrollStyle v)
{
    if (v == FScrollBars)
        return;
    FScrollBars = v;
    Sync();
}

void TRichEdit::SetWordWrap(bool v)
{
    if (v == FWordWrap)
        return;
    FWordWrap = v;
    Sync();
}

std::unique_ptr<TWidgetHandle> TRichEdit::CreateHandle()
{
    return HandleFactory().CreateRichEditHandle(this);
}
