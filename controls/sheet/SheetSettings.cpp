#include "controls/sheet/SheetSettings.h"

#include "controls/board/BoardHighlight.h"
#include "controls/board/BoardImage.h"
#include "platform/forms/Menus.h"

std::vector<TBoardHighlight*> SettingsInMenuOrder(TBoardImage& board)
{
    if (board.Menu() == nullptr) {
        TComponent* owner = board.Owner() != nullptr ? board.Owner() : &board;
        board.SetMenu(new TMainMenu(owner));
    }
    // As the first paint does: each circle, in child-list order, adds its entry.
    for (TControl* c : std::vector<TControl*>(board.ControlList()))
        if (auto* circle = dynamic_cast<TBoardHighlight*>(c))
            circle->Prepare();
    std::vector<TBoardHighlight*> settings;
    TMainMenu& menu = *board.Menu();
    for (int i = 0; i < menu.Items()->Count(); ++i) {
        TMenuItem* group = menu.Items()->Items(i);
        for (int j = 0; j < group->Count(); ++j)
            if (TBoardHighlight* owner = EntryOwner(group->Items(j)))
                settings.push_back(owner);
    }
    return settings;
}
