#pragma once

#include "platform/core/Messages.h"

class TMainMenu;
class TObject;

// What a board image asks of the circles on it: their menu entries, where those stand, and the
// guided tour. The board image knows its circles only through this.
class IBoardCircle {
public:
    // Adds the circle's group and entry to the menu (nothing without a menu); once per circle.
    virtual void AddMenuEntries(TMainMenu* menu) = 0;
    // Where the circle's entry stands in the menu (group, then entry); circles without one last.
    virtual int MenuRank() const = 0;
    // As if the user chose the circle's entry in the menu: the popup opens pinned, or closes.
    virtual void ChooseFromMenu(TObject* sender) = 0;
    // As if the user moved onto the circle, clicked it and moved away.
    virtual void Tour(TMessage& message) = 0;

protected:
    ~IBoardCircle() = default;
};

// The place a circle without an entry takes in the key order: after every entry.
constexpr int kNoMenuRank = 1 << 30;
