// The menu entries the circles add: the group inserted before Help, names, check marks, choosing an
// entry, and Previous/Next with wrap-around; plus small hand-built windows for the open cases.
#include "tests/app/HighlightFixture.h"

#include <QMenu>

#include <vector>

#include "controls/board/BoardImage.h"
#include "platform/controls/Button.h"
#include "platform/forms/Menus.h"
#include "platform/forms/Screen.h"
#include "platform/qt/QtHandle.h"

namespace {

using HighlightMenu = LoadedMainWindow;

// Lists the direct children in menu order and does not descend into submenus. Captions keep their
// ampersands, so expected lists must spell "&File", not "File".
std::vector<std::string> Captions(const TMenuItem* item)
{
    std::vector<std::string> out;
    for (int i = 0; i < item->Count(); ++i)
        out.push_back(item->Items(i)->Caption());
    return out;
}

// The cast is unchecked, so the name must belong to a TButton of that popup. A misspelt name shows
// up as a crash here, not as a failed expectation.
void Press(TPopupForm* popup, const char* button) { static_cast<TButton*>(popup->FindComponent(button))->Click(); }

TEST_F(HighlightMenu, SettingsGroupStandsBetweenFileAndHelpWithOneEntryPerTitle)
{
    const TMenuItem* bar = form->MainMenu1->Items();
    EXPECT_EQ(Captions(bar), (std::vector<std::string>{"&File", "&Settings", "&Help"}));
    TMenuItem* settings = Item("Settings1");
    ASSERT_NE(settings, nullptr);
    // Compares pointers, not captions: the item found by name must be the very one standing at
    // index 1, with File at 0 and Help at 2.
    EXPECT_EQ(bar->Items(1), settings);
    EXPECT_EQ(settings->Owner(), form.get());
    EXPECT_EQ(Captions(settings), (std::vector<std::string>{"&Baud Multiplier", "&Port Termination"}));
    EXPECT_EQ(settings->Items(0), Item("BaudMultiplier1"));
    EXPECT_EQ(settings->Items(1), Item("PortTermination1"));
    EXPECT_EQ(Item("PortTermination1")->Owner(), form.get());
    EXPECT_FALSE(Item("BaudMultiplier1")->Checked());
    // Painting again adds nothing.
    Paint();
    EXPECT_EQ(bar->Count(), 3);
    EXPECT_EQ(settings->Count(), 2);
}

TEST_F(HighlightMenu, ChoosingAnEntryOpensAndPinsChoosingItCheckedCloses)
{
    TMenuItem* entry = Item("PortTermination1");
    entry->Click();
    TPopupForm* popup = TerminPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->Visible());
    EXPECT_TRUE(entry->Checked());
    // One entry stands for the whole termination group, so choosing it has to light each circle of
    // the group, not just the one the entry belongs to.
    for (TBoardHighlight* c : Termination())
        EXPECT_TRUE(c->Lit()) << c->Name();
    // The entry belongs to the first termination circle, the popup to the circle that made it.
    EXPECT_EQ(form->TermHighlightA1->Popup(), popup);
    EXPECT_TRUE(form->TermHighlightA1->Pinned());
    EXPECT_EQ(Screen->ActiveForm(), popup);

    // The same click now takes the other branch: the entry is checked, so choosing it closes the
    // popup, clears the mark and puts the circles out.
    entry->Click();
    EXPECT_FALSE(popup->Visible());
    EXPECT_FALSE(entry->Checked());
    for (TBoardHighlight* c : Termination())
        EXPECT_FALSE(c->Lit()) << c->Name();
}

TEST_F(HighlightMenu, PinningAndClosingManyTimesKeepsTheMenuBarsWidgets)
{
    // The count below needs the real Qt widget tree, which the form reaches only through its
    // handle.
    auto* handle = dynamic_cast<TQtHandle*>(form->Handle());
    ASSERT_NE(handle, nullptr);
    QWidget* window = handle->Widget();
    // Counts the titled menus that are really alive. Qt holds back deleteLater() deletions until a
    // DeferredDelete event is delivered, and processEvents() alone may leave those pending, so
    // they are flushed explicitly. Without that, menus already given up would still be counted.
    const auto menus = [window] {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The bar's own overflow menu, untitled, is not one of ours.
        qsizetype titled = 0;
        for (const QMenu* menu : window->findChildren<QMenu*>())
            titled += menu->title().isEmpty() ? 0 : 1;
        return titled;
    };
    const qsizetype before = menus();
    EXPECT_EQ(before, 3); // File, Settings, Help
    TMenuItem* entry = Item("PortTermination1");
    // Each round toggles the entry twice. If every toggle left one menu behind, the final count
    // would be 3 + 400 = 403 instead of 3, so even a slow build-up is plain to see.
    for (int i = 0; i < 200; ++i) {
        entry->Click();
        ASSERT_TRUE(entry->Checked());
        entry->Click();
        ASSERT_FALSE(entry->Checked());
        // Lets queued Qt work run between rounds, as it would between a user's clicks, instead of
        // piling up until the end.
        QApplication::processEvents();
    }
    EXPECT_EQ(menus(), before);
}

