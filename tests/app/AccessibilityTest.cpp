// The guide for keyboard and screen-reader users, read through the toolkit's accessibility
// interfaces on the loaded main window: names, roles and states of circles, jumpers, labels and
// windows, before and after clicks and keys.
#include "tests/app/HighlightFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDBusArgument>
#include <QDBusVariant>
#include <QLineEdit>
#include <QWidget>

#include "platform/controls/Keys.h"
#include "platform/qt/AtSpiSignals.h"
#include "platform/qt/QtHandle.h"

namespace {

using Accessibility = LoadedMainWindow;

QAccessibleInterface* Of(TWinControl* control)
{
    return QAccessible::queryAccessibleInterface(static_cast<TQtHandle*>(control->Handle())->Widget());
}

// The child interface named exactly so, or null.
QAccessibleInterface* Child(QAccessibleInterface* parent, const QString& name)
{
    for (int i = 0; i < parent->childCount(); ++i)
        if (QAccessibleInterface* c = parent->child(i); c != nullptr && c->text(QAccessible::Name) == name)
            return c;
    return nullptr;
}

TEST_F(Accessibility, CirclesAreButtonsInMenuOrderNamedByTitleAndPlace)
{
    QAccessibleInterface* board = Of(form->BoardImage1);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->role(), QAccessible::Graphic);
    const char* names[] = {"Baud Multiplier", "Port Termination, A1", "Port Termination, A2", "Port Termination, B1",
                           "Port Termination, B2", "Port Termination, C1", "Port Termination, C2",
                           "Port Termination, D1", "Port Termination, D2"};
    ASSERT_GE(board->childCount(), 9);
    for (int i = 0; i < 9; ++i) {
        QAccessibleInterface* c = board->child(i);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->text(QAccessible::Name).toStdString(), names[i]);
        EXPECT_EQ(c->role(), QAccessible::Button);
        EXPECT_EQ(board->indexOfChild(c), i);
        EXPECT_EQ(c->parent(), board);
        EXPECT_TRUE(c->state().focusable);
        EXPECT_FALSE(c->state().checked);
        EXPECT_FALSE(c->state().expanded);
        // A button that opens a window, not a tree node: no expandable state, said in words.
        EXPECT_FALSE(c->state().expandable) << names[i];
        EXPECT_EQ(c->text(QAccessible::Description).toStdString(),
                  std::string("Opens the ") + (i == 0 ? "Baud Multiplier" : "Port Termination") + " window");
    }
    // The same interface every time, so that the screen reader keeps its place.
    EXPECT_EQ(board->child(3), board->child(3));

    // Hovering expands without pinning; a click pins the whole group.
    QAccessibleInterface* b1 = board->child(3);
    MoveOnto(form->TermHighlightB1);
    EXPECT_TRUE(b1->state().expanded);
    EXPECT_TRUE(b1->state().hotTracked);
    EXPECT_FALSE(b1->state().checked);
    ClickOn(form->TermHighlightB1);
    for (int i = 1; i < 9; ++i) {
        EXPECT_TRUE(board->child(i)->state().checked) << i;
        EXPECT_TRUE(board->child(i)->state().pressed) << i;
    }
    EXPECT_FALSE(board->child(0)->state().checked);
}

TEST_F(Accessibility, PressActionOpensThePopupPinnedAsEnterDoes)
{
    QAccessibleInterface* clock = Of(form->BoardImage1)->child(0);
    QAccessibleActionInterface* action = clock->actionInterface();
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
    action->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_NE(ClockPopup(), nullptr);
    EXPECT_TRUE(ClockPopup()->Visible());
    EXPECT_TRUE(form->ClockHighlight->Pinned());
    EXPECT_TRUE(clock->state().checked);
}

