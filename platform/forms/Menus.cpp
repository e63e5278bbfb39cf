/*
 * Keeps a tree of menu items and passes each effective change up to the window showing it. Item
 * changes climb the parent links to the root, whose menu counts them and notifies its form; a tree
 * with no menu changes silently. Items link to their sub-items without deleting them.
 */
#include "platform/forms/Menus.h"

#include <algorithm>

#include "platform/core/Exceptions.h"
#include "platform/forms/Form.h"

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner) {}

TMenuItem::~TMenuItem()
{
    // Each Remove shortens the list, which ends the loop; the sub-items live on without a parent.
    while (!FItems.empty())
        Remove(FItems.back());
    if (FParent != nullptr)
        FParent->Remove(this);
}

void TMenuItem::SetCaption(const std::string& caption)
{
    SetTranslatedCaption(caption, caption);
}

void TMenuItem::SetTranslatedCaption(const std::string& source, const std::string& shown)
{
    // Stored before the early return, so a new source name takes effect even when the shown text
    // stays the same.
    FSourceCaption = source;
    if (shown == FCaption)
        return;
    FCaption = shown;
    Changed();
}

void TMenuItem::SetShortCut(const std::string& keys)
{
    if (keys == FShortCut)
        return;
    FShortCut = keys;
    Changed();
}

void TMenuItem::SetChecked(bool checked)
{
    if (checked == FChecked)
        return;
    FChecked = checked;
    Changed();
}

void TMenuItem::SetEnabled(bool enabled)
{
    if (enabled == FEnabled)
        return;
    FEnabled = enabled;
    Changed();
}

void TMenuItem::SetVisible(bool visible)
{
    if (visible == FVisible)
        return;
    FVisible = visible;
    Changed();
}

void TMenuItem::Click()
{
    if (FEnabled)
        Raise(OnClick, this);
}

int TMenuItem::IndexOf(const TMenuItem* item) const
{
    auto it = std::find(FItems.begin(), FItems.end(), item);
    return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

TMenuItem* TMenuItem::FindByCaption(const std::string& caption) const
{
    auto it = std::find_if(FItems.begin(), FItems.end(), [&](const TMenuItem* item) { return item->SourceCaption() == caption; });
    return it == FItems.end() ? nullptr : *it;
}

TMenuItem* FindMenuEntry(const TMainMenu& menu, const std::string& group, const std::string& title)
{
    const TMenuItem* root = menu.Items();
    // Several top-level items may share the group caption, so a miss in one moves on to the next.
    for (int i = 0; i < root->Count(); ++i)
        if (root->Items(i)->SourceCaption() == group)
            if (TMenuItem* entry = root->Items(i)->FindByCaption(title))
                return entry;
    return nullptr;
}

void TMenuItem::Add(TMenuItem* item)
{
    Insert(Count(), item);
}

void TMenuItem::Insert(int index, TMenuItem* item)
{
    if (item == nullptr || item->FParent != nullptr)
        throw EInvalidOperation("Menu item is already inserted");
    // An index equal to Count() is valid and appends.
    if (index < 0 || index > Count())
        throw EInvalidOperation("Menu index out of range");
    FItems.insert(FItems.begin() + index, item);
    item->FParent = this;
    Changed();
}

void TMenuItem::Remove(TMenuItem* item)
{
    auto it = std::find(FItems.begin(), FItems.end(), item);
    if (it == FItems.end())
        return;
    FItems.erase(it);
    item->FParent = nullptr;
    // Reported from this item, because the removed one no longer has a path to the menu.
    Changed();
}

TMainMenu* TMenuItem::GetParentMenu() const
{
    const TMenuItem* item = this;
    while (item->FParent != nullptr)
        item = item->FParent;
    // Only the root's own link counts; TMainMenu sets it on the root it creates.
    return item->FMenu;
}

void TMenuItem::Changed()
{
    if (TMainMenu* menu = GetParentMenu())
        menu->Changed();
}

TMainMenu::TMainMenu(TComponent* owner) : TComponent(owner), FItems(new TMenuItem(nullptr))
{
    FItems->SetMenu(this);
}

TMainMenu::~TMainMenu()
{
    // The form drops its pointer and updates its menu bar state while this menu still exists.
    if (FWindow != nullptr && !FWindow->IsDestroying())
        FWindow->SetMenu(nullptr);
    // Unlinked before the delete, since the root's destructor removes its items and each removal
    // would otherwise call back into this menu.
    FItems->SetMenu(nullptr);
    delete FItems;
}

void TMainMenu::Changed()
{
    ++FChangeCount;
    if (FWindow != nullptr && !FWindow->IsDestroying())
        FWindow->MenuChanged();
}