TEST_F(HighlightMenu, ACheckedEntryClosesThePopupOwnedByAnotherCircleOfTheGroup)
{
    MoveOnto(form->TermHighlightC1); // C1 creates and owns the popup
    ClickOn(form->TermHighlightC1);
    MoveOffCircles();
    TPopupForm* popup = form->TermHighlightC1->Popup();
    ASSERT_NE(popup, nullptr);
    TMenuItem* entry = Item("PortTermination1");
    EXPECT_TRUE(entry->Checked()) << "clicking the circle checks the entry";
    entry->Click(); // its handler belongs to A1, which owns no popup
    // A1 has no popup of its own to hide here, so closing has to reach the one C1 made for the
    // group.
    EXPECT_FALSE(popup->Visible());
    EXPECT_FALSE(entry->Checked());
    for (TBoardHighlight* c : Termination())
        EXPECT_FALSE(c->Lit()) << c->Name();
}

TEST_F(HighlightMenu, NextAndPreviousWrapAroundClosingTheOldPopupFirst)
{
    // Build both popups once, then watch the order in which they hide and show.
    Item("BaudMultiplier1")->Click();
    // The second click closes the clock popup again. It now exists but is hidden, and the next
    // click leaves the termination popup as the one that is open.
    Item("BaudMultiplier1")->Click();
    Item("PortTermination1")->Click();
    TPopupForm* clock = ClockPopup();
    TPopupForm* termin = TerminPopup();
    ASSERT_NE(clock, nullptr);
    ASSERT_NE(termin, nullptr);
    ASSERT_FALSE(clock->Visible());
    std::vector<std::string> events;
    for (TPopupForm* p : {clock, termin}) {
        // The popup pointer is captured by value because the loop variable changes, while the
        // event list is shared by reference. The caption in each event tells the two popups apart.
        p->OnShow = [&events, p](TObject*) { events.push_back("show " + p->Caption()); };
        p->OnHide = [&events, p](TObject*) { events.push_back("hide " + p->Caption()); };
    }

    Press(termin, "NextButton"); // last entry: wraps to the first
    // The order matters as much as the content: the old popup hides before the new one shows, so
    // the two are not open together.
    EXPECT_EQ(events, (std::vector<std::string>{"hide Port Termination", "show Baud Multiplier"}));
    EXPECT_TRUE(clock->Visible());
    EXPECT_TRUE(form->ClockHighlight->Pinned());
    EXPECT_EQ(Screen->ActiveForm(), clock);
    EXPECT_TRUE(Item("BaudMultiplier1")->Checked());
    EXPECT_FALSE(Item("PortTermination1")->Checked());
    for (TBoardHighlight* c : Termination())
        EXPECT_FALSE(c->Lit()) << c->Name();

    events.clear();
    Press(clock, "PreviousButton"); // first entry: wraps to the last
    EXPECT_EQ(events, (std::vector<std::string>{"hide Baud Multiplier", "show Port Termination"}));
    EXPECT_TRUE(termin->Visible());
    EXPECT_TRUE(Item("PortTermination1")->Checked());
    EXPECT_FALSE(Item("BaudMultiplier1")->Checked());
    EXPECT_FALSE(form->ClockHighlight->Lit());

    // These are the plain steps without wrap-around: with entries 0 and 1, Previous goes from 1 to
    // 0 and Next from 0 back to 1. Two presses give four events and end where they began.
    events.clear();
    Press(termin, "PreviousButton");
    Press(clock, "NextButton");
    EXPECT_EQ(events, (std::vector<std::string>{"hide Port Termination", "show Baud Multiplier", "hide Baud Multiplier",
                                                "show Port Termination"}));
    EXPECT_TRUE(form->TermHighlightA1->Pinned());
}

