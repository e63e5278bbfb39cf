// Highlight circles on a small hand-built window: title helpers, kinds, the panel refusal rule,
// linking by exact parent class, activation reaching every linked circle, and the popup's build and
// placement.
#include <gtest/gtest.h>

#include <QApplication>

#include <memory>
#include <string>
#include <vector>

#include "controls/board/BoardHighlight.h"
#include "controls/board/BoardImage.h"
#include "controls/SetupCtrls.h"
#include "controls/board/PopupForm.h"
#include "controls/jumpers/RadioPanel.h"
#include "platform/controls/Button.h"
#include "platform/forms/Form.h"
#include "platform/controls/Memo.h"
#include "platform/forms/Screen.h"
#include "platform/controls/StatusBar.h"
#include "platform/layout/FormBinding.h"
#include "platform/layout/LayoutLoader.h"
#include "platform/testing/TestServices.h"

namespace {

// Drives highlight circles and their popups through real control objects and checks what can be
// read back: flags, child order, positions and sizes. Most tests share a fixture in which a form
// owns a board image, the circles on it and the radio panels beside it. The usual path is to add
// circles and a panel, call Prepare so the board's design position is recorded, then send
// CM_MOUSEENTER, which lights the linked group and builds or shows the popup. Circles with the
// same title and kind on the same board act as one group, so many checks enter or click one circle
// and inspect another.
TEST(HighlightTitle, CaptionAndNameStem)
{
    // The caption loses a single ampersand and turns a doubled one into one. The stem keeps ASCII
    // letters, digits and underscores but cannot begin with a digit: "9 Lives & more" gives the
    // caption "9 Lives  more", with both spaces left, and the stem "Livesmore". A title with
    // nothing usable, such as "123 ?!", gives an empty stem.
    struct Case {
        const char* title;
        const char* caption;
        const char* stem;
    } const cases[] = {
        {"&Baud Multiplier", "Baud Multiplier", "BaudMultiplier"},
        {"&Port Termination", "Port Termination", "PortTermination"},
        {"", "", ""},
        {"Already_an_Id9", "Already_an_Id9", "Already_an_Id9"},
        {"_x", "_x", "_x"},
        {"9 Lives & more", "9 Lives  more", "Livesmore"},
        {"&&Both", "&Both", "Both"},
        {"Tx && Rx", "Tx & Rx", "TxRx"},
        {"123 ?!", "123 ?!", ""},
        {"-_a-b", "-_a-b", "_ab"},
        {"Ünï Côde", "Ünï Côde", "nCde"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TitleToIdentifier(c.title), c.stem) << c.title;
        // No owner and no parent: the title helpers work on a circle that is not placed in any
        // window.
        TBoardHighlight circle(nullptr);
        circle.SetTitle(c.title);
        EXPECT_EQ(circle.PopupCaption(), c.caption) << c.title;
        EXPECT_EQ(circle.AccessibleName(), c.caption) << c.title;
        EXPECT_EQ(circle.NameStem(), c.stem);
    }
}

// A window with a board image at (100, 50), 300 x 200, not centring itself, and circles on it.
class HighlightWindow : public testing::Test {
protected:
    // Also called by hand at the top of table loops. The assignment to form then destroys the
    // previous window, and board is pointed at the new one.
    void SetUp() override
    {
        TestServices().Reset();
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(0, 0, 640, 480);
        // The form passed to the constructor owns the control, which is why plain new is used here
        // and in the helpers without a matching delete.
        board = new TBoardImage(form.get());
        board->SetParent(form.get());
        // With centring and automatic sizing off, the bounds set below stay exact, and the
        // placement tests can compute with them.
        board->SetCenterOnForm(false);
        board->SetAutoSize(false);
        board->SetBounds(100, 50, 300, 200);
    }
    void TearDown() override
    {
        // The form goes first, taking its controls and popups with it; the events still queued are
        // then run here instead of leaking into the next test. A second call is harmless because
        // form is already null.
        form.reset();
        QApplication::processEvents();
    }