TEST_F(Accessibility, KeysMoveTheFocusRingInMenuOrderAndEnterPins)
{
    form->Activate();
    form->FocusControl(form->BoardImage1);
    TBoardImage* board = form->BoardImage1;
    EXPECT_TRUE(board->KeyDownAt(VK_RIGHT));
    EXPECT_EQ(board->FocusedChild(), form->ClockHighlight) << "the first entry of the Settings menu";
    EXPECT_TRUE(board->KeyDownAt(VK_RIGHT));
    EXPECT_EQ(board->FocusedChild(), form->TermHighlightA1);
    // Focus lights the group as the mouse does, and opens nothing.
    for (TBoardHighlight* c : Termination())
        EXPECT_TRUE(c->KeyLit()) << c->Name();
    EXPECT_FALSE(form->ClockHighlight->KeyLit());
    EXPECT_EQ(form->TermHighlightA1->Popup(), nullptr);

    // The ring is drawn over the lit image and leaves the image itself alone.
    const TBitmap before = form->TermHighlightA1->LitBitmap();
    Paint();
    const TBoardHighlight* a1 = form->TermHighlightA1;
    EXPECT_FALSE(Shows(a1, a1->LitBitmap())) << "a ring shows";
    EXPECT_TRUE(Shows(form->TermHighlightA2, form->TermHighlightA2->LitBitmap())) << "only around the focused circle";
    const int cx = a1->Left() + a1->Width() / 2, cy = a1->Top() + a1->Height() / 2;
    EXPECT_EQ(surface.ScanLine(cy)[cx] & 0xFFFFFF, a1->LitBitmap().ScanLine(a1->Height() / 2)[a1->Width() / 2] & 0xFFFFFF);
    for (int y = 0; y < before.Height(); ++y)
        for (int x = 0; x < before.Width(); ++x)
            ASSERT_EQ(before.ScanLine(y)[x], a1->LitBitmap().ScanLine(y)[x]);

    // Left from the first circle wraps to the last; Home goes back.
    board->KeyDownAt(VK_HOME);
    EXPECT_EQ(board->FocusedChild(), form->ClockHighlight);
    board->KeyDownAt(VK_LEFT);
    EXPECT_EQ(board->FocusedChild(), form->TermHighlightD2);
    EXPECT_FALSE(form->ClockHighlight->KeyLit());

    EXPECT_TRUE(board->KeyDownAt(VK_RETURN));
    TPopupForm* popup = TerminPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->Visible());
    EXPECT_TRUE(form->TermHighlightD2->Popup() != nullptr || form->TermHighlightA1->Popup() != nullptr);
    EXPECT_TRUE(Item("PortTermination1")->Checked()) << "opened pinned";
    board->KeyDownAt(VK_RIGHT);
    EXPECT_EQ(board->FocusedChild(), form->ClockHighlight);
    EXPECT_TRUE(Of(board)->child(0)->state().focused || !static_cast<TQtHandle*>(board->Handle())->Widget()->hasFocus());

    // Focus leaving the board takes the ring and the lighting by focus with it; so does the window
    // going inactive.
    form->Activate();
    Paint();
    EXPECT_FALSE(Shows(form->ClockHighlight, form->ClockHighlight->LitBitmap()));
    form->WindowActivated(false);
    EXPECT_FALSE(form->ClockHighlight->KeyLit());
    Paint();
    EXPECT_TRUE(Shows(form->ClockHighlight, form->ClockHighlight->RestBitmap()));
    form->WindowActivated(true);
    EXPECT_TRUE(form->ClockHighlight->KeyLit());
    form->FocusControl(nullptr);
    EXPECT_FALSE(form->ClockHighlight->KeyLit());
    Paint();
    EXPECT_TRUE(Shows(form->ClockHighlight, form->ClockHighlight->RestBitmap()));
}

// The focus ring on A1 lights its group; a popup of the group opened and closed by the mouse
// returns the other circles to rest, whether the popup took the activation (the window manager
// gives it back to the main window after the close) or not.
TEST_F(Accessibility, APopupClosedByTheMouseRestsTheGroupBesideTheFocusRing)
{
    for (const bool popupTakesActivation : {false, true}) {
        if (popupTakesActivation) {
            TearDown();
            SetUp();
        }
        form->Activate();
        form->FocusControl(form->BoardImage1);
        TBoardImage* board = form->BoardImage1;
        board->KeyDownAt(VK_RIGHT);
        board->KeyDownAt(VK_RIGHT);
        ASSERT_EQ(board->FocusedChild(), form->TermHighlightA1);
        MoveOnto(form->TermHighlightB1);
        ASSERT_NE(TerminPopup(), nullptr);
        ASSERT_TRUE(TerminPopup()->Visible());
        if (popupTakesActivation)
            TerminPopup()->Activate();
        MoveOffCircles();
        ASSERT_FALSE(TerminPopup()->Visible()) << "leaving closed the popup " << popupTakesActivation;
        if (popupTakesActivation)
            form->Activate();
        Paint();
        const TBoardHighlight* a1 = form->TermHighlightA1;
        EXPECT_TRUE(a1->KeyLit()) << popupTakesActivation;
        for (TBoardHighlight* c : Termination()) {
            if (c == a1)
                continue;
            EXPECT_FALSE(c->Lit() || c->KeyLit()) << c->Name() << " " << popupTakesActivation;
            EXPECT_TRUE(Shows(c, c->RestBitmap())) << c->Name() << " " << popupTakesActivation;
        }

        // The focus moving lights the group as before.
        board->KeyDownAt(VK_RIGHT);
        board->KeyDownAt(VK_LEFT);
        ASSERT_EQ(board->FocusedChild(), a1);
        for (TBoardHighlight* c : Termination())
            EXPECT_TRUE(c->KeyLit()) << c->Name() << " " << popupTakesActivation;
    }
}

