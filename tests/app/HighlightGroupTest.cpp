// The linked circles of the main window driven by pointer input: lighting, the shared popup, pins,
// closing on leave, re-showing, activation, and the guided tour.
#include "tests/app/HighlightFixture.h"

#include "platform/controls/Button.h"
#include "platform/forms/Screen.h"

namespace {

using HighlightGroup = LoadedMainWindow;

// The termination popup: the panel's place (29, 134) shifted by the board's move from (166, 130)
// to (212, 143); client 222 x (72 + 58 + 51), plus the tool window's frame.
const TRect TerminPopupRect = Bounds(75, 147, 230, 205);

// Looks through the screen's whole list of forms, hidden ones included, so a second popup built by
// mistake is counted even when it is not showing.
int PopupsCaptioned(const std::string& caption)
{
    int n = 0;
    for (int i = 0; i < Screen->FormCount(); ++i)
        n += Screen->Forms(i)->Caption() == caption;
    return n;
}

// Follows one hover from entry to leaving. The eight circles act as one: entering any lights them
// all and opens a single popup, while the clock circle, outside the group, stays dark.
TEST_F(HighlightGroup, EnteringOneTerminationCircleLightsAllEightAndOpensOnePopup)
{
    MoveOnto(form->TermHighlightB1);
    for (TBoardHighlight* c : Termination())
        EXPECT_TRUE(c->Lit()) << c->Name();
    EXPECT_FALSE(form->ClockHighlight->Lit());
    TPopupForm* popup = form->TermHighlightB1->Popup();
    ASSERT_NE(popup, nullptr);
    // TerminPopup reads the panel's parent, so this shows that the panel itself was moved into the
    // popup and not copied.
    EXPECT_EQ(TerminPopup(), popup);
    EXPECT_EQ(PopupsCaptioned("Port Termination"), 1);
    EXPECT_TRUE(popup->Visible());
    EXPECT_EQ(popup->BoundsRect(), TerminPopupRect);
    EXPECT_EQ(form->LDBox->ItemIndex(), 0) << "the panel's enter event chose Terminate Neither";
    EXPECT_FALSE(form->TermHighlightB1->Pinned());
    EXPECT_FALSE(Item("PortTermination1")->Checked()) << "hovering does not check the entry";

    // A lit circle is drawn with another image while its popup is active. Taking the activation
    // away first makes the plain lit image the right one to compare with.
    popup->WindowActivated(false);
    Paint();
    for (TBoardHighlight* c : Termination())
        EXPECT_TRUE(Shows(c, c->LitBitmap())) << c->Name();
    EXPECT_TRUE(Shows(form->ClockHighlight, form->ClockHighlight->RestBitmap()));

    MoveOffCircles();
    EXPECT_FALSE(popup->Visible());
    for (TBoardHighlight* c : Termination())
        EXPECT_FALSE(c->Lit()) << c->Name();
    Paint();
    for (TBoardHighlight* c : Termination())
        EXPECT_TRUE(Shows(c, c->RestBitmap())) << c->Name();
}

// A hover alone lasts until the pointer leaves; the click pins the popup, checks its menu entry
// and gives it the focus.
TEST_F(HighlightGroup, AClickPinsSoThatLeavingKeepsThePopup)
{
    MoveOnto(form->TermHighlightC2);
    ClickOn(form->TermHighlightC2);
    TPopupForm* popup = TerminPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(form->TermHighlightC2->Pinned());
    EXPECT_TRUE(Item("PortTermination1")->Checked());
    EXPECT_EQ(Screen->ActiveForm(), popup) << "pinning focuses the popup";
    MoveOffCircles();
    EXPECT_TRUE(popup->Visible());
    for (TBoardHighlight* c : Termination())
        EXPECT_TRUE(c->Lit()) << c->Name();
    // Entering a lit circle does nothing, pinned or not.
    MoveOnto(form->TermHighlightD1);
    EXPECT_TRUE(form->TermHighlightC2->Pinned());
    MoveOffCircles();
    EXPECT_TRUE(popup->Visible());

    // Done closes even a pinned popup, and has to undo the rest with it: the menu check and the
    // light on every circle.
    static_cast<TButton*>(popup->FindComponent("DoneButton"))->Click();
    EXPECT_FALSE(popup->Visible());
    EXPECT_FALSE(Item("PortTermination1")->Checked());
    for (TBoardHighlight* c : Termination())
        EXPECT_FALSE(c->Lit()) << c->Name();
}

TEST_F(HighlightGroup, LeavingOntoThePopupKeepsItUntilThePointerLeavesItsRectangle)
{
    MoveOnto(form->TermHighlightA2);
    TPopupForm* popup = TerminPopup();
    ASSERT_NE(popup, nullptr);
    // The pointer leaves the board image straight into the popup, at its top-left corner.
    TestServices().Cursor.Pos = {TerminPopupRect.Left, TerminPopupRect.Top};
    // The cursor is placed before the leave is reported, because its position decides the outcome:
    // inside the popup's rectangle it pins the popup and arms it to close on a later leave.
    form->BoardImage1->MouseLeft();
    EXPECT_TRUE(popup->Visible());
    EXPECT_TRUE(popup->ClosesOnLeave());
    EXPECT_TRUE(form->TermHighlightA2->Pinned());
    EXPECT_TRUE(Item("PortTermination1")->Checked());

    // Moving between the popup's controls: each leave comes with the cursor still inside.
    TestServices().Cursor.Pos = {TerminPopupRect.Left + 100, TerminPopupRect.Top + 150};
    // Every control in the popup reports its own leave, so a leave alone does not mean the popup
    // was left. It stays open as long as the cursor is within its rectangle.
    form->TerminPanel->MouseLeft();
    static_cast<TWinControl*>(popup->FindComponent("StatusMemo"))->MouseLeft();
    static_cast<TWinControl*>(popup->FindComponent("NextButton"))->MouseLeft();
    // The last point inside. The rectangle runs from (75, 147) with size 230 x 205, so its right
    // edge is 305 and its bottom 352: (304, 351) is still in, x = 305 is out.
    TestServices().Cursor.Pos = {TerminPopupRect.Right - 1, TerminPopupRect.Bottom - 1};
    popup->MouseLeft();
    EXPECT_TRUE(popup->Visible());
    for (TBoardHighlight* c : Termination())
        EXPECT_TRUE(c->Lit()) << c->Name();

    // The right edge is outside: leaving a button there closes the popup.
    TestServices().Cursor.Pos = {TerminPopupRect.Right, TerminPopupRect.Top + 150};
    static_cast<TWinControl*>(popup->FindComponent("DoneButton"))->MouseLeft();
    EXPECT_FALSE(popup->Visible());
    EXPECT_FALSE(popup->ClosesOnLeave());
    EXPECT_FALSE(Item("PortTermination1")->Checked());
    for (TBoardHighlight* c : Termination())
        EXPECT_FALSE(c->Lit()) << c->Name();
}

// The same edges, tested on the way out of a circle. Touching the rectangle at (305, 147) or (75,
// 352) does not count as being on the popup, so it closes at once.
TEST_F(HighlightGroup, LeavingTheCircleJustPastThePopupsRightOrBottomEdgeCloses)
{
    for (TPoint cursor : {TPoint{TerminPopupRect.Right, TerminPopupRect.Top}, TPoint{TerminPopupRect.Left, TerminPopupRect.Bottom}}) {
        // On the second pass this opens the popup again, which the first pass has closed.
        MoveOnto(form->TermHighlightA2);
        TPopupForm* popup = TerminPopup();
        ASSERT_NE(popup, nullptr);
        TestServices().Cursor.Pos = cursor;
        form->BoardImage1->MouseLeft();
        EXPECT_FALSE(popup->Visible()) << cursor.X << ", " << cursor.Y;
        EXPECT_FALSE(form->TermHighlightA2->Lit());
    }
}

TEST_F(HighlightGroup, LeavingAPinnedPopupWithoutCloseOnLeaveKeepsIt)
{
    MoveOnto(form->TermHighlightA1);
    ClickOn(form->TermHighlightA1);
    // The cursor goes to (712, 543) on the screen, well outside the popup, so this leave does not
    // arm it to close later. That is the difference from the test where the pointer moves onto the
    // popup.
    MoveOffCircles();
    TPopupForm* popup = TerminPopup();
    ASSERT_NE(popup, nullptr);
    TestServices().Cursor.Pos = {1000, 700};
    popup->MouseLeft();
    EXPECT_TRUE(popup->Visible());
}

TEST_F(HighlightGroup, TheFirstCircleEnteredOwnsThePopupForTheRun)
{
    MoveOnto(form->TermHighlightD2);
    TPopupForm* popup = form->TermHighlightD2->Popup();
    ASSERT_NE(popup, nullptr);
    MoveOffCircles();
    MoveOnto(form->TermHighlightA1);
    // Only the circle that opened the popup first holds the pointer to it. Other circles show it
    // through that owner, so code must not expect Popup() to be set on the circle just entered.
    EXPECT_EQ(form->TermHighlightA1->Popup(), nullptr);
    EXPECT_EQ(form->TermHighlightD2->Popup(), popup);
    EXPECT_TRUE(popup->Visible());
    EXPECT_EQ(popup->BoundsRect(), TerminPopupRect) << "the same place whichever circle opens it";
    EXPECT_EQ(PopupsCaptioned("Port Termination"), 1);
    MoveOffCircles();
    EXPECT_FALSE(popup->Visible()) << "a non-owner's leave passes on to the owner, which closes it";
}

TEST_F(HighlightGroup, ReShowingClearsThePinAndKeepsTheUsersPlaceAndSize)
{
    MoveOnto(form->TermHighlightB2);
    ClickOn(form->TermHighlightB2);
    TPopupForm* popup = TerminPopup();
    ASSERT_NE(popup, nullptr);
    // Bounds unlike the opening ones, so a popup put back to its usual place would be noticed.
    popup->SetBounds(400, 300, 300, 260); // the user moved and enlarged it
    popup->Close();                       // the close box
    EXPECT_FALSE(popup->Visible());
    EXPECT_TRUE(form->TermHighlightB2->Pinned()) << "the pin stays on the hidden popup";

    // A different circle of the group shows it again, and it is this showing that clears the pin
    // left on B2.
    MoveOnto(form->TermHighlightC1);
    EXPECT_TRUE(popup->Visible());
    EXPECT_EQ(popup, TerminPopup());
    EXPECT_FALSE(form->TermHighlightB2->Pinned());
    EXPECT_EQ(popup->BoundsRect(), Bounds(400, 300, 300, 260));
    EXPECT_EQ(form->TerminPanel->Parent(), popup) << "the panel stays in its popup";
    MoveOffCircles();
    EXPECT_FALSE(popup->Visible()) << "not pinned any more: leaving closes it";
}

TEST_F(HighlightGroup, ActivationSwitchesTheLitCirclesToTheAccentImage)
{
    MoveOnto(form->TermHighlightB1);
    ClickOn(form->TermHighlightB1);
    TPopupForm* popup = TerminPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->Active());
    // Activation reaches the whole group, not just the circle that was clicked.
    for (TBoardHighlight* c : Termination())
        EXPECT_TRUE(c->PopupActive()) << c->Name();
    // Each lit circle was brought to the front, in its old order.
    const auto& children = form->BoardImage1->ControlList();
    // The end of the list is what is drawn on top. The eight lit circles moved behind the clock
    // circle in the list one after another, which leaves D2, the last of them, at the end.
    EXPECT_EQ(children.front(), form->ClockHighlight);
    EXPECT_EQ(children.back(), form->TermHighlightD2);
    Paint();
    for (TBoardHighlight* c : Termination())
        EXPECT_TRUE(Shows(c, c->AccentBitmap())) << c->Name();
    EXPECT_TRUE(Shows(form->ClockHighlight, form->ClockHighlight->RestBitmap()));

