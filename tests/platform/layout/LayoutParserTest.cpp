/*
 * Gives layout text to ParseLayout and checks the tree or the error that comes back. In a good
 * tree each value is read from the field for its kind, such as Int, Str, Items or Bytes, and names
 * like TMainForm and akLeft come back as written, with no class registered by the tests. Bad text
 * must end in an ELayoutError whose Line counts from 1 and whose Problem contains the expected
 * phrase. The tests share no state.
 */
#include <gtest/gtest.h>

#include "platform/core/Exceptions.h"
#include "platform/layout/LayoutParser.h"

namespace {

TEST(LayoutParser, ReadsEveryKindOfValueAndNesting)
{
    const TLayoutObject root = ParseLayout(R"(// comment line
object Main: TMainForm
  Left = -12
  Mask = $1F
  Ratio = 1.5
  Caption = 'it''s' + ' ' +
    'joined'#13#10'x' // trailing comment
  Color = clWhite
  Anchors = [akLeft, akTop]
  Empty = []
  Items.Strings = (
    'one'
    'two')
  Picture.Data = {
    0A1B
    ff}
  object Child: TPanel
    Tag = 7
  end
end
)");
    EXPECT_EQ(root.Name, "Main");
    EXPECT_EQ(root.ClassName, "TMainForm");
    EXPECT_EQ(root.Line, 2);
    // An ASSERT, because the checks below index into the list and would read past its end if a
    // property were missing.
    ASSERT_EQ(root.Properties.size(), 9u);
    EXPECT_EQ(root.Properties[0].Value.Int, -12);
    EXPECT_EQ(root.Properties[1].Value.Int, 31);
    EXPECT_EQ(root.Properties[2].Value.kind, TLayoutValue::Float);
    EXPECT_DOUBLE_EQ(root.Properties[2].Value.Real, 1.5);
    // A doubled quote stands for one, '+' carries the string over to the next line, and #13#10
    // adds the two characters by code. The trailing comment is not part of the value.
    EXPECT_EQ(root.Properties[3].Value.Str, "it's joined\r\nx");
    EXPECT_EQ(root.Properties[3].Line, 6);
    EXPECT_EQ(root.Properties[4].Value.kind, TLayoutValue::Identifier);
    EXPECT_EQ(root.Properties[5].Value.Items, (std::vector<std::string>{"akLeft", "akTop"}));
    EXPECT_TRUE(root.Properties[6].Value.Items.empty());
    EXPECT_EQ(root.Properties[7].Name, "Items.Strings");
    EXPECT_EQ(root.Properties[7].Value.Items, (std::vector<std::string>{"one", "two"}));
    // The hex digits may be split over lines and be of either case: 0A1B and ff give three bytes.
    EXPECT_EQ(root.Properties[8].Value.Bytes, (std::vector<uint8_t>{0x0A, 0x1B, 0xFF}));
    ASSERT_EQ(root.Children.size(), 1u);
    EXPECT_EQ(root.Children[0].Line, 17);
    EXPECT_EQ(root.Children[0].Properties[0].Value.Int, 7);
}

TEST(LayoutParser, MalformedTextNamesTheLineAndTheProblem)
{
    struct Case {
        const char* text;
        int line;
        const char* problem;
    };
    const Case cases[] = {
        {"", 1, "empty"},
        {"object A: T\n  X = 1\n", 3, "unterminated block: 'object A' from line 1 has no 'end'"},
        {"object A: T\n  X = 'abc\nend", 2, "unterminated string"},
        {"object A: T\n  X 1\nend", 2, "expected '='"},
        {"object A T\nend", 1, "expected ':'"},
        {"object A: T\n  X = {0A1}\nend", 2, "odd number of hex digits"},
        {"object A: T\n  X = {0G}\nend", 2, "invalid hex digit 'G'"},
        {"object A: T\n  X = {0A\n", 2, "unterminated binary data"},
        {"object A: T\n  X = [a, 1]\nend", 2, "expected a set member"},
        {"object A: T\n  X = ('a' 3)\nend", 2, "expected a string in the list"},
        {"object A: T\n  X = 99999999999999999999\nend", 2, "number is too large"},
        {"object A: T\n  X = 12ab\nend", 2, "malformed number"},
        {"object A: T\n  X = 'a' +\nend", 3, "expected a string after '+'"},
        {"object A: T\nend\nend", 3, "unexpected text after the final 'end'"},
        {"object A: T\n  X = #\nend", 2, "expected a character code"},
        {"object A: T\n  X = ?\nend", 2, "expected a value"},
    };
    for (const Case& c : cases) {
        try {
            ParseLayout(c.text);
            ADD_FAILURE() << "no error for: " << c.text;
        } catch (const ELayoutError& e) {
            EXPECT_EQ(e.Line, c.line) << c.text;
            EXPECT_NE(e.Problem.find(c.problem), std::string::npos) << e.what();
        }
    }
}

// Each of the 5000 objects opens inside the one before and none is closed, so the parser meets
// ever deeper nesting until it gives up with an ELayoutError.
TEST(LayoutParser, DeepNestingIsAnErrorNotAStackOverflow)
{
    std::string text;
    for (int i = 0; i < 5000; ++i)
        text += "object A" + std::to_string(i) + ": T\n";
    EXPECT_THROW(ParseLayout(text), ELayoutError);
}

} // namespace
