// The main window made from its stored layout: the rules its circles, panels and handlers follow,
// broken layouts as clear errors, and the window itself shown offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "app/Identity.h"
#include "app/MainForm.h"
#include "platform/forms/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/graphics/JPEGImage.h"
#include "platform/graphics/Picture.h"
#include "platform/layout/LayoutParser.h"
#include "platform/layout/LayoutTree.h"
#include "platform/layout/PreparedLayout.h"
#include "platform/testing/TestServices.h"

namespace {

class MainFormTest : public testing::Test {
protected:
    void SetUp() override { TestServices().Reset(); }
};

bool Overlap(const TRect& a, const TRect& b)
{
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

std::string Describe(const TRect& r)
{
    return "(" + std::to_string(r.Left) + ", " + std::to_string(r.Top) + ")-(" + std::to_string(r.Right) + ", "
           + std::to_string(r.Bottom) + ")";
}

// The circles' rules: each lies on the photograph as drawn at 1:1, none covers another (a point of the
// photograph belongs to one circle at most), and each has a panel of the window that is shown only in
// its popup.
TEST_F(MainFormTest, CirclesLieApartOnThePhotographEachWithAHiddenPanel)
{
    auto form = std::make_unique<TMainForm>(nullptr);
    TBoardImage* board = form->BoardImage1;
    ASSERT_NE(board->Picture()->Graphic(), nullptr);
    EXPECT_EQ(board->Picture()->Width(), board->Width()) << "the photograph is drawn pixel for pixel";
    EXPECT_EQ(board->Picture()->Height(), board->Height());
    const TRect photograph = Rect(0, 0, board->Width(), board->Height());

    std::vector<TBoardHighlight*> circles;
    for (TControl* child : board->ControlList())
        if (auto* circle = dynamic_cast<TBoardHighlight*>(child))
            circles.push_back(circle);
    ASSERT_GE(circles.size(), 2u);
    EXPECT_NE(std::find(circles.begin(), circles.end(), board->First()), circles.end())
        << "the guided tour starts at a circle of the photograph";
    for (size_t i = 0; i < circles.size(); ++i) {
        TBoardHighlight* circle = circles[i];
        const TRect r = circle->BoundsRect();
        EXPECT_TRUE(r.Left >= 0 && r.Top >= 0 && r.Right <= photograph.Right && r.Bottom <= photograph.Bottom)
            << circle->Name() << " at " << Describe(r) << " leaves the photograph";
        for (size_t j = i + 1; j < circles.size(); ++j)
            EXPECT_FALSE(Overlap(r, circles[j]->BoundsRect())) << circle->Name() << " covers " << circles[j]->Name();
        TRadioPanel* panel = circle->RadioPanel();
        ASSERT_NE(panel, nullptr) << circle->Name() << " has no panel for its popup";
        EXPECT_EQ(panel->Owner(), form.get()) << circle->Name();
        EXPECT_FALSE(panel->Visible()) << panel->Name() << " shows on the main window, not only in its popup";
    }
}

// The panels' rules: everything a panel holds lies inside it apart from the rest, each jumper is named
// by a label centred above or below it, and each panel has an option list that has options.
TEST_F(MainFormTest, EachPanelHoldsItsJumpersLabelledAndItsOptionListApart)
{
    auto form = std::make_unique<TMainForm>(nullptr);
    std::vector<TRadioPanel*> panels;
    for (TControl* child : form->BoardImage1->ControlList())
        if (auto* circle = dynamic_cast<TBoardHighlight*>(child); circle && circle->RadioPanel()
            && std::find(panels.begin(), panels.end(), circle->RadioPanel()) == panels.end())
            panels.push_back(circle->RadioPanel());
    ASSERT_GE(panels.size(), 2u);
    for (TRadioPanel* panel : panels) {
        const std::vector<TControl*>& parts = panel->ControlList();
        int jumpers = 0, lists = 0;
        for (size_t i = 0; i < parts.size(); ++i) {
            const TRect r = parts[i]->BoundsRect();
            EXPECT_TRUE(r.Left >= 0 && r.Top >= 0 && r.Right <= panel->Width() && r.Bottom <= panel->Height())
                << parts[i]->Name() << " at " << Describe(r) << " leaves " << panel->Name();
            for (size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(Overlap(r, parts[j]->BoundsRect())) << parts[i]->Name() << " covers " << parts[j]->Name();
            if (auto* list = dynamic_cast<TComboBox*>(parts[i])) {
                ++lists;
                EXPECT_GE(list->Items().Count(), 2) << list->Name() << ": a setting has options to choose from";
            }
            auto* jumper = dynamic_cast<TJumperBase*>(parts[i]);
            if (jumper == nullptr)
                continue;
            ++jumpers;
            const int centre = (r.Left + r.Right) / 2;
            const auto namesIt = [&](TControl* c) {
                const TRect l = c->BoundsRect();
                const bool centred = l.Left <= centre && centre <= l.Right;
                const bool beside = (l.Bottom <= r.Top && r.Top - l.Bottom <= 6) || (l.Top >= r.Bottom && l.Top - r.Bottom <= 6);
                return dynamic_cast<TLabel*>(c) != nullptr && centred && beside;
            };
            EXPECT_EQ(std::count_if(parts.begin(), parts.end(), namesIt), 1) << jumper->Name() << " has no label of its own";
        }
        EXPECT_GE(jumpers, 1) << panel->Name();
        EXPECT_EQ(lists, 1) << panel->Name();
    }
}

// Every command of the menu bar, every jumper and every option list has its handler bound from the
// layout; the window's first activation too.
TEST_F(MainFormTest, EveryCommandJumperAndOptionListHasAHandler)
{
    auto form = std::make_unique<TMainForm>(nullptr);
    EXPECT_TRUE(form->OnActivate);
    std::vector<TMenuItem*> open = {form->MainMenu1->Items()};
    int commands = 0;
    while (!open.empty()) {
        TMenuItem* item = open.back();
        open.pop_back();
        for (int i = 0; i < item->Count(); ++i) {
            TMenuItem* sub = item->Items(i);
            if (sub->Count() > 0) {
                open.push_back(sub);
            } else if (sub->Caption() != "-") {
                ++commands;
                EXPECT_TRUE(sub->OnClick) << "the menu command " << sub->Caption() << " does nothing";
            }
        }
    }
    EXPECT_GE(commands, 5) << "File's print, export and exit, Help's two windows and About";
    for (int i = 0; i < form->ComponentCount(); ++i) {
        TComponent* c = form->Components(i);
        if (auto* jumper = dynamic_cast<TJumperBase*>(c)) {
            EXPECT_TRUE(jumper->OnClick) << jumper->Name() << " does not answer a click";
        }
        if (auto* list = dynamic_cast<TComboBox*>(c)) {
            EXPECT_TRUE(list->OnChange) << list->Name() << " moves no jumper";
        }
    }
}

// The support number is a fictional one (the 555-01xx range) until the maker names a real one.
TEST_F(MainFormTest, TheSupportNumberIsFictional)
{
    auto form = std::make_unique<TMainForm>(nullptr);
    const std::string callHow = form->SetSup->CallHow();
    const std::string prefix = "(555) 555-01";
    const size_t at = callHow.find(prefix);
    ASSERT_NE(at, std::string::npos) << callHow;
    ASSERT_EQ(callHow.size(), at + prefix.size() + 2) << callHow;
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(callHow[at + prefix.size()])));
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(callHow[at + prefix.size() + 1])));
}

