// The popup's main path with keys only, through the toolkit's own widgets and focus: where the
// focus lands, where Tab goes, which keys reach the jumpers, and what a screen reader is told.
#include "tests/app/HighlightFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/controls/Keys.h"
#include "platform/forms/Screen.h"
#include "platform/qt/QtAccessibleBridge.h"
#include "platform/qt/QtHandle.h"

namespace {

class PopupKeys : public LoadedMainWindow {
protected:
    void SetUp() override
    {
        LoadedMainWindow::SetUp();
    }
    void TearDown() override
    {
        Accessibility().SetEventSink(nullptr);
        LoadedMainWindow::TearDown();
    }

    static TQtAccessibleBridge& Accessibility()
    {
        TQtAccessibleBridge* bridge = InstalledQtBridge();
        if (bridge == nullptr)
            throw std::logic_error("the tests run with the Qt backend's bridge");
        return *bridge;
    }

    static QWidget* WidgetOf(TWinControl* control) { return static_cast<TQtHandle*>(control->Handle())->Widget(); }
    // The window system activates the window that the program activated (offscreen, nothing does).
    static void FollowActivation()
    {
        QApplication::processEvents();
        if (TForm* active = Screen->ActiveForm(); active != nullptr && active->Handle() != nullptr)
            QApplication::setActiveWindow(WidgetOf(active)->window());
    }
    // A key typed into the toolkit's focus widget, as the window system delivers it.
    static void Type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        FollowActivation();
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr) << "nothing has the toolkit's focus";
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers);
        QApplication::sendEvent(target, &release);
        QApplication::processEvents();
    }
    // Where the focus really is: the toolkit's focus widget and, on a panel, its focused jumper.
    std::string FocusName() const
    {
        FollowActivation();
        QWidget* w = QApplication::focusWidget();
        TWinControl* c = w != nullptr ? TQtHandle::ControlOf(w) : nullptr;
        if (c == nullptr)
            return "(none)";
        if (c == form->TerminPanel || c == form->ClockPanel)
            return c->FocusedChild() != nullptr ? c->FocusedChild()->Name() : c->Name() + " itself";
        return c->Name();
    }
    void OpenByEnterOn(TBoardHighlight* circle)
    {
        form->Activate();
        form->FocusControl(form->BoardImage1);
        form->BoardImage1->SetFocusedChild(circle);
        Type(Qt::Key_Return);
        FollowActivation();
    }
};

// Every way of opening a popup leaves the toolkit's focus on the option list.
TEST_F(PopupKeys, EveryPathOpensWithTheFocusOnTheOptionList)
{
    const struct {
        const char* Path;
        std::function<void()> Open;
    } paths[] = {
        {"Enter on a circle", [&] { OpenByEnterOn(form->TermHighlightB1); }},
        {"hover", [&] { MoveOffCircles(); MoveOnto(form->TermHighlightB1); }},
        {"click", [&] { MoveOffCircles(); MoveOnto(form->TermHighlightB1); ClickOn(form->TermHighlightB1); }},
        {"Settings menu", [&] { Item("PortTermination1")->Click(); }},
        {"Next from Baud Multiplier", [&] {
             form->BoardImage1->Perform(1186, 0, 0);
             dynamic_cast<TWinControl*>(ClockPopup()->FindComponent("NextButton"))->SetFocus();
             Type(Qt::Key_Space);
         }},
    };
    for (const auto& path : paths) {
        SCOPED_TRACE(path.Path);
        // Shown again after Done was clicked with the mouse: the list, not Done, has the focus.
        for (int showing = 0; showing < 2; ++showing) {
            path.Open();
            FollowActivation();
            TPopupForm* popup = TerminPopup();
            ASSERT_NE(popup, nullptr);
            ASSERT_TRUE(popup->Visible());
            // A hovered popup is not activated: its window's focus is what activating it will show.
            EXPECT_EQ(WidgetOf(popup)->window()->focusWidget(), WidgetOf(form->LDBox)) << "showing " << showing;
            if (Screen->ActiveForm() == popup) {
                EXPECT_EQ(QApplication::focusWidget(), WidgetOf(form->LDBox)) << FocusName() << ", showing " << showing;
            }
            EXPECT_EQ(popup->ActiveControl(), form->LDBox);
            auto* done = dynamic_cast<TWinControl*>(popup->FindComponent("DoneButton"));
            done->SetFocus();
            done->Click();
            ASSERT_FALSE(popup->Visible());
            if (ClockPopup() != nullptr)
                ClockPopup()->Close();
        }
    }
}

