/*
 * Stores the settings of a multi-line text box and reports real changes to its widget. SyncState
 * takes no arguments, so each setter stores the value before calling Sync.
 */
#include "platform/controls/CustomMemo.h"

TCustomMemo::TCustomMemo(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 185, 89);
    SetTabStop(true);
    SetColor(clWindow);
}

void TCustomMemo::Sync()
{
    if (Handle())
        Handle()->SyncState();
}

void TCustomMemo::SetReadOnly(bool v)
{
    if (v == FReadOnly)
        return;
    FReadOnly = v;
    Sync();
}

void TCustomMemo::SetScrollBars(TScrollStyle v)
{
    if (v == FScrollBars)
        return;
    FScrollBars = v;
    Sync();
}

void TCustomMemo::SetWordWrap(bool v)
{
    if (v == FWordWrap)
        return;
    FWordWrap = v;
    Sync();
}