    // A null parent means the fixture's board. The form is the owner in either case. The order of
    // calls fixes the order in the parent's child list, which the activation test relies on.
    TBoardHighlight* AddCircle(const std::string& title, int left, THighlightType kind = htSettings,
                               TWinControl* parent = nullptr)
    {
        auto* c = new TBoardHighlight(form.get());
        c->SetParent(parent != nullptr ? parent : board);
        c->SetBounds(left, 10, 20, 20);
        c->SetTitle(title);
        c->SetHighlightType(kind);
        return c;
    }
    // The panel lies on the form, not on the board, so its position is in form coordinates. The
    // memo height reserves room for the explanation shown under the panel in the popup.
    TRadioPanel* AddPanel(int left, int top, int width, int height, int memoHeight)
    {
        auto* p = new TRadioPanel(form.get());
        p->SetParent(form.get());
        p->SetBounds(left, top, width, height);
        p->SetMemoHeight(memoHeight);
        return p;
    }
    // What the board's first paint prepares: its design position and centring, the circles' images.
    void Prepare() { board->PrepareControls(); }

    std::unique_ptr<TForm> form;
    // Not owning: it dangles after TearDown until SetUp assigns it again.
    TBoardImage* board = nullptr;
};

TEST_F(HighlightWindow, RadioPanelIsSharedOnlyByLinkedCirclesAndRefusedSilently)
{
    // Two separate panels, so that a refused assignment can be told apart from one that clears the
    // value.
    TRadioPanel* panel = AddPanel(0, 0, 100, 50, 20);
    TRadioPanel* other = AddPanel(0, 0, 100, 50, 20);
    TBoardHighlight* a = AddCircle("&Alpha", 0);
    TBoardHighlight* a2 = AddCircle("&Alpha", 30);
    TBoardHighlight* b = AddCircle("&Beta", 60);
    TBoardHighlight* a3 = AddCircle("&Alpha", 90, htOptions);
    a->SetRadioPanel(panel);
    a2->SetRadioPanel(panel);
    EXPECT_EQ(a2->RadioPanel(), panel) << "same title and kind may share";
    // A different panel is stored first; otherwise a refusal that reset the value to null would
    // look the same as one that kept it.
    b->SetRadioPanel(other);
    b->SetRadioPanel(panel);
    EXPECT_EQ(b->RadioPanel(), other) << "another title is refused, the old value stays";
    a3->SetRadioPanel(panel);
    EXPECT_EQ(a3->RadioPanel(), nullptr) << "another kind is refused";
    EXPECT_TRUE(TestServices().MessageBoxes.Calls.empty()) << "no message while running";
    // Null is accepted whatever the title or kind, since clearing shares nothing.
    b->SetRadioPanel(nullptr);
    EXPECT_EQ(b->RadioPanel(), nullptr);
}

// Adds no behaviour, only another dynamic type. It shows that linking compares the parent's exact
// class and is not satisfied by a descendant.
class DerivedBoardImage : public TBoardImage {
public:
    using TBoardImage::TBoardImage;
};

TEST_F(HighlightWindow, LinkedCirclesNeedTheExactBoardImageTheSameTitleAndKind)
{
    TBoardHighlight* a = AddCircle("&Alpha", 0);
    TBoardHighlight* a2 = AddCircle("&Alpha", 30);
    // Differs from the first title in letter case alone, which is enough to break the link.
    TBoardHighlight* lower = AddCircle("&alpha", 60);
    TBoardHighlight* options = AddCircle("&Alpha", 90, htOptions);
    // Two empty titles count as equal, so untitled circles of one kind on one board are linked.
    TBoardHighlight* empty1 = AddCircle("", 120);
    TBoardHighlight* empty2 = AddCircle("", 150);
    EXPECT_TRUE(a->IsLinkedWith(a2));
    EXPECT_FALSE(a->IsLinkedWith(lower));
    EXPECT_FALSE(a->IsLinkedWith(options));
    EXPECT_TRUE(empty1->IsLinkedWith(empty2));
    // Without popups, entering a circle changes just the lit state, and no window opens to disturb
    // the checks.
    for (TBoardHighlight* c : {a, a2, lower, options})
        c->SetCreatePopup(false);

    a->Perform(CM_MOUSEENTER, 0, 0);
    EXPECT_TRUE(a->Lit());
    EXPECT_TRUE(a2->Lit());
    EXPECT_FALSE(lower->Lit());
    EXPECT_FALSE(options->Lit());

    auto* derived = new DerivedBoardImage(form.get());
    derived->SetParent(form.get());
    // Same title, kind and parent as each other, so the parent's class is the one thing that can
    // keep them apart.
    TBoardHighlight* d1 = AddCircle("&Alpha", 0, htSettings, derived);
    TBoardHighlight* d2 = AddCircle("&Alpha", 30, htSettings, derived);
    EXPECT_FALSE(d1->IsLinkedWith(d2));
    d1->SetCreatePopup(false);
    d1->Perform(CM_MOUSEENTER, 0, 0);
    EXPECT_TRUE(d1->Lit());
    EXPECT_FALSE(d2->Lit()) << "a derived board image links nothing";
}

TEST_F(HighlightWindow, PopupActivationReachesEveryLinkedCircleOnceAndBringsThemToTheFront)
{
    TBoardHighlight* a1 = AddCircle("&Alpha", 0);
    TBoardHighlight* b = AddCircle("&Beta", 30);
    TBoardHighlight* a2 = AddCircle("&Alpha", 60);
    TBoardHighlight* a3 = AddCircle("&Alpha", 90);
    TBoardHighlight* c = AddCircle("&Gamma", 120);
    // The second argument spreads the change to the linked circles; with false it would stay with
    // the circle it is called on.
    a2->SetPopupActive(true, true);
    for (TBoardHighlight* x : {a1, a2, a3})
        EXPECT_TRUE(x->PopupActive());
    EXPECT_FALSE(b->PopupActive());
    EXPECT_FALSE(c->PopupActive());
    // The caller first, then the others in their old order, each moved to the end exactly once.
    const std::vector<TControl*> order(board->ControlList());
    // From a1, b, a2, a3, c the moves give a1, b, a3, c, a2, then b, a3, c, a2, a1, then b, c, a2,
    // a1, a3. Walking the live child list while moving entries could skip or repeat a circle,
    // which this exact order would reveal.
    EXPECT_EQ(order, (std::vector<TControl*>{b, c, a2, a1, a3}));
    const int repaints = a3->RepaintRequests();
    // Called on a different member than the activation was, so the group has no fixed leader. The
    // count shows that a3 is repainted once, not once per linked circle.
    a1->SetPopupActive(false, true);
    EXPECT_EQ(a3->RepaintRequests(), repaints + 1);
    for (TBoardHighlight* x : {a1, a2, a3})
        EXPECT_FALSE(x->PopupActive());
}

// The popup as its user meets it: the panel on top with the explanation under it, the buttons and
// the status strip following the bottom edge as the window is enlarged, Done closing it, and the
// panel's activation handler running as the popup is activated.
TEST_F(HighlightWindow, PopupKeepsItsPartsInPlaceWhenEnlargedAndItsButtonsAct)
{
    TRadioPanel* panel = AddPanel(30, 40, 200, 60, 40);
    panel->Lines().Add("First line");
    // These anchors apply once the panel sits in the popup: held on the left and right, it widens
    // with the window, while its height stays.
    panel->SetFinalAnchors(akLeft | akTop | akRight);
    int activations = 0;
    panel->OnActivate = [&](TObject*) { ++activations; };
    TBoardHighlight* circle = AddCircle("&Gamma Ray", 0);
    circle->SetRadioPanel(panel);
    Prepare();
    circle->Perform(CM_MOUSEENTER, 0, 0);
    TPopupForm* popup = circle->Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Caption(), "Gamma Ray");
    EXPECT_EQ(popup->ActiveControl(), panel) << "the option list has the focus";
    // Gives null for a name that is missing or is not a control.
    auto part = [popup](const char* name) { return dynamic_cast<TControl*>(popup->FindComponent(name)); };
    auto* memo = static_cast<TMemo*>(part("StatusMemo"));
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->Lines().Text(), "First line\r\n");
    EXPECT_EQ(memo->AccessibleName(), "About Gamma Ray");

    // Nothing overlaps: panel, memo, buttons and status strip stack down the client area.
    auto below = [](const TControl* upper, const TControl* lower) { return upper->Top() + upper->Height() <= lower->Top(); };
    EXPECT_TRUE(below(panel, memo));
    for (const char* button : {"PreviousButton", "NextButton", "DoneButton"}) {
        EXPECT_TRUE(below(memo, part(button))) << button;
        EXPECT_TRUE(below(part(button), part("PopupStatus"))) << button;
    }
    // Distances from the right and bottom edges are taken before the resize. Comparing them
    // afterwards proves that the parts moved with the edges, without fixing their pixel positions
    // here.
    const int doneFromRight = popup->ClientWidth() - part("DoneButton")->Left();
    const int statusFromBottom = popup->ClientHeight() - part("PopupStatus")->Top();
    const int memoHeight = memo->Height(), memoWidth = memo->Width();

    // The frame does not change, so 50 more outside is 50 more client width, and 30 more is 30
    // more client height.
    popup->SetBounds(popup->Left(), popup->Top(), popup->Width() + 50, popup->Height() + 30);
    EXPECT_EQ(panel->Width(), 250) << "the final anchors stretch the panel";
    EXPECT_EQ(memo->Height(), memoHeight + 30) << "the explanation takes the new height";
    EXPECT_EQ(memo->Width(), memoWidth + 50);
    EXPECT_EQ(popup->ClientWidth() - part("DoneButton")->Left(), doneFromRight);
    EXPECT_EQ(popup->ClientHeight() - part("PopupStatus")->Top(), statusFromBottom);
    EXPECT_EQ(part("PopupStatus")->Width(), popup->ClientWidth());
    // The left button keeps its place while the Done button travels with the right edge.
    EXPECT_EQ(part("PreviousButton")->Left(), 6);

    // Activation lights the circle's accent and runs the panel's own handler.
    popup->WindowActivated(false);
    EXPECT_FALSE(circle->PopupActive());
    activations = 0;
    popup->WindowActivated(true);
    EXPECT_EQ(activations, 1);
    EXPECT_TRUE(circle->PopupActive());

    static_cast<TButton*>(part("DoneButton"))->Click();
    EXPECT_FALSE(popup->Visible());
    EXPECT_FALSE(circle->Lit());
}