TEST_F(PopupKeys, TabGoesListJumpersButtonsTextAndBack)
{
    OpenByEnterOn(form->TermHighlightA1);
    const std::vector<std::string> forward = {"LDOutJumper", "LDInJumper", "PreviousButton", "NextButton",
                                              "DoneButton",  "StatusMemo", "LDBox"};
    ASSERT_EQ(FocusName(), "LDBox");
    for (const std::string& stop : forward) {
        Type(Qt::Key_Tab);
        EXPECT_EQ(FocusName(), stop);
    }
    for (auto it = forward.rbegin() + 1; it != forward.rend(); ++it) {
        Type(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(FocusName(), *it);
    }
    Type(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(FocusName(), "LDBox");
    // Arriving by the keys leaves the text unselected: a screen reader would hear the value twice.
    EXPECT_FALSE(static_cast<QComboBox*>(WidgetOf(form->LDBox))->lineEdit()->hasSelectedText());

    // The clock popup: one jumper.
    form->BoardImage1->Perform(1186, 0, 0);
    ASSERT_EQ(FocusName(), "ClockBox");
    for (const char* stop : {"ClockJumper", "PreviousButton", "NextButton", "DoneButton", "StatusMemo", "ClockBox"}) {
        Type(Qt::Key_Tab);
        EXPECT_EQ(FocusName(), stop);
    }
}

// Enter in the list is the list's: the jumper last focused stays as it is, and so does the choice.
TEST_F(PopupKeys, KeysInTheListNeverReachAJumper)
{
    OpenByEnterOn(form->TermHighlightA1);
    Type(Qt::Key_Tab);
    ASSERT_EQ(FocusName(), "LDOutJumper");
    Type(Qt::Key_Space);
    EXPECT_TRUE(form->LDOutJumper->Closed());
    EXPECT_EQ(form->LDBox->ItemIndex(), 1);
    Type(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(FocusName(), "LDBox");
    EXPECT_EQ(form->LDBox->ItemIndex(), 1) << "coming back from a jumper is no entry into the panel";
    Type(Qt::Key_Down);
    EXPECT_EQ(form->LDBox->ItemIndex(), 2);
    for (int key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Left, Qt::Key_Home}) {
        Type(key);
        EXPECT_EQ(form->LDBox->ItemIndex(), 2) << key;
        EXPECT_FALSE(form->LDOutJumper->Closed()) << key;
        EXPECT_TRUE(form->LDInJumper->Closed()) << key;
        EXPECT_EQ(form->TerminPanel->FocusedChild(), form->LDOutJumper) << "the arrows move nothing on the panel";
    }

    // The clock list the same way: X8 by the jumper, back, X1 from the list, Enter keeps it.
    form->BoardImage1->Perform(1186, 0, 0);
    Type(Qt::Key_Tab);
    Type(Qt::Key_Space);
    EXPECT_EQ(form->ClockJumper->JumperState(), jsRight);
    Type(Qt::Key_Backtab, Qt::ShiftModifier);
    Type(Qt::Key_Up);
    EXPECT_EQ(form->ClockBox->ItemIndex(), 0);
    EXPECT_EQ(form->ClockJumper->JumperState(), jsLeft);
    Type(Qt::Key_Return);
    EXPECT_EQ(form->ClockBox->ItemIndex(), 0);
    EXPECT_EQ(form->ClockJumper->JumperState(), jsLeft);
}

// The panel's enter handler: at the first opening and when the focus comes back from the buttons;
// not when the popup is shown again with its choice kept.
TEST_F(PopupKeys, TheChoiceResetsOnlyWhereThePanelIsEntered)
{
    form->BoardImage1->Perform(1186, 0, 0);
    EXPECT_EQ(form->ClockBox->ItemIndex(), 0);
    Type(Qt::Key_Down);
    ASSERT_EQ(form->ClockBox->ItemIndex(), 1);
    Type(Qt::Key_Escape);
    ASSERT_FALSE(ClockPopup()->Visible());
    Item("BaudMultiplier1")->Click();
    ASSERT_TRUE(ClockPopup()->Visible());
    EXPECT_EQ(FocusName(), "ClockBox");
    EXPECT_EQ(form->ClockBox->ItemIndex(), 1) << "shown again, the choice stays";
    for (int i = 0; i < 5; ++i)
        Type(Qt::Key_Tab);
    ASSERT_EQ(FocusName(), "StatusMemo");
    Type(Qt::Key_Tab);
    ASSERT_EQ(FocusName(), "ClockBox");
    EXPECT_EQ(form->ClockBox->ItemIndex(), 0) << "back from the buttons: X1 again";
    EXPECT_EQ(form->ClockJumper->JumperState(), jsRight) << "the drawing is left as it was";
}

// What a screen reader is told, in order, for the path through Port Termination.
TEST_F(PopupKeys, AScreenReaderHearsTheJumperItsClickAndTheCirclesReleased)
{
    struct THeard {
        QAccessible::Event Type;
        std::string Name;
        std::string State;
    };
    std::vector<THeard> heard;
    Accessibility().SetEventSink([&](QAccessibleEvent* event) {
        QAccessibleInterface* iface = event->accessibleInterface();
        if (iface == nullptr)
            return;
        std::string state;
        if (event->type() == QAccessible::StateChanged) {
            const QAccessible::State changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
            const QAccessible::State now = iface->state();
            if (changed.checked)
                state += std::string("checked=") + (now.checked ? "1" : "0");
            if (changed.pressed)
                state += std::string("pressed=") + (now.pressed ? "1" : "0");
            if (changed.expanded)
                state += std::string("expanded=") + (now.expanded ? "1" : "0");
            if (changed.focused)
                state += std::string("focused=") + (now.focused ? "1" : "0") + " " + (iface->role() == QAccessible::EditableText ? "field" : "");
            if (state.empty())
                return;
        } else if (event->type() == QAccessible::DescriptionChanged) {
            state = "description=" + iface->text(QAccessible::Description).toStdString();
        } else if (event->type() != QAccessible::Focus) {
            return;
        }
        heard.push_back({event->type(), iface->text(QAccessible::Name).toStdString(), state});
    });
    const auto focusNames = [&] {
        std::vector<std::string> names;
        for (const THeard& h : heard)
            if (h.Type == QAccessible::Focus)
                names.push_back(h.Name);
        return names;
    };

    // The toolkit's own focus events (the option list's) need a platform bridge; the end-to-end run
    // hears them. Here: the events the program itself raises.
    OpenByEnterOn(form->TermHighlightA1);
    Accessibility().FlushStates();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(QApplication::focusWidget())->text(QAccessible::Value),
              "Terminate Neither");

    // The list's own focus event, as the toolkit raises it with a bridge: the list and its text
    // field report the focus.
    form->LDBox->NotifyAccessible(TAccessibleChange::Focus);
    heard.clear();
    Type(Qt::Key_Tab);
    EXPECT_EQ(focusNames(), std::vector<std::string>{"LDxO jumper, open"}) << "the jumper alone, not its panel";
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].State, "focused=0 field") << "the text field is told it lost the focus, before the jumper's";

    heard.clear();
    Type(Qt::Key_Space);
    Accessibility().FlushStates();
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].Name, "LDxO jumper, closed");
    EXPECT_EQ(heard[0].State, "checked=1") << "the new value, told after the change";
    // Then the option the handler chose, on both drawings of the setting.
    EXPECT_EQ(heard[1].Name, "LDxO jumper, closed");
    EXPECT_EQ(heard[1].State, "description=Port Termination: Terminate Tx");
    EXPECT_EQ(heard[2].Name, "LDxI jumper, open");
    EXPECT_EQ(heard[2].State, "description=Port Termination: Terminate Tx");

    heard.clear();
    Type(Qt::Key_Backtab, Qt::ShiftModifier);
    Type(Qt::Key_Down);
    Type(Qt::Key_Return);
    Accessibility().FlushStates();
    EXPECT_TRUE(focusNames().empty()) << focusNames().front();
    for (const THeard& h : heard)
        EXPECT_TRUE(h.State.empty() || h.Name.rfind("LD", 0) != 0 || h.Name == "LDxI jumper, closed"
                    || h.Name == "LDxO jumper, open")
            << h.Name << " " << h.State;

    heard.clear();
    Type(Qt::Key_Escape);
    Accessibility().FlushStates();
    ASSERT_FALSE(TerminPopup()->Visible());
    int released = 0;
    for (const THeard& h : heard) {
        EXPECT_EQ(h.State.find("=1"), std::string::npos) << h.Name << " " << h.State;
        if (h.State == "checked=0")
            ++released;
    }
    EXPECT_EQ(released, 8) << "each termination circle is told released";
}