// A small valid layout that each case breaks in one place.
std::string Layout(const std::string& boardExtra, const std::string& tail = "")
{
    return "object MainForm: TMainForm\n"   // 1
           "  Caption = 'Setup'\n"          // 2
           "  object BoardImage1: TBoardImage\n" // 3
           "    Left = 1\n"                 // 4
           + boardExtra +                   // 5...
           "  end\n" + tail + "end\n";
}

// A layout that must fail to load, at `line`, with a problem that contains `problem`.
struct BrokenLayout {
    std::string text;
    int line;
    const char* problem;
};

// Loading must end in the layout's own error at the case's line, never in another exception.
void ExpectLayoutError(const BrokenLayout& c)
{
    try {
        TMainForm form(nullptr, c.text);
        ADD_FAILURE() << "no error for:\n" << c.text;
    } catch (const ELayoutError& e) {
        EXPECT_EQ(e.Line, c.line) << e.what();
        EXPECT_NE(e.Problem.find(c.problem), std::string::npos) << e.what();
    } catch (const std::exception& e) {
        ADD_FAILURE() << "not a layout error: " << e.what() << "\nfor:\n" << c.text;
    }
}

TEST_F(MainFormTest, BrokenLayoutsFailWithTheLineAndTheProblem)
{
    const BrokenLayout cases[] = {
        {Layout("    object X: TNoSuchClass\n    end\n"), 5, "unknown class 'TNoSuchClass'"},
        {Layout("    Colour = clRed\n"), 5, "has no property 'Colour'"},
        {Layout("    Left = 'wide'\n"), 5, "property Left"},
        {Layout("    Stretch = Maybe\n"), 5, "property Stretch"},
        {Layout("    First = NoSuchCircle\n"), 5, "NoSuchCircle"},
        {Layout("    Picture.Data = {0A54"
                "4A504547496D616765" "04000000" "FFD8FFE0}\n"),
         5, "the picture cannot be read"},
        {Layout("    Picture.Data = {0A544A504547496D61676505000000FFD8}\n"), 5, "picture data says 5 bytes"},
        {"object MainForm: TMainForm\n  object BoardImage1: TBoardImage\n", 3, "'object BoardImage1' from line 2 has no 'end'"},
        {"object MainForm: TOtherForm\nend\n", 1, "not 'TMainForm'"},
        {Layout("", "  OnActivate = NoSuchHandler\n"), 6, "NoSuchHandler"},
    };
    for (const BrokenLayout& c : cases)
        ExpectLayoutError(c);
}