TEST_F(HighlightWindow, PopupPlacementFollowsTheBoardsShiftAndStaysOnTheScreen)
{
    // Popup client 200 x 151, outer 208 x 175 with the tool window's frame; screen 1024 x 768.
    struct Case {
        const char* what;
        int pl, pt;
        int left, top;
    } const cases[] = {
        {"inside", 30, 40, 50, 60},
        {"negative", -100, -30, 0, 0},
        {"past the right edge", 1000, 100, 1024 - 208, 120},
        {"ending at the right edge", 796, 100, 816, 120},
        {"past the bottom edge", 10, 700, 30, 768 - 175},
        {"ending at the bottom edge", 10, 573, 30, 593},
        {"past both", 1200, 900, 1024 - 208, 768 - 175},
    };
    for (const Case& c : cases) {
        // Each row needs a new window, because the popup and the recorded board position would
        // otherwise carry over from the row before.
        SetUp();
        TRadioPanel* panel = AddPanel(c.pl, c.pt, 200, 60, 40);
        TBoardHighlight* circle = AddCircle("&Place", 0);
        circle->SetRadioPanel(panel);
        // Must come before the board is moved: it records the position from which the shift is
        // measured.
        Prepare();
        board->SetBounds(120, 70, 300, 200); // moved by (20, 20) since its first preparation
        circle->Perform(CM_MOUSEENTER, 0, 0);
        ASSERT_NE(circle->Popup(), nullptr) << c.what;
        EXPECT_EQ(circle->Popup()->Width(), 208) << c.what;
        EXPECT_EQ(circle->Popup()->Height(), 175) << c.what;
        EXPECT_EQ(circle->Popup()->Left(), c.left) << c.what;
        EXPECT_EQ(circle->Popup()->Top(), c.top) << c.what;
        TearDown();
    }
}

