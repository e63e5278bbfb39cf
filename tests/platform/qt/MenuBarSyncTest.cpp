// The menu bar on screen follows the main menu: check marks change the existing actions, a change of
// the items builds the bar anew without leaving the old menus behind.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include <memory>

#include "platform/forms/Form.h"
#include "platform/forms/Menus.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/QtHandle.h"

namespace {

// Each test starts from a shown form whose menu has File (Exit) and Settings (Baud Multiplier, a
// separator, Next). The accessors find widgets by position in that layout, so a change to SetUp
// has to be followed in their indices.
class MenuBarSync : public testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<TForm>(nullptr);
        auto* menu = new TMainMenu(form.get());
        file = Add(menu->Items(), "&File");
        Add(file, "E&xit");
        settings = Add(menu->Items(), "&Settings");
        baud = Add(settings, "&Baud Multiplier");
        Add(settings, "-");
        Add(settings, "&Next");
        form->SetMenu(menu);
        form->ShowForm();
        Settle();
    }
    void TearDown() override
    {
        // The form goes first and the events run after it, so deletions queued by its widgets are
        // carried out here and not in the next test.
        form.reset();
        Settle();
    }

    TMenuItem* Add(TMenuItem* parent, const char* caption)
    {
        auto* item = new TMenuItem(form.get());
        item->SetCaption(caption);
        parent->Add(item);
        return item;
    }
    // Queued menu updates and deferred deletions run.
    static void Settle()
    {
        // Deferred deletions are sent explicitly because processEvents may leave them pending.
        // Repeating the pair lets work posted by one pass run in the next.
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    QMenuBar* Bar() const
    {
        auto* handle = dynamic_cast<TQtHandle*>(form->Handle());
        // A handle that is null or of another type gives a null bar. The accessors below use the
        // bar unchecked.
        return handle ? static_cast<TFormWindow*>(handle->Widget())->MenuBar() : nullptr;
    }
    // Index 1 is Settings only while File stands visible before it.
    QMenu* SettingsMenu() const { return Bar()->actions().at(1)->menu(); }
    QAction* BaudAction() const { return SettingsMenu()->actions().at(0); }
    // findChildren searches recursively, so a replaced menu still parented to the bar would raise
    // the count.
    qsizetype Menus() const { return Bar()->findChildren<QMenu*>().size(); }
    qsizetype Actions() const { return Bar()->findChildren<QAction*>().size(); }

    std::unique_ptr<TForm> form;
    TMenuItem* file = nullptr;
    TMenuItem* settings = nullptr;
    TMenuItem* baud = nullptr;
};

TEST_F(MenuBarSync, CheckMarksChangeTheExistingActionAndLeaveNothingBehind)
{
    ASSERT_NE(Bar(), nullptr);
    ASSERT_EQ(Bar()->actions().size(), 2);
    QAction* action = BaudAction();
    EXPECT_EQ(action->text(), "&Baud Multiplier");
    EXPECT_FALSE(action->isChecked());
    const qsizetype menus = Menus(), actions = Actions();
    EXPECT_EQ(menus, 2);

    for (int i = 0; i < 200; ++i) {
        // Even passes set the mark and odd ones clear it. As the item starts unchecked, all 200
        // passes are real changes, and pass 199 leaves it unchecked again.
        baud->SetChecked(i % 2 == 0);
        Settle();
        // Comparing pointers tells an updated action from a new one with the same text.
        ASSERT_EQ(BaudAction(), action) << "toggle " << i;
        ASSERT_EQ(action->isChecked(), i % 2 == 0) << "toggle " << i;
    }
    EXPECT_EQ(Menus(), menus);
    EXPECT_EQ(Actions(), actions);

    baud->SetEnabled(false);
    baud->SetCaption("&Baud Rate");
    Settle();
    EXPECT_EQ(BaudAction(), action);
    EXPECT_FALSE(action->isEnabled());
    EXPECT_EQ(action->text(), "&Baud Rate");
}

TEST_F(MenuBarSync, NewOrHiddenItemsRebuildTheBarAndFreeTheOldMenus)
{
    const qsizetype menus = Menus(), actions = Actions();
    for (int i = 0; i < 50; ++i) {
        Add(file, "&Print");
        Settle();
        ASSERT_EQ(Bar()->actions().at(0)->menu()->actions().size(), 2);
        // Index 1 is the Print item just added behind Exit. Deleting it has to take it out of its
        // parent too, which the size of 1 below shows.
        delete file->Items(1);
        Settle();
        ASSERT_EQ(Bar()->actions().at(0)->menu()->actions().size(), 1);
    }
    EXPECT_EQ(Menus(), menus);
    EXPECT_EQ(Actions(), actions);

    settings->SetVisible(false);
    Settle();
    ASSERT_EQ(Bar()->actions().size(), 1);
    EXPECT_EQ(Menus(), 1);
    settings->SetVisible(true);
    // The mark is set before the events run, so the bar built for the reappearing Settings must
    // already carry it.
    baud->SetChecked(true);
    Settle();
    ASSERT_EQ(Bar()->actions().size(), 2);
    EXPECT_TRUE(BaudAction()->isChecked());
    EXPECT_EQ(SettingsMenu()->actions().at(1)->isSeparator(), true);
    EXPECT_EQ(Menus(), menus);
}

} // namespace