// Numbers no property can hold, for each kind of numeric property: the layout's own error at the
// value's line, never an exception of the number conversion.
TEST_F(MainFormTest, NumbersOutOfRangeAreLayoutErrorsForEveryNumericKind)
{
    const std::string tinyDecimal = "0." + std::string(400, '0') + "1";
    const std::string hugeDecimal = "1" + std::string(30, '0') + ".5";
    const std::string supporter = "  object SetSup: TSetupSupporter\n    Channels = ";
    const BrokenLayout cases[] = {
        // Whole numbers (position and size).
        {Layout("    Left = 1e-400\n"), 5, "malformed number"},
        {Layout("    Left = " + tinyDecimal + "\n"), 5, "decimal number is out of range"},
        {Layout("    Left = " + hugeDecimal + "\n"), 5, "number is too large"},
        {Layout("    Width = 99999999999999999999\n"), 5, "number is too large"},
        {Layout("    Height = $FFFFFFFFFFFFFFFFFF\n"), 5, "number is too large"},
        {Layout("    Top = 2147483648\n"), 5, "property Top: 2147483648 is out of range"},
        {Layout("    Left = -2147483649\n"), 5, "property Left: -2147483649 is out of range"},
        {Layout("    Left = 1.5\n"), 5, "property Left expects a whole number"},
        // Tags, font heights, form sizes.
        {Layout("    Tag = 9223372036854775807\n"), 5, "number is too large"},
        {Layout("    Tag = -4294967296\n"), 5, "property Tag: -4294967296 is out of range"},
        {Layout("", "  Font.Height = -" + tinyDecimal + "\n"), 6, "decimal number is out of range"},
        {Layout("", "  Font.Height = $100000000\n"), 6, "property Font.Height: 4294967296 is out of range"},
        {Layout("", "  ClientWidth = 3000000000\n"), 6, "is out of range"},
        // Colours: 32 bits, signed or unsigned.
        {Layout("    Color = $100000000\n"), 5, "property Color: 4294967296 is out of range"},
        {Layout("", "  Font.Color = -2147483649\n"), 6, "property Font.Color: -2147483649 is out of range"},
        {Layout("    Color = " + tinyDecimal + "\n"), 5, "decimal number is out of range"},
        // The supporter's small counts.
        {Layout("", supporter + "256\n  end\n"), 7, "takes 0 to 255"},
        {Layout("", supporter + "-1\n  end\n"), 7, "takes 0 to 255"},
        {Layout("", supporter + "4294967296\n  end\n"), 7, "is out of range"},
        {Layout("", supporter + hugeDecimal + "\n  end\n"), 7, "number is too large"},
        // Character codes in strings.
        {Layout("", "  Caption = #1114112\n"), 6, "character code is out of range"},
        {Layout("", "  Caption = #99999999999999999999\n"), 6, "character code is out of range"},
    };
    for (const BrokenLayout& c : cases)
        ExpectLayoutError(c);
    // Values at the edges still load.
    std::string text = MainFormLayout();
    const auto insertAfter = [&text](const std::string& line, const std::string& added) {
        const size_t at = text.find(line);
        ASSERT_NE(at, std::string::npos) << line;
        text.insert(at + line.size(), added);
    };
    insertAfter("object BoardImage1: TBoardImage\n", "    Color = $FFFFFFFF\n    Tag = 2147483647\n");
    insertAfter("  Font.Height = -11\n", "  Font.Color = -2147483648\n");
    TMainForm edges(nullptr, text);
    EXPECT_EQ(edges.BoardImage1->Color(), static_cast<TColor>(0xFFFFFFFFu));
    EXPECT_EQ(edges.BoardImage1->Tag(), 2147483647);
    EXPECT_EQ(edges.Font().Color, static_cast<TColor>(0x80000000u));
}