TEST_F(HighlightWindow, PopupWithoutPanel)
{
    TBoardHighlight* circle = AddCircle("&Lonely", 0);
    Prepare();
    board->SetBounds(120, 70, 300, 200);
    circle->Perform(CM_MOUSEENTER, 0, 0);
    TPopupForm* popup = circle->Popup();
    ASSERT_NE(popup, nullptr);
    // Less the frame of 8 by 24, the client area is 186 x 117. The memo therefore starts at 117 -
    // 50 - 58 = 9, above the 50 pixels kept for the buttons and the status strip.
    EXPECT_EQ(popup->Width(), 194);
    EXPECT_EQ(popup->Height(), 141);
    EXPECT_EQ(popup->Left(), 120);
    EXPECT_EQ(popup->Top(), 70 + 200 + 38) << "38 pixels below the board";
    auto* memo = static_cast<TMemo*>(popup->FindComponent("StatusMemo"));
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->Height(), 58);
    EXPECT_EQ(memo->Lines().Count(), 0);
    EXPECT_EQ(memo->Top(), popup->ClientHeight() - 50 - 58);
    // With no option list to take the focus, it goes to the Done button.
    EXPECT_EQ(popup->ActiveControl(), popup->FindComponent("DoneButton"));
    EXPECT_EQ(popup->ControlCount(), 5);
}

