// The main window made from its stored layout: every component with its stored values, broken
// layouts as clear errors, and the window itself shown offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <memory>
#include <cctype>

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

struct ComponentRow {
    const char* Name;
    const char* Parent; // "" for the window itself or non-visual components
    int Left, Top, Width, Height;
};

TEST_F(MainFormTest, LoadsAll27ComponentsWithTheirStoredPlaces)
{
    auto form = std::make_unique<TMainForm>(nullptr);
    const ComponentRow controls[] = {
        {"BoardImage1", "MainForm", 166, 130, 600, 451},
        {"ClockPanel", "MainForm", 525, 342, 188, 75},
        {"ClockJumper", "ClockPanel", 139, 7, 18, 43},
        {"Label14", "ClockPanel", 133, 54, 29, 13},
        {"ClockBox", "ClockPanel", 15, 20, 96, 21},
        {"TerminPanel", "MainForm", 29, 134, 222, 72},
        {"LDOutJumper", "TerminPanel", 20, 22, 18, 34},
        {"LDInJumper", "TerminPanel", 186, 23, 18, 34},
        {"Label17", "TerminPanel", 15, 8, 27, 13},
        {"Label18", "TerminPanel", 184, 8, 22, 13},
        {"LDBox", "TerminPanel", 57, 24, 112, 21},
    };
    for (const ComponentRow& row : controls) {
        auto* c = dynamic_cast<TControl*>(form->FindComponent(row.Name));
        ASSERT_NE(c, nullptr) << row.Name;
        EXPECT_EQ(c->Parent() ? c->Parent()->Name() : "", row.Parent) << row.Name;
        if (dynamic_cast<TLabel*>(c) != nullptr) {
            // Labels size themselves to their caption in this machine's font once loaded.
            EXPECT_EQ(c->Left(), row.Left) << row.Name;
            EXPECT_EQ(c->Top(), row.Top) << row.Name;
            EXPECT_NEAR(c->Width(), row.Width, 8) << row.Name;
        } else {
            EXPECT_EQ(c->BoundsRect(), Bounds(row.Left, row.Top, row.Width, row.Height)) << row.Name;
        }
    }
    // The circles in their stored places on the photograph, as the layout says.
    const TLayoutObject stored = ParseLayout(MainFormLayout());
    for (const TLayoutObject* circle : LayoutObjectsOfClass(stored, "TBoardHighlight")) {
        auto* c = dynamic_cast<TBoardHighlight*>(form->FindComponent(circle->Name));
        ASSERT_NE(c, nullptr) << circle->Name;
        EXPECT_EQ(c->Parent(), form->BoardImage1) << circle->Name;
        EXPECT_EQ(c->BoundsRect(), Bounds(int(LayoutInteger(*circle, "Left")), int(LayoutInteger(*circle, "Top")),
                                          int(LayoutInteger(*circle, "Width")), int(LayoutInteger(*circle, "Height"))))
            << circle->Name;
    }
    // Child-list order is layout order, which the circles and the supporter walk.
    const auto& boardChildren = form->BoardImage1->ControlList();
    ASSERT_EQ(boardChildren.size(), 9u);
    EXPECT_EQ(boardChildren.front(), form->ClockHighlight);
    EXPECT_EQ(boardChildren.back(), form->TermHighlightD2);

    EXPECT_EQ(form->Caption(), "Setup");
    // The window colour: white on a classic desktop, the desktop's own on a dark one.
    EXPECT_EQ(form->Color(), clWindow);
    EXPECT_EQ(ColorToRGB(form->Color()), clWhite);
    EXPECT_EQ(form->Align(), alClient);
    EXPECT_EQ(form->WindowState(), wsMaximized);
    EXPECT_EQ(form->Menu(), form->MainMenu1);
    EXPECT_EQ(form->Font().Name, "MS Sans Serif");
    EXPECT_EQ(form->Font().Height, -11);
    EXPECT_EQ(form->Label14->Font().Name, "MS Sans Serif") << "components inherit the window's font";

    EXPECT_EQ(form->BoardImage1->First(), form->ClockHighlight);
    EXPECT_EQ(form->BoardImage1->Menu(), form->MainMenu1);
    EXPECT_EQ(form->BoardImage1->Picture()->Width(), 600);
    EXPECT_EQ(form->BoardImage1->Picture()->Height(), 451);
    EXPECT_TRUE(form->BoardImage1->Stretch());
    EXPECT_FALSE(form->BoardImage1->AutoSize());

    EXPECT_EQ(form->ClockHighlight->Title(), "&Baud Multiplier");
    EXPECT_EQ(form->ClockHighlight->RadioPanel(), form->ClockPanel);
    for (TBoardHighlight* h : {form->TermHighlightA1, form->TermHighlightB2, form->TermHighlightD2}) {
        EXPECT_EQ(h->Title(), "&Port Termination");
        EXPECT_EQ(h->RadioPanel(), form->TerminPanel);
        EXPECT_EQ(h->HighlightType(), htSettings);
        EXPECT_TRUE(h->CreatePopup());
    }

    EXPECT_FALSE(form->ClockPanel->Visible());
    EXPECT_FALSE(form->TerminPanel->Visible());
    EXPECT_EQ(form->ClockPanel->Lines().Count(), 1);
    EXPECT_EQ(form->ClockPanel->Lines()[0].substr(0, 44), "A crystal oscillator is located on the card.");
    EXPECT_EQ(form->TerminPanel->Lines()[0],
              "A transmission line should be terminated at the receiving end in its characteristic impedance. "
              "Installing a jumper at the locations labeled LDxO (where x is the port letter) applies a 120 ohm "
              "load across the transmit/receive input/output for RS-485 operation. In RS-485 operations where "
              "there are multiple terminals, only the RS-485 ports at each end of the network should have "
              "terminating impedance as described above.");
    EXPECT_EQ(form->ClockPanel->MemoHeight(), 58);
    EXPECT_FALSE(form->TerminPanel->RadioEnabled());
    EXPECT_EQ(form->TerminPanel->TabOrder(), 1);

    EXPECT_EQ(form->ClockJumper->JumperState(), jsLeft);
    EXPECT_EQ(form->ClockJumper->Orientation(), otRight);
    EXPECT_EQ(form->LDOutJumper->Orientation(), otRight);
    EXPECT_FALSE(form->LDOutJumper->Closed());
    EXPECT_EQ(form->Label14->Caption(), "COMx");
    EXPECT_EQ(form->Label17->Caption(), "LDxO");
    EXPECT_EQ(form->Label18->Caption(), "LDxI");
    EXPECT_EQ(form->ClockBox->Items().Lines(), (std::vector<std::string>{"X1", "X8"}));
    EXPECT_EQ(form->LDBox->Items().Lines(),
              (std::vector<std::string>{"Terminate Neither", "Terminate Tx", "Terminate Rx", "Terminate Both"}));
    for (TComboBox* box : {form->ClockBox, form->LDBox}) {
        EXPECT_EQ(box->ItemIndex(), -1);
        EXPECT_EQ(box->Text(), "");
    }

    TMenuItem* bar = form->MainMenu1->Items();
    // The circles' Settings group is made at load, before Help.
    ASSERT_EQ(bar->Count(), 3);
    EXPECT_EQ(bar->Items(0), form->File1);
    EXPECT_EQ(form->File1->Caption(), "&File");
    EXPECT_EQ(form->File1->Items(form->File1->Count() - 1), form->Exit2) << "last, below the sheet's commands";
    EXPECT_EQ(form->Exit2->Caption(), "&Exit");
    EXPECT_EQ(form->Help1->Caption(), "&Help");
    EXPECT_EQ(form->Help1->Items(0)->Caption(), "H&ow to use this program");
    EXPECT_EQ(form->Help1->Items(1)->Caption(), "&Technical Support");

    EXPECT_EQ(form->SetSup->CompanyName, "KORVEL");
    EXPECT_EQ(form->SetSup->CardNameA, "VELUM-4");
    // A fictional number of the 555-01xx range.
    const std::string callHow = form->SetSup->CallHow;
    const std::string prefix = "between 8 am and 5 pm Pacific Time at (555) 555-01";
    ASSERT_EQ(callHow.size(), prefix.size() + 2);
    EXPECT_EQ(callHow.substr(0, prefix.size()), prefix);
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(callHow[prefix.size()])));
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(callHow[prefix.size() + 1])));
    EXPECT_TRUE(form->SetSup->MultiPort);
    EXPECT_TRUE(form->SetSup->ChangeButtons);
    EXPECT_FALSE(form->SetSup->OnGetCardString);

    // The handlers are bound by name.
    EXPECT_TRUE(form->OnActivate);
    EXPECT_TRUE(form->Exit2->OnClick);
    EXPECT_TRUE(form->ClockBox->OnChange);
    EXPECT_TRUE(form->LDOutJumper->OnClick);
    EXPECT_TRUE(form->TerminPanel->OnEnter);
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
