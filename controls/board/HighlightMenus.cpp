/*
 * Makes the circles' entries in the main menu and acts on them. AddMenuEntries finds or creates
 * the group for the circle's kind and records each new entry in one map from entry to circle.
 * Check marks, stepping and ranks find the entry again by its group and title captions, so these
 * must match what was added. StepEntry uses the map to pass the choice on to another circle, and
 * Notification and ForgetMenuEntries take records out of it.
 */
#include <algorithm>
#include <map>

#include "controls/board/BoardHighlight.h"
#include "controls/board/PopupForm.h"
#include "platform/forms/Menus.h"
#include "platform/core/Object.h"

namespace {

// Entries the circles created, so that Previous and Next can step over foreign items. An entry
// leaves the map when it or its circle is destroyed (keyed by the component, which is what a
// destruction notice names).
std::map<const TComponent*, TBoardHighlight*>& EntryOwners()
{
    // One map serves the circles of the whole program, created on first use.
    static std::map<const TComponent*, TBoardHighlight*> owners;
    return owners;
}

const char* GroupStem(THighlightType kind)
{
    switch (kind) {
    case htOptions:
        return "Options";
    case htCalibration:
        return "Calibration";
    default:
        return "Settings";
    }
}

// Captions before which a group item is inserted.
std::vector<std::string> InsertBefore(THighlightType kind)
{
    // The order within a list does not matter: AddMenuEntries stops at the first top-level item
    // that is in the list.
    switch (kind) {
    case htSettings:
        return {"&Calibration", "&Options", "&Help"};
    case htCalibration:
        return {"&Options", "&Help"};
    default:
        return {"&Help"};
    }
}

// The first entry captioned `title` in a top-level item captioned `group`; its item and index.
bool FindEntry(TMainMenu* menu, const std::string& group, const std::string& title, TMenuItem*& groupItem, int& index)
{
    TMenuItem* entry = FindMenuEntry(*menu, group, title);
    if (entry == nullptr)
        return false;
    // Both results are written only on success; otherwise the caller's values stay untouched.
    groupItem = entry->Parent();
    index = groupItem->IndexOf(entry);
    return true;
}

} // namespace

TBoardHighlight* EntryOwner(const TMenuItem* item)
{
    // Uses find rather than the index operator, which would add a null record for each foreign
    // item asked about.
    const auto it = EntryOwners().find(item);
    return it == EntryOwners().end() ? nullptr : it->second;
}

void TBoardHighlight::ForgetMenuEntries()
{
    auto& owners = EntryOwners();
    // Erasing invalidates the iterator, so the loop goes on from the one that erase returns.
    for (auto it = owners.begin(); it != owners.end();)
        it = it->second == this ? owners.erase(it) : std::next(it);
}

void TBoardHighlight::Notification(TComponent* component)
{
    TGraphicControl::Notification(component);
    // The component serves only as a key here and is not dereferenced, as it is being destroyed.
    if (auto it = EntryOwners().find(component); it != EntryOwners().end() && it->second == this)
        EntryOwners().erase(it);
}

// A menu item owned by the main window, named by the stem and the smallest free number. A title
// without any letter gives an empty stem; such entries take the stem "MenuEntry".
TMenuItem* TBoardHighlight::NewMenuItem(const std::string& caption, const std::string& stem)
{
    TComponent* owner = FMainMenu->Owner();
    auto* item = new TMenuItem(owner);
    const std::string base = stem.empty() ? "MenuEntry" : stem;
    for (int n = 1;; ++n) {
        const std::string name = base + std::to_string(n);
        // Without an owner there is no name to clash with, so the first try, ending in 1, is
        // taken.
        if (owner == nullptr || owner->FindComponent(name) == nullptr) {
            item->SetName(name);
            break;
        }
    }
    item->SetCaption(caption);
    return item;
}