    // The focus goes back to the main window while the popup stays open, so the circles return to
    // the plain lit image and not to rest; closing the popup is what puts them out.
    form->WindowActivated(true);
    popup->WindowActivated(false);
    Paint();
    for (TBoardHighlight* c : Termination()) {
        EXPECT_FALSE(c->PopupActive()) << c->Name();
        EXPECT_TRUE(Shows(c, c->LitBitmap())) << c->Name();
    }
    popup->Close();
    Paint();
    for (TBoardHighlight* c : Termination())
        EXPECT_TRUE(Shows(c, c->RestBitmap())) << c->Name();
}

TEST_F(HighlightGroup, TheGuidedTourOpensTheClockPopupPinnedFocusedAndChecked)
{
    // Sends the board image the message that runs the tour. The board clicks its First circle,
    // here the clock's, so the result equals a user's click: pinned, focused and checked.
    form->BoardImage1->Perform(1186, 0, 0);
    TPopupForm* popup = form->ClockHighlight->Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(ClockPopup(), popup);
    EXPECT_TRUE(popup->Visible());
    EXPECT_TRUE(form->ClockHighlight->Lit());
    EXPECT_TRUE(form->ClockHighlight->Pinned());
    EXPECT_TRUE(Item("BaudMultiplier1")->Checked());
    EXPECT_FALSE(Item("PortTermination1")->Checked());
    EXPECT_EQ(Screen->ActiveForm(), popup);
    EXPECT_EQ(popup->ActiveControl(), form->ClockBox) << "the panel hands the focus to its option list";
    EXPECT_EQ(form->ClockBox->ItemIndex(), 0);
    // The clock panel's place (525, 342) shifted by the board's move.
    EXPECT_EQ(popup->Left(), 525 + 46);
    // The board moves from (166, 130) to (212, 143), which is 46 across and 13 down, so the popup
    // opens at (571, 355).
    EXPECT_EQ(popup->Top(), 342 + 13);
    for (TBoardHighlight* c : Termination())
        EXPECT_FALSE(c->Lit()) << c->Name();
}

