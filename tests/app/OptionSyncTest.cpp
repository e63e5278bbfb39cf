// Option lists and jumper drawings of the loaded main window keep each other in step, driven by
// clicks on the drawings, choices in the lists and the focus entering a panel.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/MainForm.h"
#include "platform/graphics/Bitmap.h"
#include "platform/controls/Button.h"

namespace {

// Each test starts from its own newly built form, so an item or jumper changed by one test cannot
// carry over into the next.
class OptionSync : public testing::Test {
protected:
    std::unique_ptr<TMainForm> Form = std::make_unique<TMainForm>(nullptr);

    // A press and release on the middle of a jumper drawing, through its panel's input.
    static void ClickOn(TControl* jumper)
    {
        TWinControl* panel = jumper->Parent();
        // Left and Top are relative to the panel, so the point is already in the coordinates its
        // input takes. A drawing 18 wide and 34 high is hit 9 to the right of and 17 below its
        // corner.
        const int x = jumper->Left() + jumper->Width() / 2, y = jumper->Top() + jumper->Height() / 2;
        panel->MouseDownAt(mbLeft, x, y);
        panel->MouseUpAt(mbLeft, x, y);
    }
    // Two characters, the output jumper first and the input jumper second, with '-' for an open
    // one: "O-" is output closed, input open. The tables below rely on this order when they read
    // index 0 and 1.
    std::string Termination() const
    {
        return std::string(Form->LDOutJumper->Closed() ? "O" : "-") + (Form->LDInJumper->Closed() ? "I" : "-");
    }
};

TEST_F(OptionSync, LoadedPanelsStartHiddenWithNoItemAndMatchingDrawings)
{
    EXPECT_FALSE(Form->ClockPanel->Visible());
    EXPECT_FALSE(Form->TerminPanel->Visible());
    // No item is selected although the drawings already look as item 0 would set them, so -1 is
    // what tells an untouched list from one set to its first item.
    EXPECT_EQ(Form->ClockBox->ItemIndex(), -1);
    EXPECT_EQ(Form->ClockBox->Text(), "");
    EXPECT_EQ(Form->LDBox->ItemIndex(), -1);
    EXPECT_EQ(Form->LDBox->Text(), "");
    EXPECT_EQ(Form->ClockJumper->JumperState(), jsLeft);
    EXPECT_TRUE(Form->ClockJumper->AllowOpen());
    EXPECT_EQ(Termination(), "--");
}

TEST_F(OptionSync, LoadedPortraitJumpersKeepTheirSizeWhenPainted)
{
    TBitmap surface;
    // Painting twice matters because a jumper may be turned over during a paint. A turn repeated
    // on the second pass would swap the sides, giving 34 x 18 instead of 18 x 34.
    for (int i = 0; i < 2; ++i) {
        Form->ClockPanel->PaintTo(surface);
        Form->TerminPanel->PaintTo(surface);
    }
    for (TControl* j : std::initializer_list<TControl*>{Form->LDOutJumper, Form->LDInJumper}) {
        EXPECT_EQ(j->Width(), 18);
        EXPECT_EQ(j->Height(), 34);
    }
    EXPECT_EQ(Form->ClockJumper->Width(), 18);
    EXPECT_EQ(Form->ClockJumper->Height(), 43);
}

TEST_F(OptionSync, ChoosingAClockItemSetsTheJumper)
{
    Form->ClockBox->UserSelected(1);
    EXPECT_EQ(Form->ClockJumper->JumperState(), jsRight);
    Form->ClockBox->UserSelected(0);
    EXPECT_EQ(Form->ClockJumper->JumperState(), jsLeft);
    // Choosing the selected item again changes nothing and asks for no repaint.
    const int before = Form->ClockJumper->RepaintRequests();
    Form->ClockBox->UserSelected(0);
    EXPECT_EQ(Form->ClockJumper->JumperState(), jsLeft);
    EXPECT_EQ(Form->ClockJumper->RepaintRequests(), before);
}

TEST_F(OptionSync, TypedTextThatIsNoItemSetsTheClockToX8)
{
    Form->ClockBox->UserSelected(0);
    // "X" matches no item, so the index drops to -1. The drawing then goes right as it does for
    // item 1; starting from item 0 makes that move visible.
    Form->ClockBox->UserEdited("X");
    EXPECT_EQ(Form->ClockBox->ItemIndex(), -1);
    EXPECT_EQ(Form->ClockJumper->JumperState(), jsRight);
}

TEST_F(OptionSync, ThreeClicksOnTheClockJumperFromLeft)
{
    int changes = 0;
    auto handler = Form->ClockBox->OnChange;
    // The wrapper counts and then passes the call on, so the form's own handler still does its
    // work. It holds references to both locals and may be called only while this test body runs.
    Form->ClockBox->OnChange = [&](TObject* sender) {
        ++changes;
        handler(sender);
    };
    ClickOn(Form->ClockJumper);
    EXPECT_EQ(Form->ClockJumper->JumperState(), jsRight);
    EXPECT_EQ(Form->ClockBox->ItemIndex(), 1);
    EXPECT_EQ(Form->ClockBox->Text(), "X8");
    ClickOn(Form->ClockJumper);
    EXPECT_EQ(Form->ClockJumper->JumperState(), jsOpen);
    // The open state shares the text "X1" with jsLeft, so the list alone cannot tell these two
    // states apart; the jumper's state has to be checked as well.
    EXPECT_EQ(Form->ClockBox->Text(), "X1");
    ClickOn(Form->ClockJumper);
    EXPECT_EQ(Form->ClockJumper->JumperState(), jsLeft);
    EXPECT_EQ(Form->ClockBox->Text(), "X1");
    EXPECT_EQ(changes, 0); // selecting from code raises no change
}

struct TTermForward {
    int Item;
    const char* Jumpers;
};

// Listed by the item and the jumpers it closes ("item1_O-"), the same in every listing.
void PrintTo(const TTermForward& c, std::ostream* os)
{
    *os << "item" << c.Item << " sets " << c.Jumpers;
}

// Every table row runs as a test of its own, with a new form.
class TerminationForward : public OptionSync, public testing::WithParamInterface<TTermForward> {};

TEST_P(TerminationForward, ChoosingAnItemSetsBothJumpers)
{
    // Start from the opposite of what the item asks, so every jumper has to move or stay.
    Form->LDOutJumper->SetClosed(GetParam().Jumpers[0] == '-');
    // For item 1, "O-", the output jumper starts open and the input jumper closed, so both must
    // change before the result matches.
    Form->LDInJumper->SetClosed(GetParam().Jumpers[1] == '-');
    Form->LDBox->UserSelected(GetParam().Item);
    EXPECT_EQ(Termination(), GetParam().Jumpers);
}

// The four rows cover every combination of the two jumpers. The item number works as a sum: 1 for
// the output jumper closed plus 2 for the input jumper closed, so "OI" is item 3.
INSTANTIATE_TEST_SUITE_P(Table, TerminationForward,
                         testing::Values(TTermForward{0, "--"}, TTermForward{1, "O-"}, TTermForward{2, "-I"},
                                         TTermForward{3, "OI"}),
                         [](const testing::TestParamInfo<TTermForward>& info) {
                             return "Item" + std::to_string(info.param.Item);
                         });

// Unlike the clock list, text that is no item leaves the drawings alone. The output jumper is
// closed first so that a reset to "--" would show.
TEST_F(OptionSync, TerminationChangeWithNoItemLeavesTheJumpers)
{
    Form->LDOutJumper->SetClosed(true);
    Form->LDBox->UserEdited("Terminate");
    EXPECT_EQ(Form->LDBox->ItemIndex(), -1);
    EXPECT_EQ(Termination(), "O-");
}

// One click on a starting state: Before and After are written as Termination() returns them,
// ClickIn picks the input jumper over the output jumper, and Item is the list index expected
// afterwards.
struct TTermBackward {
    const char* Before;
    bool ClickIn;
    const char* After;
    int Item;
};

// GoogleTest finds this overload through the namespace of its argument, so it has to stay in the
// same namespace as the struct.
void PrintTo(const TTermBackward& c, std::ostream* os)
{
    *os << c.Before << (c.ClickIn ? " click In" : " click Out") << " gives " << c.After;
}

// "OI" as "OutIn", "--" as "None": names of letters and digits, as the test names need.
std::string JumperWord(const char* jumpers)
{
    std::string word = std::string(jumpers[0] == 'O' ? "Out" : "") + (jumpers[1] == 'I' ? "In" : "");
    return word.empty() ? "None" : word;
}

class TerminationBackward : public OptionSync, public testing::WithParamInterface<TTermBackward> {};

// A click flips one jumper, and the item follows from the state of both. From "OI" a click on the
// output jumper leaves "-I", which selects item 2.
TEST_P(TerminationBackward, ClickingAJumperSelectsTheMatchingItem)
{
    const TTermBackward& c = GetParam();
    Form->LDOutJumper->SetClosed(c.Before[0] == 'O');
    Form->LDInJumper->SetClosed(c.Before[1] == 'I');
    ClickOn(c.ClickIn ? Form->LDInJumper : Form->LDOutJumper);
    EXPECT_EQ(Termination(), c.After);
    EXPECT_EQ(Form->LDBox->ItemIndex(), c.Item);
}

INSTANTIATE_TEST_SUITE_P(Table, TerminationBackward,
                         testing::Values(TTermBackward{"--", false, "O-", 1}, TTermBackward{"--", true, "-I", 2},
                                         TTermBackward{"O-", true, "OI", 3}, TTermBackward{"OI", false, "-I", 2},
                                         TTermBackward{"OI", true, "O-", 1}, TTermBackward{"-I", true, "--", 0},
                                         TTermBackward{"O-", false, "--", 0}),
                         [](const testing::TestParamInfo<TTermBackward>& info) {
                             // Starting state and clicked jumper together differ in every row,
                             // which keeps the test names unique, as GoogleTest requires: "OI"
                             // with a click on the output jumper becomes "OutInClickOut".
                             return JumperWord(info.param.Before) + (info.param.ClickIn ? "ClickIn" : "ClickOut");
                         });

TEST_F(OptionSync, FromTerminateBothClickingOutThenInOpensBoth)
{
    Form->LDBox->UserSelected(3);
    EXPECT_EQ(Termination(), "OI");
    // The second click builds on what the first one left, so the item goes from 3 to 2 to 0 on one
    // form.
    ClickOn(Form->LDOutJumper);
    EXPECT_EQ(Termination(), "-I");
    EXPECT_EQ(Form->LDBox->Text(), "Terminate Rx");
    ClickOn(Form->LDInJumper);
    EXPECT_EQ(Termination(), "--");
    EXPECT_EQ(Form->LDBox->Text(), "Terminate Neither");
}

TEST_F(OptionSync, InputJumperClickGoesThroughTheOutputJumpersHandler)
{
    TObject* sender = nullptr;
    // This replaces the form's handler without calling it. The input jumper still closes below, so
    // its closing does not depend on that handler.
    Form->LDOutJumper->OnClick = [&](TObject* s) { sender = s; };
    ClickOn(Form->LDInJumper);
    EXPECT_EQ(sender, Form->LDOutJumper);
    EXPECT_TRUE(Form->LDInJumper->Closed());
}

// The panels are shown in a window of their own with other controls, as a popup does.
class PanelFocus : public OptionSync {
protected:
    void SetUp() override
    {
        Host = new TForm(nullptr);
        Button = new TButton(Host);
        Button->SetParent(Host);
        Button->SetTop(150);
        for (TRadioPanel* panel : {Form->ClockPanel, Form->TerminPanel}) {
            panel->SetParent(Host);
            panel->Show();
        }
        Host->ShowForm();
        // Focus starts on a control outside both panels, so the first focus a test moves into a
        // panel counts as entering it.
        Host->FocusControl(Button);
        ASSERT_EQ(Host->ActiveControl(), Button);
    }
    void TearDown() override
    {
        // The panels go back to the form before Host is deleted, so that no panel is inside Host
        // when it is destroyed. The form itself lives until after TearDown.
        for (TRadioPanel* panel : {Form->ClockPanel, Form->TerminPanel})
            panel->SetParent(Form.get());
        // Button was created with Host as its owner and gets no delete of its own.
        delete Host;
    }
    TForm* Host = nullptr;
    TButton* Button = nullptr;
};

TEST_F(PanelFocus, EnteringTheClockPanelSelectsX1AndLeavesTheDrawing)
{
    Form->ClockBox->UserSelected(1);
    ASSERT_EQ(Form->ClockJumper->JumperState(), jsRight);
    // Focusing the list counts as entering the panel around it. Entry selects item 0 without the
    // change that moves the jumper, so list and drawing disagree here: "X1" beside jsRight.
    Host->FocusControl(Form->ClockBox);
    EXPECT_EQ(Form->ClockBox->Text(), "X1");
    EXPECT_EQ(Form->ClockJumper->JumperState(), jsRight);
    // Choosing "X8" while inside the panel; moving within it does not enter it again.
    Form->ClockBox->UserSelected(1);
    Host->FocusControl(Form->ClockPanel);
    EXPECT_EQ(Form->ClockBox->Text(), "X8");
    // Out to the buttons and back.
    Host->FocusControl(Button);
    Host->FocusControl(Form->ClockBox);
    EXPECT_EQ(Form->ClockBox->Text(), "X1");
    EXPECT_EQ(Form->ClockJumper->JumperState(), jsRight);
    // Choosing "X1" now sets the drawing again.
    Form->ClockBox->UserSelected(0);
    // The list already stood at item 0, yet choosing it as the user still reaches the jumper.
    EXPECT_EQ(Form->ClockJumper->JumperState(), jsLeft);
}

TEST_F(PanelFocus, EnteringTheTerminationPanelSelectsNeitherAndLeavesTheDrawings)
{
    Form->LDBox->UserSelected(3);
    Host->FocusControl(Form->TerminPanel);
    EXPECT_EQ(Form->LDBox->Text(), "Terminate Neither");
    // Item 3 closed both jumpers, and entry resets only the list, so "Terminate Neither" stands
    // beside two closed drawings.
    EXPECT_EQ(Termination(), "OI");
    // From one panel into the other enters the other.
    Form->ClockBox->UserSelected(1);
    // Item 1 was chosen while the focus was in the other panel, so the return to 0 can only come
    // from this entry.
    Host->FocusControl(Form->ClockBox);
    EXPECT_EQ(Form->ClockBox->ItemIndex(), 0);
    Form->LDBox->UserSelected(2);
    Host->FocusControl(Form->LDBox);
    EXPECT_EQ(Form->LDBox->ItemIndex(), 0);
}

TEST_F(PanelFocus, FirstFocusShowsItemZeroInEachList)
{
    // Here the panel itself takes the focus and further down a list inside its panel does; both
    // ways count as entering.
    Host->FocusControl(Form->ClockPanel);
    EXPECT_EQ(Form->ClockBox->Text(), "X1");
    EXPECT_EQ(Form->ClockJumper->JumperState(), jsLeft); // already matches item 0
    Host->FocusControl(Form->LDBox);
    EXPECT_EQ(Form->LDBox->Text(), "Terminate Neither");
    EXPECT_EQ(Termination(), "--");
}

} // namespace