void TBoardHighlight::AddMenuEntries()
{
    if (FMainMenu == nullptr)
        return;
    const std::string group = HighlightStyle(FHighlightType).MenuGroup;
    TMenuItem* root = FMainMenu->Items();
    const int n = root->Count();
    auto addEntry = [this](TMenuItem* groupItem) {
        // A circle without a title gets no entry, though its group may still be created.
        if (FTitle.empty())
            return;
        TMenuItem* entry = NewMenuItem(FTitle, FNameStem);
        entry->OnClick = [this](TObject* sender) { MenuEntryClick(sender); };
        EntryOwners()[entry] = this;
        // Asks for a notice when the entry is destroyed. Without it the map would keep a stale
        // key, which a later item at the same address could match.
        entry->FreeNotification(this);
        groupItem->Add(entry);
    };
    if (TMenuItem* item = root->FindByCaption(group)) {
        // A circle whose title is already in the group adds nothing, so the entry stays with the
        // circle that made it.
        if (item->FindByCaption(FTitle) == nullptr)
            addEntry(item);
        return;
    }
    TMenuItem* groupItem = NewMenuItem(group, GroupStem(FHighlightType));
    const std::vector<std::string> before = InsertBefore(FHighlightType);
    // With top-level items File, &Options and &Help, a new &Calibration group goes to index 1; if
    // no listed caption is found, it goes to the end.
    int at = n;
    for (int i = 0; i < n; ++i)
        if (std::find(before.begin(), before.end(), root->Items(i)->Caption()) != before.end()) {
            at = i;
            break;
        }
    root->Insert(at, groupItem);
    addEntry(groupItem);
}

void TBoardHighlight::SetMenuCheck(bool checked)
{
    TMenuItem* groupItem = nullptr;
    int index = 0;
    if (FMainMenu != nullptr && FindEntry(FMainMenu, HighlightStyle(FHighlightType).MenuGroup, FTitle, groupItem, index))
        groupItem->Items(index)->SetChecked(checked);
}

void TBoardHighlight::MenuEntryClick(TObject* sender)
{
    auto* item = dynamic_cast<TMenuItem*>(sender);
    // StepEntry passes a circle as sender, which is no menu item, so stepping always goes on to
    // pin. Only a checked menu item closes a popup.
    if (item != nullptr && IsExactly<TMenuItem>(sender) && item->Checked()) {
        if (FPopup != nullptr) {
            FPopup->Close();
            return;
        }
        // The popup may belong to a linked circle. Only circles that have one are called, so the
        // call goes one level deep and ends in Close; if none has, nothing happens.
        if (BoardParent() != nullptr)
            ForEachLinked(
                [sender](TBoardHighlight* other) {
                    if (other->FPopup != nullptr)
                        other->MenuEntryClick(sender);
                },
                true);
        return;
    }
    Perform(CM_MOUSEENTER, 0, 0);
    Pin();
    Perform(CM_MOUSELEAVE, 0, 0);
}

void TBoardHighlight::StepEntry(int step)
{
    TMenuItem* groupItem = nullptr;
    int j = 0;
    if (FMainMenu == nullptr || !FindEntry(FMainMenu, HighlightStyle(FHighlightType).MenuGroup, FTitle, groupItem, j))
        return;
    if (FPopup != nullptr)
        FPopup->Close();
    // Items that no circle created are stepped over; with none else, this entry reopens.
    const int count = groupItem->Count();
    int target = j;
    for (int tries = 0; tries < count; ++tries) {
        // Adding count keeps the sum from going negative: stepping by -1 from index 0 of 4 gives
        // (0 - 1 + 4) % 4 = 3. After count tries the search is back at its start.
        target = (target + step + count) % count;
        if (EntryOwner(groupItem->Items(target)) != nullptr)
            break;
    }
    if (TBoardHighlight* owner = EntryOwner(groupItem->Items(target)))
        owner->MenuEntryClick(this);
}

void TBoardHighlight::PreviousClick(TObject*)
{
    StepEntry(-1);
}

void TBoardHighlight::NextClick(TObject*)
{
    StepEntry(1);
}

int TBoardHighlight::MenuRank() const
{
    constexpr int kNoEntry = 1 << 30;
    if (FMainMenu == nullptr)
        return kNoEntry;
    TMenuItem* groupItem = nullptr;
    int index = 0;
    if (!FindEntry(FMainMenu, HighlightStyle(FHighlightType).MenuGroup, FTitle, groupItem, index))
        return kNoEntry;
    // Orders by group first, then by place in it: entry 3 of top-level item 2 ranks 2003. This
    // holds while a group has at most 1000 items.
    return FMainMenu->Items()->IndexOf(groupItem) * 1000 + index;
}