TEST_F(HighlightWindow, SmallPopupIsEnlargedAndCannotShrinkBelowThat)
{
    // On its own this panel would need a client area of 100 x 81, or 108 x 105 with the frame,
    // which is under the least size of 194 x 122 in both directions.
    TRadioPanel* panel = AddPanel(30, 40, 100, 20, 10);
    TBoardHighlight* circle = AddCircle("&Tiny", 0);
    circle->SetRadioPanel(panel);
    Prepare();
    circle->Perform(CM_MOUSEENTER, 0, 0);
    TPopupForm* popup = circle->Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Width(), 194);
    EXPECT_EQ(popup->Height(), 122);
    popup->SetBounds(popup->Left(), popup->Top(), 150, 100);
    EXPECT_EQ(popup->Width(), 194);
    EXPECT_EQ(popup->Height(), 122);
    popup->SetBounds(popup->Left(), popup->Top(), 300, 200);
    EXPECT_EQ(popup->Width(), 300) << "it can be enlarged";
}

// The smallest size holds with the frame the window manager really draws: a frame thinner than
// the described one (4, 20, 4, 4) leaves the client area as it was and would take the outer size
// below it; a thicker one keeps the client area and raises the minimum with it.
TEST_F(HighlightWindow, SmallestPopupSizeHoldsWithTheRealFrame)
{
    // The expected size is the larger of 194 x 122 and the old client area plus the real frame. In
    // the first row 186 + 2 = 188 and 98 + 19 = 117 both fall short, so 194 x 122 holds; in the
    // last, 186 + 10 = 196 and 98 + 34 = 132 win. The 250 wide panel gives 250 + 2 = 252.
    struct Case {
        const char* what;
        int panelWidth, panelHeight;
        TFrameExtents frame;
        int width, height;
    } const cases[] = {
        {"openbox's thin tool frame, a narrow panel", 180, 20, {1, 18, 1, 1}, 194, 122},
        {"no side frame at all", 186, 20, {0, 24, 0, 0}, 194, 122},
        {"a wide panel keeps its client width", 250, 20, {1, 18, 1, 1}, 252, 122},
        {"a thicker frame grows the window", 180, 20, {5, 29, 5, 5}, 196, 132},
    };
    for (const Case& c : cases) {
        SetUp();
        TRadioPanel* panel = AddPanel(30, 40, c.panelWidth, c.panelHeight, 10);
        TBoardHighlight* circle = AddCircle("&Tiny", 0);
        circle->SetRadioPanel(panel);
        Prepare();
        circle->Perform(CM_MOUSEENTER, 0, 0);
        TPopupForm* popup = circle->Popup();
        ASSERT_NE(popup, nullptr) << c.what;
        // Taken under the described frame, before the real one is reported, as the floor for the
        // client area afterwards.
        const int clientW = popup->ClientWidth(), clientH = popup->ClientHeight();
        // Delivers by hand what would otherwise arrive from the window manager, so the result does
        // not depend on the desktop running the test.
        popup->FrameReported(c.frame, kDescribedMenuBarHeight);
        EXPECT_EQ(popup->Width(), c.width) << c.what;
        EXPECT_EQ(popup->Height(), c.height) << c.what;
        EXPECT_EQ(popup->ClientWidth(), c.width - c.frame.Width()) << c.what;
        EXPECT_GE(popup->ClientWidth(), clientW) << c.what << ": the client area never shrinks";
        EXPECT_GE(popup->ClientHeight(), clientH) << c.what;
        // The minimum must move along with the size, or the user could later shrink the window
        // below it.
        EXPECT_EQ(popup->Constraints().MinWidth, c.width) << c.what;
        EXPECT_EQ(popup->Constraints().MinHeight, c.height) << c.what;
        // The buttons and the status strip follow the client area to its edges.
        EXPECT_EQ(static_cast<TButton*>(popup->FindComponent("DoneButton"))->Left(), popup->ClientWidth() - 64) << c.what;
        popup->SetBounds(popup->Left(), popup->Top(), 100, 50);
        EXPECT_EQ(popup->Width(), c.width) << c.what << ": not shrunk below";
        TearDown();
    }
}