// A window of our own with File and Help menus, a board image using it and circles added by the test.
class HandBuiltMenuWindow : public testing::Test {
protected:
    void SetUp() override
    {
        TestServices().Reset();
        // The window has no owner, so the unique_ptr frees it. The menu, items, board and circles
        // are created with the window as owner and are not deleted separately.
        window = std::make_unique<TForm>(nullptr);
        window->SetBounds(0, 0, 800, 600);
        menu = new TMainMenu(window.get());
        for (const char* caption : {"&File", "&Help"}) {
            auto* item = new TMenuItem(window.get());
            item->SetCaption(caption);
            menu->Items()->Add(item);
        }
        window->SetMenu(menu);
        board = new TBoardImage(window.get());
        board->SetParent(window.get());
        // Centring and automatic sizing are switched off so that the bounds set below stay as
        // given.
        board->SetCenterOnForm(false);
        board->SetAutoSize(false);
        board->SetBounds(10, 10, 400, 300);
        // The board needs the menu set separately from the window: this link tells the circles
        // where to add entries. One test clears it while the window keeps its bar.
        board->SetMenu(menu);
    }
    void TearDown() override
    {
        // The window goes first, then the events its destruction queued are handled, so they do
        // not run in the middle of the next test.
        window.reset();
        QApplication::processEvents();
    }
    TBoardHighlight* AddCircle(const std::string& title, THighlightType kind = htSettings)
    {
        auto* c = new TBoardHighlight(window.get());
        c->SetParent(board);
        // The count is read after SetParent and so includes the new circle: the first stands at
        // 30, the second at 60. Being 20 wide, they stay 10 apart.
        c->SetBounds(30 * board->ControlCount(), 0, 20, 20);
        c->SetTitle(title);
        c->SetHighlightType(kind);
        return c;
    }
    // What loading a layout and the board's first paint do: the circles' menu entries, then their images.
    void Prepare()
    {
        board->AddMenuEntries();
        board->PrepareControls();
    }
    // Gives null when no component has the name or when it is not a menu item, so tests can assert
    // on the result.
    TMenuItem* Named(const std::string& name) const { return dynamic_cast<TMenuItem*>(window->FindComponent(name)); }

    std::unique_ptr<TForm> window;
    TMainMenu* menu = nullptr;
    TBoardImage* board = nullptr;
};

TEST_F(HandBuiltMenuWindow, GroupsEndUpInKindOrderBeforeHelpWithTheSmallestFreeNames)
{
    // This item is in no menu. It is there to occupy the first name the Settings group would take,
    // which pushes the group to Settings2.
    auto* taken = new TMenuItem(window.get());
    taken->SetName("settings1"); // names compare without regard to case
    AddCircle("&Info", htOptions);
    AddCircle("&Calibrate", htCalibration);
    AddCircle("&Jumper", htSettings);
    AddCircle("&Info", htOptions);
    AddCircle("!!!", htSettings);
    Prepare();
    EXPECT_EQ(Captions(menu->Items()),
              (std::vector<std::string>{"&File", "&Settings", "&Calibration", "&Options", "&Help"}));
    EXPECT_EQ(menu->Items()->Items(1), Named("Settings2"));
    EXPECT_EQ(menu->Items()->Items(2), Named("Calibration1"));
    EXPECT_EQ(menu->Items()->Items(3), Named("Options1"));
    // Two circles of the same kind carry the title "&Info", and they share one entry instead of
    // getting one each.
    EXPECT_EQ(Captions(Named("Options1")), (std::vector<std::string>{"&Info"}));
    EXPECT_EQ(Named("Options1")->Items(0), Named("Info1"));
    EXPECT_EQ(Captions(Named("Settings2")), (std::vector<std::string>{"&Jumper", "!!!"}));
    // A title without letters has no name stem; its entry takes a stem of its own.
    EXPECT_EQ(Named("Settings2")->Items(1), Named("MenuEntry1"));
}

TEST_F(HandBuiltMenuWindow, ASingleEntryReopensItselfPinned)
{
    TBoardHighlight* only = AddCircle("&Only");
    Prepare();
    TMenuItem* entry = Named("Only1");
    ASSERT_NE(entry, nullptr);
    entry->Click();
    TPopupForm* popup = only->Popup();
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> events;
    popup->OnShow = [&](TObject*) { events.push_back("show"); };
    popup->OnHide = [&](TObject*) { events.push_back("hide"); };
    for (const char* button : {"NextButton", "PreviousButton"}) {
        events.clear();
        Press(popup, button);
        // With one entry, Next and Previous both lead back to it. It must still close and open
        // again; doing nothing would leave the list empty.
        EXPECT_EQ(events, (std::vector<std::string>{"hide", "show"})) << button;
        EXPECT_TRUE(popup->Visible());
        EXPECT_TRUE(only->Pinned());
        EXPECT_TRUE(entry->Checked());
    }
}

