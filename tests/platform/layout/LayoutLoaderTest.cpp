// The layout loader: stored positions and sizes scaled by the screen's text height, and nesting
// too deep to load refused with the line.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/controls/Button.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/CustomPanel.h"
#include "platform/controls/TextFit.h"
#include "platform/core/Exceptions.h"
#include "platform/forms/Form.h"
#include "platform/forms/Menus.h"
#include "platform/layout/ClassRegistry.h"
#include "platform/layout/LayoutLoader.h"
#include "platform/layout/PreparedLayout.h"
#include "platform/testing/RecordingBackend.h"
#include "platform/testing/TestServices.h"

namespace {

// A plain container the stored layouts of these tests can nest.
class TTestPanel : public TCustomPanel {
public:
    using TCustomPanel::TCustomPanel;
};

// Registers the platform's classes first and then the test panel, whose entry names TCustomPanel
// as its parent. SetUp calls this before each test, so the panel's entry sits behind a
// function-local static and is made once per process, however many tests run.
void RegisterClasses()
{
    RegisterPlatformClasses();
    static const bool done = [] {
        TClassInfo info;
        info.Name = "TTestPanel";
        info.Parent = "TCustomPanel";
        info.Type = typeid(TTestPanel);
        info.Create = [](TComponent* owner) -> TComponent* { return new TTestPanel(owner); };
        ClassRegistry().Register(std::move(info));
        return true;
    }();
    (void)done;
}

// The screen's text height and the translator's words belong to shared objects that outlive a
// test. The fixture resets the services on both sides of each test, so a height of 26 left by one
// test cannot scale the layout of the next.
class LayoutLoader : public testing::Test {
protected:
    void SetUp() override
    {
        RegisterClasses();
        TestServices().Reset();
    }
    void TearDown() override
    {
        TestServices().Reset();
        // The services' reset is followed by emptying the translator's log by hand. Words left
        // here would translate the captions of a later test, and questions left in Asked would
        // spoil its exact comparison.
        RecordingBackend().TranslatorLog = {};
    }
};

std::string ScaledLayout(int textHeight)
{
    return R"(object Scaled: TForm
  ClientWidth = 400
  ClientHeight = 300
  TextHeight = )" + std::to_string(textHeight) + R"(
  object Box: TTestPanel
    Left = 26
    Top = 13
    Width = 130
    Height = 65
    object Go: TButton
      Left = 7
      Top = 100
      Width = 33
      Height = 14
    end
  end
end
)";
}

// Every stored position and size is multiplied by measured / stored and rounded to the nearest.
TEST_F(LayoutLoader, PositionsAndSizesFollowTheMeasuredTextHeight)
{
    // Stored is the TextHeight written in the layout, Measured the one the screen reports. Go's
    // figures come from its own stored numbers, not from where Box ends up: with 16 -> 13 its top
    // is 100 * 13 / 16 = 81.25, so 81.
    struct Case {
        int Stored, Measured;
        TRect Box, Go;
        int ClientWidth, ClientHeight;
    };
    const Case cases[] = {
        {13, 13, Bounds(26, 13, 130, 65), Bounds(7, 100, 33, 14), 400, 300},
        {13, 16, Bounds(32, 16, 160, 80), Bounds(9, 123, 41, 17), 492, 369},  // 8.6 -> 9, 17.2 -> 17
        {13, 10, Bounds(20, 10, 100, 50), Bounds(5, 77, 25, 11), 308, 231},   // 76.9 -> 77, 25.4 -> 25
        {13, 26, Bounds(52, 26, 260, 130), Bounds(14, 200, 66, 28), 800, 600},
        {16, 13, Bounds(21, 11, 106, 53), Bounds(6, 81, 27, 11), 325, 244},   // made where a line was 16 high
    };
    for (const Case& c : cases) {
        // Set before the form is made and read, so that the whole load sees this case's screen.
        // Each case also gets a new form, so no bounds are carried over from the case before.
        TestServices().Screen.TextHeight = c.Measured;
        TForm form(nullptr);
        ReadComponentLayout(&form, ScaledLayout(c.Stored));
        const std::string name = std::to_string(c.Stored) + " -> " + std::to_string(c.Measured);
        auto* box = dynamic_cast<TControl*>(form.FindComponent("Box"));
        auto* go = dynamic_cast<TControl*>(form.FindComponent("Go"));
        // The casts give null for a missing component or one of another type. A failed ASSERT
        // leaves the whole test, so the later cases do not run either.
        ASSERT_NE(box, nullptr);
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(box->BoundsRect(), c.Box) << name;
        EXPECT_EQ(go->BoundsRect(), c.Go) << name;
        EXPECT_EQ(form.ClientWidth(), c.ClientWidth) << name;
        EXPECT_EQ(form.ClientHeight(), c.ClientHeight) << name;
        EXPECT_EQ(form.TextHeight(), c.Measured) << name << ": the form now matches this screen";
    }
}