TEST_F(HighlightWindow, AWindowWithTheSameCaptionAndTagStopsThePopup)
{
    TForm stranger(nullptr);
    // No ampersand: the match is against the popup's caption, not the circle's raw title.
    stranger.SetCaption("Taken");
    // A popup is told apart by caption and kind together, with the kind held in the form's tag.
    stranger.SetTag(htSettings);
    TBoardHighlight* circle = AddCircle("&Taken", 0);
    TBoardHighlight* other = AddCircle("&Taken", 40, htOptions);
    Prepare();
    // Counted with the other window already open, so an unchanged number means no popup was built
    // and then left hidden.
    const int forms = Screen->FormCount();
    circle->Perform(CM_MOUSEENTER, 0, 0);
    EXPECT_TRUE(circle->Lit());
    EXPECT_EQ(circle->Popup(), nullptr);
    EXPECT_EQ(Screen->FormCount(), forms);
    other->Perform(CM_MOUSEENTER, 0, 0);
    EXPECT_NE(other->Popup(), nullptr) << "another tag does not match";
}

TEST_F(HighlightWindow, CloseHidesThePopupAndUnlightsTheGroup)
{
    TBoardHighlight* a = AddCircle("&Alpha", 0);
    TBoardHighlight* a2 = AddCircle("&Alpha", 40);
    Prepare();
    // Entering the second circle first makes it the popup's holder, so the calls on the first
    // circle below have to find the popup through the link.
    a2->Perform(CM_MOUSEENTER, 0, 0);
    TPopupForm* popup = a2->Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(a->Popup(), nullptr) << "one popup per group, owned by the circle entered first";
    // The click lands on the circle without the popup, yet the pin is set on the one that holds
    // it.
    a->Click();
    EXPECT_TRUE(a2->Pinned());
    // Arms closing on leave so that the check after Close can show the request is dropped and does
    // not survive into the next showing.
    popup->CloseWhenLeft();
    popup->Close(); // the close box
    EXPECT_FALSE(popup->Visible());
    EXPECT_FALSE(popup->ClosesOnLeave());
    EXPECT_FALSE(a->Lit());
    EXPECT_FALSE(a2->Lit());
    EXPECT_TRUE(a2->Pinned()) << "the pin stays until the popup is shown again";
    EXPECT_EQ(a2->Popup(), popup) << "hidden, not destroyed";
    // Entering the other circle shows the existing popup again instead of building a second one,
    // and this showing releases the pin.
    a->Perform(CM_MOUSEENTER, 0, 0);
    EXPECT_EQ(a2->Popup(), popup);
    EXPECT_TRUE(popup->Visible());
    EXPECT_FALSE(a2->Pinned());
}

