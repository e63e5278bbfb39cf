#pragma once

#include <map>

class IBoardCircle;
class TComponent;

// Which circle made which entry of one board image's menu, so that Previous and Next step over
// items no circle made and the sheet lists the settings in the menu's order. Keyed by the
// component, which is what a destruction notice names.
class TMenuEntries {
public:
    void Add(const TComponent* entry, IBoardCircle* circle) { FOwners[entry] = circle; }
    // The circle that made the entry, or null for items the circles did not make.
    IBoardCircle* Owner(const TComponent* entry) const;
    // The entry was destroyed.
    void Remove(const TComponent* entry) { FOwners.erase(entry); }
    // The circle was destroyed: its entries stay in the menu but no longer lead to it.
    void Forget(const IBoardCircle* circle);

private:
    std::map<const TComponent*, IBoardCircle*> FOwners;
};
