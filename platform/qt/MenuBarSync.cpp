#include "platform/qt/MenuBarSync.h"

#include <QMenuBar>

#include "platform/forms/Menus.h"
#include "platform/qt/Guarded.h"

namespace {

bool IsSeparator(const TMenuItem* item)
{
    return item->Caption() == "-";
}

// Shape markers between the item pointers: a separator, a submenu's start and its end.
const char kMarks[3] = {};
const void* const kSeparator = &kMarks[0];
const void* const kOpen = &kMarks[1];
const void* const kClose = &kMarks[2];

} // namespace

void TMenuBarSync::Shape(const TMenuItem* parent, std::vector<const void*>& shape)
{
    for (int i = 0; i < parent->Count(); ++i) {
        const TMenuItem* item = parent->Items(i);
        if (!item->Visible())
            continue;
        shape.push_back(item);
        if (IsSeparator(item)) {
            shape.push_back(kSeparator);
        } else if (item->Count() > 0) {
            shape.push_back(kOpen);
            Shape(item, shape);
            shape.push_back(kClose);
        }
    }
}

void TMenuBarSync::Sync(TMainMenu* menu)
{
    std::vector<const void*> shape;
    if (menu != nullptr)
        Shape(menu->Items(), shape);
    if (shape == FShape && !shape.empty()) {
        for (const TEntry& entry : FEntries)
            Apply(entry);
        return;
    }
    Clear();
    FShape = std::move(shape);
    if (menu != nullptr)
        Build(FBar, menu->Items());
}

void TMenuBarSync::Clear()
{
    for (QAction* action : FBar->actions())
        FBar->removeAction(action);
    // Later, not now: the change may come while one of these menus is open or runs a handler.
    for (QMenu* menu : FMenus)
        menu->deleteLater();
    for (const TEntry& entry : FEntries)
        if (entry.Action->parent() == FBar)
            entry.Action->deleteLater();
    FMenus.clear();
    FEntries.clear();
    FShape.clear();
}

void TMenuBarSync::Apply(const TEntry& entry)
{
    TMenuItem* item = entry.Item;
    QAction* action = entry.Action;
    action->setText(QString::fromStdString(item->Caption()));
    action->setEnabled(item->Enabled());
    if (item->Count() > 0)
        return;
    action->setCheckable(item->Checked());
    action->setChecked(item->Checked());
    const QKeySequence keys(QString::fromStdString(item->ShortCut()));
    if (action->shortcut() != keys) {
        action->setShortcut(keys);
        // The keys work in the popups and the help window too, not only over the menu bar.
        action->setShortcutContext(Qt::ApplicationShortcut);
    }
}

void TMenuBarSync::Build(QWidget* menu, TMenuItem* parent)
{
    for (int i = 0; i < parent->Count(); ++i) {
        TMenuItem* item = parent->Items(i);
        if (!item->Visible())
            continue;
        if (IsSeparator(item)) {
            if (auto* m = qobject_cast<QMenu*>(menu))
                m->addSeparator();
            continue;
        }
        if (item->Count() > 0) {
            // Every submenu hangs off the bar, so that clearing the bar frees each one.
            auto* sub = new QMenu(FBar);
            FMenus.push_back(sub);
            Build(sub, item);
            menu->addAction(sub->menuAction());
            FEntries.push_back({item, sub->menuAction()});
            Apply(FEntries.back());
            continue;
        }
        auto* action = new QAction(menu);
        QObject::connect(action, &QAction::triggered, [item] { Guarded([&] { item->Click(); }); });
        menu->addAction(action);
        FEntries.push_back({item, action});
        Apply(FEntries.back());
    }
}