TEST_F(Accessibility, JumpersSpeakTheirLabelAndStateAndSpaceClicksThem)
{
    MoveOnto(form->TermHighlightA1);
    ClickOn(form->TermHighlightA1);
    TPopupForm* popup = TerminPopup();
    ASSERT_NE(popup, nullptr);
    QAccessibleInterface* panel = Of(form->TerminPanel);
    EXPECT_EQ(panel->role(), QAccessible::Grouping);
    EXPECT_EQ(panel->text(QAccessible::Name), "Port Termination");
    QAccessibleInterface* out = Child(panel, "LDxO jumper, open");
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->role(), QAccessible::CheckBox);
    EXPECT_FALSE(out->state().checked);
    ASSERT_NE(Child(panel, "LDxI jumper, open"), nullptr);
    QAccessibleInterface* label = Child(panel, "LDxO");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->role(), QAccessible::StaticText);
    const auto labelled = label->relations(QAccessible::Labelled);
    ASSERT_EQ(labelled.size(), 1);
    EXPECT_EQ(labelled[0].first, out);

    popup->Activate();
    // The option list holds the focus; its keys never reach the jumpers.
    EXPECT_FALSE(form->TerminPanel->KeyDownAt(VK_SPACE));
    EXPECT_FALSE(form->LDOutJumper->Closed());
    popup->FocusControl(form->TerminPanel);
    EXPECT_EQ(popup->ActiveControl(), form->LDBox) << "a panel passes the focus to its option list";
    popup->RestoreFocus(form->TerminPanel);
    form->TerminPanel->SetFocusedChild(form->LDOutJumper);
    EXPECT_TRUE(form->LDOutJumper->KeyFocused());
    EXPECT_TRUE(form->TerminPanel->KeyDownAt(VK_SPACE));
    EXPECT_TRUE(form->LDOutJumper->Closed());
    EXPECT_EQ(form->LDBox->ItemIndex(), 1) << "the same handlers as a click: Terminate Tx";
    EXPECT_EQ(out->text(QAccessible::Name), "LDxO jumper, closed");
    EXPECT_TRUE(out->state().checked);
    // Both drawings of the setting describe the option the list now shows.
    EXPECT_EQ(out->text(QAccessible::Description), "Port Termination: Terminate Tx");
    EXPECT_EQ(Child(panel, "LDxI jumper, open")->text(QAccessible::Description), "Port Termination: Terminate Tx");

    // Escape in the popup is Done.
    EXPECT_TRUE(popup->DialogKey(true));
    EXPECT_FALSE(popup->Visible());
    EXPECT_FALSE(Item("PortTermination1")->Checked());
}

TEST_F(Accessibility, TheClockJumperSaysWhereItsShuntSits)
{
    MoveOnto(form->ClockHighlight);
    ClickOn(form->ClockHighlight);
    QAccessibleInterface* panel = Of(form->ClockPanel);
    QAccessibleInterface* jumper = Child(panel, "COMx jumper, shunt on upper pair");
    ASSERT_NE(jumper, nullptr) << "laid out otRight with jsLeft";
    EXPECT_EQ(jumper->role(), QAccessible::RadioButton);
    EXPECT_EQ(jumper->text(QAccessible::Description), "Baud Multiplier: X1") << "the list as the panel's entry set it";
    form->ClockJumper->Click();
    EXPECT_EQ(jumper->text(QAccessible::Name), "COMx jumper, shunt on lower pair");
    EXPECT_EQ(jumper->text(QAccessible::Description), "Baud Multiplier: X8");
    form->ClockJumper->Click();
    EXPECT_EQ(jumper->text(QAccessible::Name), "COMx jumper, no shunt");
    EXPECT_FALSE(jumper->state().checked);
    EXPECT_EQ(jumper->text(QAccessible::Description), "Baud Multiplier: X1");
}