// A stored MemoHeight at either end of the integer range is accepted; the popup's sizes stay within
// what a window takes instead of wrapping around.
TEST(HighlightPopup, MemoHeightAtTheEndsOfTheIntegerRange)
{
    // The layout reader creates objects from the class names in the text, so the controls and the
    // form class must be registered before it runs.
    RegisterSetupControls();
    RegisterFormClass("TMemoHeightForm", typeid(TForm));
    const struct {
        const char* stored;
        int memoHeight;
        // Zero marks the row in which the least outer height is expected instead. 60 + 2147483647
        // + 51 does not fit an int and is capped at 16777215; with the lowest value the sum is far
        // below zero and the popup gets its least height. The lowest int is written as a
        // subtraction because 2147483648 itself does not fit an int.
        int clientHeight;
    } cases[] = {{"2147483647", 2147483647, 16777215}, {"-2147483648", -2147483647 - 1, 0}};
    for (const auto& c : cases) {
        TestServices().Reset();
        TForm form(nullptr);
        // The circle names its panel before the panel appears in the text, so that reference can
        // be resolved only after the later object has been read. The stored number is spliced in
        // as text, which sends it through the reader's own parsing.
        ReadComponentLayout(&form, std::string(R"(object MemoHeightForm: TMemoHeightForm
  Width = 640
  Height = 480
  object Board: TBoardImage
    Width = 300
    Height = 200
    AutoSize = False
    object Circle: TBoardHighlight
      Width = 20
      Height = 20
      RadioPanel = Panel
      Title = '&Tall'
    end
  end
  object Panel: TRadioPanel
    Width = 200
    Height = 60
    MemoHeight = )") + c.stored + "\n  end\nend\n");
        auto* panel = dynamic_cast<TRadioPanel*>(form.FindComponent("Panel"));
        auto* circle = dynamic_cast<TBoardHighlight*>(form.FindComponent("Circle"));
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(circle, nullptr);
        EXPECT_EQ(panel->MemoHeight(), c.memoHeight) << "the stored value is kept as it is";
        // No separate preparation here: entering the circle is enough to build the popup.
        circle->Perform(CM_MOUSEENTER, 0, 0);
        TPopupForm* popup = circle->Popup();
        ASSERT_NE(popup, nullptr) << c.stored;
        // Height + MemoHeight + 51 within the range; below the least height, the least height.
        if (c.clientHeight > 0)
            EXPECT_EQ(popup->ClientHeight(), c.clientHeight);
        else
            EXPECT_EQ(popup->Height(), 122);
        auto* memo = dynamic_cast<TMemo*>(popup->FindComponent("StatusMemo"));
        ASSERT_NE(memo, nullptr);
        // The sum is formed in 64 bits so that an overflow in the test itself cannot hide or
        // imitate a wrong position. The memo has to end 50 pixels above the client area's bottom
        // at both extremes.
        EXPECT_EQ(int64_t{memo->Top()} + memo->Height(), int64_t{popup->ClientHeight()} - 50) << c.stored;
        EXPECT_TRUE(popup->Visible());
    }
}

} // namespace