// The program reads its layout ahead on a second thread: the same window, and a broken picture still
// fails at its own line.
TEST_F(MainFormTest, ALayoutReadAheadLoadsLikeItsText)
{
    std::unique_ptr<TPreparedLayout> prepared = PrepareLayout(MainFormLayout());
    TMainForm form(nullptr, *prepared);
    EXPECT_EQ(form.BoardImage1->Picture()->Width(), 600);
    EXPECT_EQ(form.TermHighlightD2->RadioPanel(), form.TerminPanel);
    EXPECT_TRUE(prepared->Graphics.empty()) << "the decoded photograph was taken over, not copied";

    std::unique_ptr<TPreparedLayout> broken =
        PrepareLayout(Layout("    Picture.Data = {0A544A504547496D61676504000000FFD8FFE0}\n"));
    try {
        TMainForm failing(nullptr, *broken);
        ADD_FAILURE() << "a broken picture was accepted";
    } catch (const ELayoutError& e) {
        EXPECT_EQ(e.Line, 5);
        EXPECT_NE(e.Problem.find("the picture cannot be read"), std::string::npos) << e.what();
    }
}

TEST_F(MainFormTest, OpensMaximisedOnTheWorkAreaWithThePhotographCentred)
{
    auto form = std::make_unique<TMainForm>(nullptr);
    form->OnActivate = nullptr; // the supporter's windows are tested on their own
    form->ShowForm();
    QApplication::processEvents();
    EXPECT_EQ(form->BoundsRect(), Rect(0, 0, 1024, 738));
    // The board image centres itself by the window's outer size before its first paint.
    TBitmap surface;
    form->BoardImage1->PaintTo(surface);
    EXPECT_EQ(form->BoardImage1->Left(), (1024 - 600) / 2);
    EXPECT_EQ(form->BoardImage1->Top(), (738 - 451) / 2);
    EXPECT_EQ(form->BoardImage1->DesignLeft(), 166);
    EXPECT_EQ(form->BoardImage1->DesignTop(), 130);
    // The photograph is drawn at 1:1: a pixel of the surface is the JPEG's own pixel.
    const auto* jpeg = dynamic_cast<const TJPEGImage*>(form->BoardImage1->Picture()->Graphic());
    ASSERT_NE(jpeg, nullptr);
    EXPECT_EQ(surface.ScanLine(300)[100] & 0xFFFFFF, jpeg->Bitmap().ScanLine(300)[100] & 0xFFFFFF);
    EXPECT_FALSE(form->ClockPanel->Visible());
}

TEST_F(MainFormTest, ExitEndsTheMessageLoopWithStatusZero)
{
    auto form = std::make_unique<TMainForm>(Application);
    ASSERT_EQ(Application->MainForm(), form.get()) << "the first window created is the main window";
    form->OnActivate = nullptr;
    QTimer::singleShot(0, [&] { form->Exit2->Click(); });
    EXPECT_EQ(Application->Run(), 0);
    EXPECT_TRUE(Application->Terminated());
}

} // namespace

namespace {

// The keys and the About box that desktop users expect: F1 for help, Ctrl+Q for File > Exit, shown
// in the menus, and Help > About naming the program, its version, licence and maker.
TEST_F(MainFormTest, DesktopKeysAndTheAboutBox)
{
    auto form = std::make_unique<TMainForm>(nullptr);
    EXPECT_EQ(form->Howtousethisprogram1->ShortCut(), "F1");
    EXPECT_EQ(form->Exit2->ShortCut(), "Ctrl+Q");
    ASSERT_NE(form->About1, nullptr);
    EXPECT_EQ(form->About1->Parent(), form->Help1);
    EXPECT_EQ(form->Help1->IndexOf(form->About1), form->Help1->Count() - 1) << "last in the Help menu";
    EXPECT_EQ(form->File1->Count(), 4) << "File holds the sheet's two commands, a separator and Exit";
    form->About1->Click();
    ASSERT_EQ(TestServices().MessageBoxes.Calls.size(), 1u);
    const std::string& text = TestServices().MessageBoxes.Calls[0].Text;
    for (const char* word : {ProgramIdentity::DisplayName, ProgramIdentity::Version, "MIT", "KORVEL", "VELUM-4"})
        EXPECT_NE(text.find(word), std::string::npos) << word << " in: " << text;
    EXPECT_EQ(TestServices().MessageBoxes.Calls[0].Caption, std::string("About ") + ProgramIdentity::DisplayName);
}

} // namespace
