#include "controls/sheet/SheetSettings.h"

#include "controls/board/BoardHighlight.h"
#include "controls/board/BoardImage.h"
#include "platform/forms/Menus.h"

std::vector<TBoardHighlight*> SettingsInMenuOrder(TBoardImage& board)
{
    // A board without a menu made no entries at load: it is given one, and its circles add them now.
    if (board.Menu() == nullptr) {
        TComponent* owner = board.Owner() != nullptr ? board.Owner() : &board;
        board.SetMenu(new TMainMenu(owner));
        board.AddMenuEntries();
    }
    std::vector<TBoardHighlight*> settings;
    TMainMenu& menu = *board.Menu();
    for (int i = 0; i < menu.Items()->Count(); ++i) {
        TMenuItem* group = menu.Items()->Items(i);
        for (int j = 0; j < group->Count(); ++j)
            if (auto* owner = dynamic_cast<TBoardHighlight*>(board.MenuEntries().Owner(group->Items(j))))
                settings.push_back(owner);
    }
    return settings;
}