// Runs the 13 -> 16 case through PrepareLayout and the overload that takes its result. Go is the
// control compared because its numbers need rounding, up for 8.6 and down for 17.2, where Box's
// would come out exact.
TEST_F(LayoutLoader, ALayoutReadAheadIsScaledLikeItsText)
{
    TestServices().Screen.TextHeight = 16;
    auto prepared = PrepareLayout(ScaledLayout(13));
    TForm form(nullptr);
    ReadComponentLayout(&form, *prepared);
    EXPECT_EQ(dynamic_cast<TControl*>(form.FindComponent("Go"))->BoundsRect(), Bounds(9, 123, 41, 17));
}

// Panels nested `levels` deep below the root, one object per line from line 2.
TLayoutObject NestedTree(int levels)
{
    TLayoutObject root;
    root.Name = "Deep";
    root.ClassName = "TForm";
    root.Line = 1;
    // Always points at the innermost object so far; the next panel is hung below it.
    TLayoutObject* at = &root;
    for (int i = 1; i <= levels; ++i) {
        TLayoutObject child;
        child.Name = "P" + std::to_string(i);
        child.ClassName = "TTestPanel";
        child.Line = i + 1;
        at->Children.push_back(std::move(child));
        // Taken after the push_back, because the child was moved into the vector. The pointer
        // stays good since each Children list gets a single entry and never grows again.
        at = &at->Children.back();
    }
    return root;
}

// The same tree as NestedTree, written as text so that it passes through the parser. Each object
// opens on its own line and none is closed until all are open.
std::string NestedText(int levels)
{
    std::string text = "object Deep: TForm\n";
    for (int i = 1; i <= levels; ++i)
        text += "object P" + std::to_string(i) + ": TTestPanel\n";
    // Runs from 0 to levels inclusive: one 'end' for each panel and one more for the root.
    for (int i = 0; i <= levels; ++i)
        text += "end\n";
    return text;
}

// Tests both sides of the limit: 64 levels load, 65 do not. The refusal is checked for a tree
// given straight to the loader and for text, since the two take different ways in.
TEST_F(LayoutLoader, NestingBeyondSixtyFourLevelsIsAnErrorNamingTheLine)
{
    {
        TForm form(nullptr);
        ASSERT_NO_THROW(ReadComponentLayout(&form, NestedText(64)));
        auto* deepest = dynamic_cast<TControl*>(form.FindComponent("P64"));
        ASSERT_NE(deepest, nullptr);
        // Counts the steps from P64 up to the form, so P1 would give 1. This shows that the panels
        // really are nested in each other and not merely all present.
        int depth = 0;
        for (TControl* c = deepest; c != &form; c = c->Parent())
            ++depth;
        EXPECT_EQ(depth, 64);
    }
    // A tree handed to the loader directly has not passed the parser's limit.
    for (int levels : {65, 1000}) {
        TForm form(nullptr);
        TLayoutLoader loader(&form);
        try {
            loader.Load(NestedTree(levels));
            ADD_FAILURE() << levels << " levels loaded";
        } catch (const ELayoutError& e) {
            // The same line is expected for 65 and for 1000 levels: the error names the first
            // panel beyond the limit, P65, and not the deepest one.
            EXPECT_EQ(e.Line, 66) << e.what();
            EXPECT_NE(e.Problem.find("'P65' is nested more than 64 levels deep"), std::string::npos) << e.what();
        }
    }
    TForm form(nullptr);
    try {
        ReadComponentLayout(&form, NestedText(65));
        ADD_FAILURE() << "65 levels of text loaded";
    } catch (const ELayoutError& e) {
        EXPECT_EQ(e.Line, 66) << e.what();
    }
}

