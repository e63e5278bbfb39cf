/*
 * Keeps a memo's lines and its realisation in step: changed lines call Sync, except while FEditing
 * marks them as the user's own typing.
 */
#include "platform/controls/Memo.h"

#include "platform/controls/HandleFactory.h"

TMemo::TMemo(TComponent* owner) : TCustomMemo(owner)
{
    FLines.OnChange = [this] {
        if (!FEditing)
            Sync();
    };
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