// The screen reader's signals for the changes the toolkit's bridge sends wrongly: the new text
// itself, and the focused state as it now is; other events are left to the bridge.
TEST_F(Accessibility, NameDescriptionAndFocusLostSignalsCarryWhatChanged)
{
    MoveOnto(form->ClockHighlight);
    ClickOn(form->ClockHighlight);
    form->ClockJumper->Click();
    QAccessibleInterface* jumper = Child(Of(form->ClockPanel), "COMx jumper, shunt on lower pair");
    ASSERT_NE(jumper, nullptr);
    const QString path = "/org/a11y/atspi/accessible/" + QString::number(QAccessible::uniqueId(jumper));
    const struct {
        QAccessible::Event Type;
        QString Kind;
        QString Text;
    } cases[] = {
        {QAccessible::NameChanged, "accessible-name", "COMx jumper, shunt on lower pair"},
        {QAccessible::DescriptionChanged, "accessible-description", "Baud Multiplier: X8"},
    };
    for (const auto& c : cases) {
        QAccessibleEvent event(jumper, c.Type);
        const QDBusMessage message = AtSpiSignal(&event, ":1.7");
        ASSERT_EQ(message.type(), QDBusMessage::SignalMessage) << c.Kind.toStdString();
        EXPECT_EQ(message.path(), path);
        EXPECT_EQ(message.interface(), "org.a11y.atspi.Event.Object");
        EXPECT_EQ(message.member(), "PropertyChange");
        const QVariantList args = message.arguments();
        ASSERT_EQ(args.size(), 5);
        EXPECT_EQ(args[0].toString(), c.Kind);
        EXPECT_EQ(args[3].value<QDBusVariant>().variant().toString(), c.Text) << "the text, not the object";
        EXPECT_EQ(args[4].userType(), qMetaTypeId<QDBusArgument>()) << "the application's reference";
    }

    // Focus leaving the list: its text field is told unfocused, with the state it now has.
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(
        static_cast<QComboBox*>(static_cast<TQtHandle*>(form->ClockBox->Handle())->Widget())->lineEdit());
    ASSERT_NE(field, nullptr);
    QAccessible::State focused;
    focused.focused = true;
    QAccessibleStateChangeEvent lost(field, focused);
    const QDBusMessage message = AtSpiSignal(&lost, ":1.7");
    ASSERT_EQ(message.type(), QDBusMessage::SignalMessage);
    EXPECT_EQ(message.member(), "StateChanged");
    EXPECT_EQ(message.arguments().value(0).toString(), "focused");
    EXPECT_EQ(message.arguments().value(1).toInt(), field->state().focused ? 1 : 0);

    // Left to the bridge: a change of another state, and a focus event.
    QAccessible::State checked;
    checked.checked = true;
    QAccessibleStateChangeEvent toggled(jumper, checked);
    EXPECT_EQ(AtSpiSignal(&toggled, ":1.7").type(), QDBusMessage::InvalidMessage);
    QAccessibleEvent focus(jumper, QAccessible::Focus);
    EXPECT_EQ(AtSpiSignal(&focus, ":1.7").type(), QDBusMessage::InvalidMessage);
}

TEST_F(Accessibility, WindowsAreNamedByTheirCaptions)
{
    QAccessibleInterface* main = Of(form.get());
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->text(QAccessible::Name), "Setup");
    MoveOnto(form->TermHighlightA1);
    QAccessibleInterface* popup = Of(TerminPopup());
    EXPECT_EQ(popup->role(), QAccessible::Dialog);
    EXPECT_EQ(popup->text(QAccessible::Name), "Port Termination");
    // The option list is named by its setting, and its value is the chosen option.
    QAccessibleInterface* list = Of(form->LDBox);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::ComboBox);
    EXPECT_EQ(list->text(QAccessible::Name), "Port Termination");
    EXPECT_EQ(list->text(QAccessible::Value), "Terminate Neither");
    form->LDBox->SetItemIndex(3);
    EXPECT_EQ(list->text(QAccessible::Value), "Terminate Both");
    EXPECT_EQ(list->text(QAccessible::Name), "Port Termination");
    // The explanation under the panel says what it is.
    auto* memo = dynamic_cast<TWinControl*>(TerminPopup()->FindComponent("StatusMemo"));
    ASSERT_NE(memo, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(Of(memo)->text(QAccessible::Name), "About Port Termination");
}

} // namespace

namespace {

// A leave the toolkit reports while an option list is dropped down (opened with Alt+Down under a
// resting mouse) is no leave: the popup of the circle beneath stays.
TEST_F(Accessibility, OpeningTheOptionListIsNoLeave)
{
    MoveOnto(form->TermHighlightB1);
    TPopupForm* popup = TerminPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->Visible());
    QCursor::setPos(5000, 5000);
    auto* list = static_cast<QComboBox*>(static_cast<TQtHandle*>(form->LDBox->Handle())->Widget());
    QWidget* board = static_cast<TQtHandle*>(form->BoardImage1->Handle())->Widget();
    list->showPopup();
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(board, &leave);
    EXPECT_TRUE(popup->Visible());
    EXPECT_TRUE(form->TermHighlightB1->Lit());
    list->hidePopup();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    QApplication::sendEvent(board, &leave);
    EXPECT_FALSE(popup->Visible()) << "a real leave still closes the unpinned popup";
}

} // namespace