TEST_F(HighlightGroup, TheGuidedTourWithoutFirstDoesNothing)
{
    // First is the tour's only starting point, so clearing it must leave everything as it was: no
    // new form, no light and no menu check.
    form->BoardImage1->SetFirst(nullptr);
    const int forms = Screen->FormCount();
    form->BoardImage1->Perform(1186, 0, 0);
    EXPECT_EQ(Screen->FormCount(), forms);
    EXPECT_FALSE(form->ClockHighlight->Lit());
    EXPECT_EQ(form->ClockHighlight->Popup(), nullptr);
    EXPECT_FALSE(Item("BaudMultiplier1")->Checked());
}

} // namespace

// The fixture's name is declared in the unnamed namespace closed just above, and stays usable in
// the rest of this source file.
TEST_F(HighlightGroup, APopupMinimisedByTheSystemClosesAsByItsCloseBoxAndTheMainWindowStays)
{
    MoveOnto(form->TermHighlightB2);
    ClickOn(form->TermHighlightB2);
    TPopupForm* popup = TerminPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->OffersMinimize()) << "a tool window has no minimise box";
    // True means that the popup dealt with the request itself, by closing. The main window answers
    // false further down, and its minimising is left to take its normal course.
    EXPECT_TRUE(popup->MinimizedBySystem());
    EXPECT_FALSE(popup->Visible());
    EXPECT_TRUE(form->TermHighlightB2->Pinned()) << "the pin stays on the hidden popup, as after its close box";
    EXPECT_TRUE(form->Visible());
    EXPECT_NE(form->WindowState(), wsMinimized);

    // The main window's own minimise stays a minimise; it is not closed.
    EXPECT_TRUE(form->OffersMinimize());
    EXPECT_FALSE(form->MinimizedBySystem());
    EXPECT_TRUE(form->Visible());

    // The next hover shows the popup again, unpinned, where it was.
    MoveOnto(form->TermHighlightC1);
    // Entering another circle of the group shows the same popup and clears the pin, just as after
    // the close box.
    EXPECT_TRUE(popup->Visible());
    EXPECT_FALSE(form->TermHighlightB2->Pinned());
}