TEST_F(HandBuiltMenuWindow, AnEmptyTitleMakesTheGroupButNoEntryAndItsButtonsDoNothing)
{
    TBoardHighlight* blank = AddCircle("", htCalibration);
    Prepare();
    TMenuItem* group = Named("Calibration1");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Count(), 0);
    // There is no entry to choose, so the popup is opened through the circle itself: the pointer
    // enters it, then a click pins it.
    blank->Perform(CM_MOUSEENTER, 0, 0);
    blank->Click();
    TPopupForm* popup = blank->Popup();
    ASSERT_NE(popup, nullptr);
    Press(popup, "NextButton");
    Press(popup, "PreviousButton");
    EXPECT_TRUE(popup->Visible());
    EXPECT_TRUE(blank->Pinned());
}

TEST_F(HandBuiltMenuWindow, NextStepsOverItemsTheCirclesDidNotCreate)
{
    TBoardHighlight* first = AddCircle("&First");
    TBoardHighlight* second = AddCircle("&Second");
    Prepare();
    TMenuItem* group = Named("Settings1");
    ASSERT_NE(group, nullptr);
    int foreignClicks = 0;
    auto* foreign = new TMenuItem(window.get());
    foreign->SetCaption("&Foreign");
    foreign->OnClick = [&](TObject*) { ++foreignClicks; };
    // The group now reads First, Foreign, Second. Next from index 0 must pass index 1 and land on
    // 2, and Previous must come back the same way. A click on the foreign item would raise the
    // counter.
    group->Insert(1, foreign);
    Named("First1")->Click();
    Press(first->Popup(), "NextButton");
    EXPECT_EQ(foreignClicks, 0);
    ASSERT_NE(second->Popup(), nullptr);
    EXPECT_TRUE(second->Popup()->Visible());
    EXPECT_FALSE(first->Popup()->Visible());
    Press(second->Popup(), "PreviousButton");
    EXPECT_TRUE(first->Popup()->Visible());
    EXPECT_EQ(foreignClicks, 0);
}

TEST_F(HandBuiltMenuWindow, ADestroyedEntryIsForgottenAndAnItemMadeLaterIsForeign)
{
    TBoardHighlight* first = AddCircle("&First");
    AddCircle("&Second");
    Prepare();
    TMenuItem* second = Named("Second1");
    ASSERT_NE(second, nullptr);
    ASSERT_NE(board->MenuEntries().Owner(second), nullptr);
    // Kept purely as an address to look up after the deletion; it must not be dereferenced.
    const TMenuItem* gone = second;
    delete second;
    EXPECT_EQ(board->MenuEntries().Owner(gone), nullptr);
    // A new item may well take the freed memory; Next still steps over it.
    int foreignClicks = 0;
    auto* foreign = new TMenuItem(window.get());
    foreign->SetCaption("&Foreign");
    foreign->OnClick = [&](TObject*) { ++foreignClicks; };
    Named("Settings1")->Add(foreign);
    // If the new item got the old address, a leftover record would make it look like the second
    // circle's entry.
    EXPECT_EQ(board->MenuEntries().Owner(foreign), nullptr);
    Named("First1")->Click();
    Press(first->Popup(), "NextButton");
    EXPECT_EQ(foreignClicks, 0);
    EXPECT_TRUE(first->Popup()->Visible()) << "the only entry left reopens itself";
    EXPECT_TRUE(first->Pinned());
    // A circle destroyed before its entry: the entry goes later without telling it.
    TMenuItem* firstEntry = Named("First1");
    delete first;
    // The entry still exists at this point, but its circle is gone, so the lookup must give null
    // and not a dangling pointer.
    EXPECT_EQ(board->MenuEntries().Owner(firstEntry), nullptr);
    delete firstEntry;
    // The group started with two entries, lost Second, gained Foreign and lost First: 2 - 1 + 1 -
    // 1 = 1.
    EXPECT_EQ(Named("Settings1")->Count(), 1);
}

TEST_F(HandBuiltMenuWindow, ABoardWithoutMenuMakesNoEntriesAndItsButtonsDoNothing)
{
    // The link has to be cleared before Prepare(), which is where entries would be made. The
    // window's own bar keeps its two items.
    board->SetMenu(nullptr);
    TBoardHighlight* circle = AddCircle("&Alone");
    Prepare();
    EXPECT_EQ(menu->Items()->Count(), 2);
    EXPECT_EQ(circle->MainMenu(), nullptr);
    // Without an entry to click, the handler is called directly, with the circle standing in as
    // sender. The popup still opens pinned.
    circle->ChooseFromMenu(circle);
    TPopupForm* popup = circle->Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(circle->Pinned());
    Press(popup, "NextButton");
    EXPECT_TRUE(popup->Visible());
}

} // namespace