// The texts a user sees are asked of the backend's translator with the layout's root as context and
// "Component.Property" as disambiguation; names, fonts and the English the menus are found by are not.
TEST_F(LayoutLoader, ShownTextsAreTranslatedWithComponentAndPropertyOthersAreNot)
{
    TRecordingTranslator& translator = RecordingBackend().TranslatorLog;
    // 'Tahoma' is given a translation on purpose, so a font name wrongly sent to the translator
    // would show up as 'Arial'. 'Neither' has none, to show that an item without a translation
    // keeps its text.
    translator.Words = {{"Setup", "Einrichtung"}, {"Go", "Los"}, {"Both", "Beide"}, {"&File", "&Datei"},
                        {"Tahoma", "Arial"}};
    TForm form(nullptr);
    ReadComponentLayout(&form, R"(object Tr: TForm
  Caption = 'Setup'
  Font.Name = 'Tahoma'
  Menu = Menu1
  object Go: TButton
    Caption = 'Go'
  end
  object Box: TComboBox
    Items.Strings = (
      'Neither'
      'Both')
  end
  object Menu1: TMainMenu
    object File1: TMenuItem
      Caption = '&File'
    end
  end
end
)");
    auto* box = dynamic_cast<TComboBox*>(form.FindComponent("Box"));
    auto* go = dynamic_cast<TButton*>(form.FindComponent("Go"));
    ASSERT_NE(box, nullptr);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(form.Caption(), "Einrichtung");
    EXPECT_EQ(go->Caption(), "Los");
    EXPECT_EQ(box->Items().Lines(), (std::vector<std::string>{"Neither", "Beide"})) << "order kept, untranslated as written";
    EXPECT_EQ(form.Font().Name, "Tahoma") << "a font name is not a text the user reads";
    // The layout names Menu1 before the object itself appears, so this also relies on the
    // reference having been resolved by the end of the load.
    TMenuItem* file = form.Menu()->Items()->FindByCaption("&File");
    ASSERT_NE(file, nullptr) << "menus are found by their English caption";
    EXPECT_EQ(file->Caption(), "&Datei");
    // The entries read context|text|disambiguation. Comparing the whole list fixes the order of
    // the questions and also proves that nothing else was asked, the font name included.
    EXPECT_EQ(translator.Asked, (std::vector<std::string>{"Tr|Setup|Tr.Caption", "Tr|Go|Go.Caption",
                                                         "Tr|Neither|Box.Items", "Tr|Both|Box.Items",
                                                         "Tr|&File|File1.Caption"}));
}

// A panel whose option list is too narrow for its texts: translated, the list grows to its widest
// item and the drop-down button, what stands right of it moves by as much and the panel keeps its
// right margin; in English (nothing translated) every size and place stays as stored, even where a
// text would not fit.
TEST_F(LayoutLoader, TranslatedPanelsGrowToTheirTextsEnglishOnesKeepTheirLayout)
{
    const char* layout = R"(object Fit: TForm
  ClientWidth = 400
  ClientHeight = 300
  object Box: TTestPanel
    Left = 10
    Top = 10
    Width = 200
    Height = 60
    object Left: TButton
      Left = 5
      Top = 30
      Width = 30
      Height = 20
      Caption = 'A'
    end
    object Choice: TComboBox
      Left = 40
      Top = 5
      Width = 100
      Height = 21
      Items.Strings = (
        'Neither long enough to fit'
        'Both')
    end
    object Right: TButton
      Left = 150
      Top = 30
      Width = 40
      Height = 20
      Caption = 'Go'
    end
  end
end
)";
    // Taken from the backend, so the expected widths below follow its character width instead of
    // repeating a number.
    const int textWidth = RecordingBackend().TextLog.CharWidth;
    struct Case {
        std::map<std::string, std::string> words;
        int choiceWidth, rightLeft, rightWidth, boxWidth;
    };
    const int widest = 31 * textWidth + kComboBoxTextMargin; // "Keines, lang genug zum Passen!!"
    // The list is stored 100 wide and ends at 140. Right starts at 150, beyond that edge, so it
    // moves by this growth although it stands on a lower row; Left ends at 35 and stays.
    const int growth = widest - 100;
    // In the translated case Right also widens, to the 11 characters of 'Weitergehen' plus the
    // button margin. The panel's width is Right's new left plus its new width plus 10, the margin
    // stored as 200 - (150 + 40).
    const Case cases[] = {
        {{}, 100, 150, 40, 200},
        {{{"Neither long enough to fit", "Keines, lang genug zum Passen!!"}, {"Go", "Weitergehen"}},
         widest, 150 + growth, 11 * textWidth + kButtonTextMargin, 150 + growth + 11 * textWidth + kButtonTextMargin + 10},
    };
    for (const Case& c : cases) {
        // Replaces the words of the previous case and must come before the load, which is when the
        // texts are translated and measured.
        RecordingBackend().TranslatorLog.Words = c.words;
        TForm form(nullptr);
        ReadComponentLayout(&form, layout);
        auto* box = dynamic_cast<TControl*>(form.FindComponent("Box"));
        auto* choice = dynamic_cast<TControl*>(form.FindComponent("Choice"));
        auto* left = dynamic_cast<TControl*>(form.FindComponent("Left"));
        auto* right = dynamic_cast<TControl*>(form.FindComponent("Right"));
        ASSERT_TRUE(box && choice && left && right);
        const std::string language = c.words.empty() ? "English" : "translated";
        EXPECT_EQ(choice->Width(), c.choiceWidth) << language;
        EXPECT_EQ(right->Left(), c.rightLeft) << language;
        EXPECT_EQ(right->Width(), c.rightWidth) << language;
        EXPECT_EQ(box->Width(), c.boxWidth) << language << ": the panel keeps its right margin of 10";
        EXPECT_EQ(left->BoundsRect(), Bounds(5, 30, 30, 20)) << language << ": what stands left stays";
        EXPECT_EQ(form.ClientWidth(), 400) << language << ": the window keeps its designed size";
    }
}

} // namespace
