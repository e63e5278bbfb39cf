/*
 * A push button that starts as a 75 by 25 tab stop.
 */
#include "platform/controls/Button.h"

#include "platform/controls/HandleFactory.h"

TButton::TButton(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 75, 25);
    SetTabStop(true);
}

void TButton::SetDefault(bool v)
{
    if (v == FDefault)
        return;
    FDefault = v;
    // Without a handle the flag is just stored.
    if (Handle())
        Handle()->SyncState();
}

std::unique_ptr<TWidgetHandle> TButton::CreateHandle()
{
    return HandleFactory().CreateButtonHandle(this);
}
