#include "platform/controls/Memo.h"

#include "platform/controls/HandleFactory.h"

TMemo::TMemo(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 185, 89);
    SetTabStop(true);
    SetColor(clWindow);
    FLines.OnChange = [this] {
        if (!FEditing)
            Sync();
    };
}

void TMemo::Sync()
{
    if (Handle())
        Handle()->SyncState();
}

void TMemo::SetReadOnly(bool v)
{
    if (v == FReadOnly)
        return;
    FReadOnly = v;
    Sync();
}

void TMemo::SetScrollBars(TScrollStyle v)
{
    if (v == FScrollBars)
        return;
    FScrollBars = v;
    Sync();
}

void TMemo::SetWordWrap(bool v)
{
    if (v == FWordWrap)
        return;
    FWordWrap = v;
    Sync();
}

void TMemo::UserEdited(const std::string& text)
{
    FEditing = true;
    FLines.SetText(text);
    FEditing = false;
}

std::unique_ptr<TWidgetHandle> TMemo::CreateHandle()
{
    return HandleFactory().CreateMemoHandle(this);
}
