#pragma once

#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;
class TMainMenu;
class TMenuItem;

// Keeps a Qt menu bar in step with a main menu. A change of captions, check marks or enabled
// states updates the existing actions; only a change of the items themselves (added, removed,
// shown, hidden) builds the bar anew, and then the old menus are freed.
class TMenuBarSync {
public:
    explicit TMenuBarSync(QMenuBar* bar) : FBar(bar) {}
    void Sync(TMainMenu* menu);

private:
    struct TEntry {
        TMenuItem* Item;
        QAction* Action; // the submenu's own action for an item with sub-items
    };

    // What decides the bar's structure: every shown item, whether it is a separator or a submenu.
    static void Shape(const TMenuItem* parent, std::vector<const void*>& shape);
    void Build(QWidget* menu, TMenuItem* parent);
    void Clear();
    static void Apply(const TEntry& entry);

    QMenuBar* FBar;
    std::vector<const void*> FShape;
    std::vector<TEntry> FEntries;
    std::vector<QMenu*> FMenus;
};