// Focus moves and a jumper's Space stay well under a millisecond with a screen reader listening
// (every event routed): the median of many rounds, so that a busy machine's pauses do not count.
TEST_F(PopupKeys, FocusMovesAndSpaceTakeUnderAMillisecond)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a budget of the shipped build; the sanitizers slow every step several times";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "a budget of the shipped build; the sanitizers slow every step several times";
#endif
#endif
    int events = 0;
    Accessibility().SetEventSink([&](QAccessibleEvent*) { ++events; });
    OpenByEnterOn(form->TermHighlightA1);
    ASSERT_EQ(FocusName(), "LDBox");
    std::vector<double> tab, space, back;
    const auto timed = [](std::vector<double>& into, auto&& step) {
        const auto start = std::chrono::steady_clock::now();
        step();
        into.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    };
    for (int round = 0; round < 41; ++round) {
        timed(tab, [] { Type(Qt::Key_Tab); });
        ASSERT_EQ(FocusName(), "LDOutJumper");
        timed(space, [] { Type(Qt::Key_Space); });
        timed(back, [] { Type(Qt::Key_Backtab, Qt::ShiftModifier); });
        ASSERT_EQ(FocusName(), "LDBox");
    }
    EXPECT_GT(events, 0) << "the events went out";
    const auto median = [](std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v[v.size() / 2];
    };
    EXPECT_LT(median(tab), 1.0) << "Tab to the jumper (ms)";
    EXPECT_LT(median(space), 1.0) << "Space on the jumper (ms)";
    EXPECT_LT(median(back), 1.0) << "Shift+Tab back to the list (ms)";
}

} // namespace
