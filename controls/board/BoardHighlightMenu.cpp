// The circle's entry in the main menu: made at load, checked while its popup is pinned, chosen,
// and stepped from with Previous and Next.
#include <algorithm>

#include "controls/board/BoardHighlight.h"
#include "controls/board/BoardImage.h"
#include "controls/board/PopupForm.h"
#include "platform/forms/Menus.h"
#include "platform/core/Object.h"
#include "platform/core/Translation.h"

namespace {

// The main window's last group, before which the circles' groups stand.
constexpr const char* kHelpGroup = "&Help";

// Captions before which a group item is inserted: the groups after it, then Help.
std::vector<std::string> InsertBefore(THighlightType kind)
{
    std::vector<std::string> before;
    const auto* at = std::find(std::begin(kMenuGroupOrder), std::end(kMenuGroupOrder), kind);
    if (at != std::end(kMenuGroupOrder))
        for (const auto* k = at + 1; k != std::end(kMenuGroupOrder); ++k)
            before.emplace_back(HighlightStyle(*k).MenuGroup);
    before.emplace_back(kHelpGroup);
    return before;
}

// The first entry captioned `title` in a top-level item captioned `group`; its item and index.
bool FindEntry(TMainMenu* menu, const std::string& group, const std::string& title, TMenuItem*& groupItem, int& index)
{
    TMenuItem* entry = FindMenuEntry(*menu, group, title);
    if (entry == nullptr)
        return false;
    groupItem = entry->Parent();
    index = groupItem->IndexOf(entry);
    return true;
}

} // namespace

// A menu item owned by the main window, named by the stem and the smallest free number. A title
// without any letter gives an empty stem; such entries take the stem "MenuEntry".
TMenuItem* TBoardHighlight::NewMenuItem(const std::string& caption, const std::string& stem)
{
    TComponent* owner = FMainMenu->Owner();
    auto* item = new TMenuItem(owner);
    const std::string base = stem.empty() ? "MenuEntry" : stem;
    for (int n = 1;; ++n) {
        const std::string name = base + std::to_string(n);
        if (owner == nullptr || owner->FindComponent(name) == nullptr) {
            item->SetName(name);
            break;
        }
    }
    item->SetCaption(caption);
    return item;
}

void TBoardHighlight::AddMenuEntries(TMainMenu* menu)
{
    TBoardImage* board = BoardParent();
    if (FMenuEntriesAdded || board == nullptr)
        return;
    FMenuEntriesAdded = true;
    FMainMenu = menu;
    if (FMainMenu == nullptr)
        return;
    const std::string group = HighlightStyle(FHighlightType).MenuGroup;
    TMenuItem* root = FMainMenu->Items();
    const int n = root->Count();
    auto addEntry = [this, board](TMenuItem* groupItem) {
        if (FTitle.empty())
            return;
        TMenuItem* entry = NewMenuItem(FTitle, FNameStem);
        entry->OnClick = [this](TObject* sender) { ChooseFromMenu(sender); };
        board->MenuEntries().Add(entry, this);
        entry->FreeNotification(board);
        groupItem->Add(entry);
    };
    if (TMenuItem* item = root->FindByCaption(group)) {
        if (item->FindByCaption(FTitle) == nullptr)
            addEntry(item);
        return;
    }
    TMenuItem* groupItem = NewMenuItem(group, TitleToIdentifier(group));
    groupItem->SetTranslatedCaption(group, Tr("THighlightType", group));
    const std::vector<std::string> before = InsertBefore(FHighlightType);
    int at = n;
    for (int i = 0; i < n; ++i)
        if (std::find(before.begin(), before.end(), root->Items(i)->SourceCaption()) != before.end()) {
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

void TBoardHighlight::ChooseFromMenu(TObject* sender)
{
    auto* item = dynamic_cast<TMenuItem*>(sender);
    if (item != nullptr && IsExactly<TMenuItem>(sender) && item->Checked()) {
        if (FPopup != nullptr) {
            FPopup->Close();
            return;
        }
        if (BoardParent() != nullptr)
            ForEachLinked(
                [sender](TBoardHighlight* other) {
                    if (other->FPopup != nullptr)
                        other->ChooseFromMenu(sender);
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
    TBoardImage* board = BoardParent();
    if (FMainMenu == nullptr || board == nullptr
        || !FindEntry(FMainMenu, HighlightStyle(FHighlightType).MenuGroup, FTitle, groupItem, j))
        return;
    if (FPopup != nullptr)
        FPopup->Close();
    // Items that no circle created are stepped over; with none else, this entry reopens.
    const int count = groupItem->Count();
    int target = j;
    for (int tries = 0; tries < count; ++tries) {
        target = (target + step + count) % count;
        if (board->MenuEntries().Owner(groupItem->Items(target)) != nullptr)
            break;
    }
    if (IBoardCircle* owner = board->MenuEntries().Owner(groupItem->Items(target)))
        owner->ChooseFromMenu(this);
}

int TBoardHighlight::MenuRank() const
{
    if (FMainMenu == nullptr)
        return kNoMenuRank;
    TMenuItem* groupItem = nullptr;
    int index = 0;
    if (!FindEntry(FMainMenu, HighlightStyle(FHighlightType).MenuGroup, FTitle, groupItem, index))
        return kNoMenuRank;
    return FMainMenu->Items()->IndexOf(groupItem) * 1000 + index;
}
