/*
 * Feeds RTF and plain text to ReadRtf and checks the returned document: its paragraphs, the runs
 * with their resolved font, size and colour, the joined UTF-8 text and the error message.
 * Well-formed input is compared run by run, while escapes and damaged input go through two tables
 * of cases that compare the text and whether an error was reported. Damage does not discard the
 * document: what could be read is still expected beside the error. The remaining tests push at the
 * edges, with numbers beyond 32 bits, random input and text around the size limit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>

#include "platform/text/RtfReader.h"

namespace {

// These stand in the order of the help document's colour table, so they are its entries 0 to 3.
const TRtfColor DarkGrey{64, 64, 64};
const TRtfColor Yellow{255, 255, 64};
const TRtfColor Blue{64, 64, 255};
const TRtfColor Red{255, 64, 64};

// The help document as the setup supporter assembles it, with the note paragraph.
std::string HelpDocument()
{
    // The colour table begins with a real entry and not with a bare semicolon, so \cf0 means dark
    // grey here and not the automatic colour. The raw line breaks between the pieces are source
    // formatting and add nothing to the text.
    return std::string(
               "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 "
               "Verdana;}}{\\colortbl\\red64\\green64\\blue64;\\red255\\green255\\blue64;\\red64\\green64\\blue255;"
               "\\red255\\green64\\blue64;}\\viewkind4\\uc1\\pard\\f0\\fs32\\cf0\r\n{\\b ") +
           "Acme VELUM-4 Series" +
           " Settings Program}\\par\\par\\fs24\r\n"
           "This program will help you configure the option jumpers and settings associated with this "
           "product. You should have the product in-hand when first using this program.\\par\\par\r\n"
           "{\\cf1\\fs24\\b Yellow circles} provide information on configuring jumpers and switches.\\par\\par\r\n"
           "{\\cf2\\fs24\\b Blue circles} are informational only. They provide information on standard and "
           "optional features of the product family.\\par\\par\r\n"
           "{\\cf3\\fs24\\b Red circles} handle calibration and types of configuration that require actually "
           "controlling the hardware device. Run this settings program again once the card is installed. "
           "Repeat the {\\cf1 setup circles} (using the same settings) to configure this program, then "
           "perform the {\\cf3 calibration circles}.\\par\\par\r\n"
           "Mouse over the highlight circles to see configuration or information popups for {\\cf1 setup}, "
           "{\\cf2 features}, and {\\cf3 calibration}. Click a highlight circle to make its popup remain "
           "on-screen. You can have all or as many of these popups onscreen at the same time as you "
           "desire.\\par\\par\r\n"
           "{\\fs32\\b Note:} Make sure to set the jumpers for each option group \\emdash  the configuration "
           "options for each port are handled identically; this program only shows the setup once, but you "
           "need to perform this setup for each group of options on your device.\\par\\par\r\n"
           "}";
}

// Compares the complete text of a run, so a run that was split or joined wrongly fails here as
// well. The font is fixed to Verdana, which limits the helper to the help document.
void ExpectRun(const TRtfRun& run, const std::string& text, int halfPoints, bool bold, int colorIndex,
               TRtfColor color)
{
    SCOPED_TRACE(text);
    EXPECT_EQ(run.Text, text);
    EXPECT_EQ(run.Format.HalfPoints, halfPoints);
    EXPECT_EQ(run.Format.Bold, bold);
    EXPECT_EQ(run.Format.ColorIndex, colorIndex);
    EXPECT_TRUE(run.Format.HasColor);
    EXPECT_EQ(run.Format.Color, color);
    EXPECT_EQ(run.Format.FontName, "Verdana");
}

// Takes the number of continuation bytes from the top bits of the lead byte and then checks that
// each of them starts with the bits 10. For E2 80 94, E2 >> 4 is 0xE, so two bytes must follow. It
// looks at the byte structure, not at the code point values.
bool IsValidUtf8(const std::string& s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        // A stray continuation byte such as 0xA9, or a byte from 0xF8 up, matches none of the
        // patterns and gives -1.
        const int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        // The sign is tested first because adding -1 to the unsigned index would wrap at 0. The
        // second test catches a sequence cut off by the end of the string; with no extra bytes it
        // cannot be true inside the loop.
        if (extra < 0 || i + extra >= s.size())
            return false;
        for (int k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        i += extra + 1;
    }
    return true;
}

// The space after \rtf1 ends the control word and is not text, so the body's own first character
// is the first one read.
std::string Rtf(const std::string& body) { return "{\\rtf1 " + body + "}"; }

} // namespace

TEST(RtfReader, HelpDocumentRunsCarrySizeBoldAndColour)
{
    const TRtfDocument doc = ReadRtf(HelpDocument());
    ASSERT_TRUE(doc.Ok()) << doc.Error;
    EXPECT_FALSE(doc.PlainText);
    ASSERT_EQ(doc.Colors.size(), 4u);
    EXPECT_EQ(doc.Colors[1], Yellow);
    EXPECT_EQ(doc.Fonts.at(0), "Verdana");

    // Seven paragraphs, each followed by an empty one, and the empty paragraph after the last mark.
    ASSERT_EQ(doc.Paragraphs.size(), 15u);
    // Text stands at the even indices and the empty lines at the odd ones. A mark ends one
    // paragraph and opens the next, so the 14 marks give 15 paragraphs.
    for (std::size_t i = 1; i < doc.Paragraphs.size(); i += 2)
        EXPECT_TRUE(doc.Paragraphs[i].Runs.empty()) << "paragraph " << i;

    const TRtfParagraph& title = doc.Paragraphs[0];
    ASSERT_EQ(title.Runs.size(), 1u);
    ExpectRun(title.Runs[0], "Acme VELUM-4 Series Settings Program", 32, true, 0, DarkGrey);
    // The empty line under the title keeps the title's size: \fs24 comes after its mark.
    EXPECT_EQ(doc.Paragraphs[1].MarkFormat.HalfPoints, 32);
    // The \fs24 behind the title's two marks is in force by now, so this empty line has the
    // smaller size.
    EXPECT_EQ(doc.Paragraphs[3].MarkFormat.HalfPoints, 24);

    ASSERT_EQ(doc.Paragraphs[2].Runs.size(), 1u);
    // No \fs24 stands in this paragraph. The size carries over from the line before, and bold
    // ended with the title's group.
    EXPECT_EQ(doc.Paragraphs[2].Runs[0].Format.HalfPoints, 24);
    EXPECT_FALSE(doc.Paragraphs[2].Runs[0].Format.Bold);

    const TRtfParagraph& yellow = doc.Paragraphs[4];
    ASSERT_EQ(yellow.Runs.size(), 2u);
    ExpectRun(yellow.Runs[0], "Yellow circles", 24, true, 1, Yellow);
    ExpectRun(yellow.Runs[1], " provide information on configuring jumpers and switches.", 24, false, 0, DarkGrey);
    ExpectRun(doc.Paragraphs[6].Runs[0], "Blue circles", 24, true, 2, Blue);

    const TRtfParagraph& red = doc.Paragraphs[8];
    // Three coloured groups and the plain text around them alternate, and the full stop after the
    // last group is a run of its own: 3 + 3 = 6.
    ASSERT_EQ(red.Runs.size(), 6u);
    ExpectRun(red.Runs[0], "Red circles", 24, true, 3, Red);
    ExpectRun(red.Runs[2], "setup circles", 24, false, 1, Yellow);
    ExpectRun(red.Runs[5], ".", 24, false, 0, DarkGrey);
    // The phrase spans three runs, so it is found only if the paragraph's text joins them without
    // anything in between.
    EXPECT_NE(red.Text().find("installed. Repeat the setup circles (using"), std::string::npos);

    const TRtfParagraph& note = doc.Paragraphs[12];
    ExpectRun(note.Runs[0], "Note:", 32, true, 0, DarkGrey);
    // Two spaces follow \emdash in the source. The first ends the control word and the second is
    // text, which leaves one space after the dash.
    EXPECT_NE(note.Text().find("option group \xE2\x80\x94 the configuration"), std::string::npos);
    for (const TRtfParagraph& p : doc.Paragraphs)
        EXPECT_EQ(p.Align, TRtfAlign::Left);
}

TEST(RtfReader, FontTableResolvesNamesAndFallsBackToDefaultFont)
{
    // The font table mixes four ways to write an entry: with a family word, with a nested \panose
    // group that must not leak into the name, without braces of its own, and in braces without a
    // family word.
    const TRtfDocument doc = ReadRtf(
        "{\\rtf1\\deff1{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss{\\*\\panose 020b0604}Arial;}"
        "\\f2\\fmodern Courier New;{\\f3 Tahoma}}"
        "\\f0 a\\f1 b\\f2 c\\f3 d\\f9 e\\plain f}");
    ASSERT_TRUE(doc.Ok()) << doc.Error;
    ASSERT_EQ(doc.Fonts.size(), 4u);
    const auto& runs = doc.Paragraphs.at(0).Runs;
    ASSERT_EQ(runs.size(), 6u);
    // Font 9 is not in the table, so the run takes the name of the default font from \deff1,
    // Arial, but keeps index 9. \plain goes back to the default font itself, hence index 1 for the
    // last run.
    const char* names[] = {"Times New Roman", "Arial", "Courier New", "Tahoma", "Arial", "Arial"};
    const int indices[] = {0, 1, 2, 3, 9, 1};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(runs[i].Format.FontName, names[i]) << i;
        EXPECT_EQ(runs[i].Format.FontIndex, indices[i]) << i;
    }
}

TEST(RtfReader, CharacterFormatFollowsGroupsAndToggles)
{
    // Each letter is a run with its own state. The inner group switches bold and underline off for
    // b alone, c has them back, and d is outside both groups. The rest runs on without groups, so
    // each setting lasts until it is changed.
    const TRtfDocument doc = ReadRtf(Rtf(
        "{\\colortbl;\\red255\\green0\\blue0;}"
        "{\\b\\i\\ul\\fs40\\cf1 a{\\b0\\ulnone b}c}d\\fs-5\\cf7 e\\fs99999999999999999999 f\\i\\b1 g\\b0\\i0 h"));
    // The size beyond 32 bits is damage, reported, and read as the largest size.
    EXPECT_EQ(doc.Error.rfind("numeric parameter out of range", 0), 0u) << doc.Error;
    const auto& runs = doc.Paragraphs.at(0).Runs;
    ASSERT_EQ(runs.size(), 8u);
    EXPECT_EQ(runs[0].Text, "a");
    EXPECT_TRUE(runs[0].Format.Bold && runs[0].Format.Italic && runs[0].Format.Underline);
    EXPECT_EQ(runs[0].Format.PointSize(), 20.0);
    EXPECT_EQ(runs[0].Format.Color, (TRtfColor{255, 0, 0}));
    EXPECT_EQ(runs[1].Text, "b");
    EXPECT_FALSE(runs[1].Format.Bold);
    EXPECT_FALSE(runs[1].Format.Underline);
    EXPECT_TRUE(runs[1].Format.Italic);
    EXPECT_EQ(runs[2].Text, "c");
    EXPECT_TRUE(runs[2].Format.Bold && runs[2].Format.Underline);
    // Outside the group: the state from before it, colour 0 is the table's "auto" entry.
    EXPECT_EQ(runs[3].Text, "d");
    EXPECT_FALSE(runs[3].Format.Bold || runs[3].Format.Italic || runs[3].Format.Underline);
    // No size applies to this run once the group has closed, so 24 half points, 12 points, is the
    // reader's default.
    EXPECT_EQ(runs[3].Format.HalfPoints, 24);
    EXPECT_EQ(runs[3].Format.ColorIndex, 0);
    EXPECT_FALSE(runs[3].Format.HasColor);
    // A negative size keeps the default; an index past the colour table has no colour.
    EXPECT_EQ(runs[4].Text, "e");
    EXPECT_EQ(runs[4].Format.HalfPoints, 24);
    // The index is kept as written even though the table has no entry for it. HasColor is what
    // tells whether the colour may be used.
    EXPECT_EQ(runs[4].Format.ColorIndex, 7);
    EXPECT_FALSE(runs[4].Format.HasColor);
    // The oversized parameter is cut to the largest size the reader gives out, 3276 half points.
    // It stays in force up to the last run.
    EXPECT_EQ(runs[5].Format.HalfPoints, 3276);
    EXPECT_EQ(runs[6].Text, "g");
    EXPECT_TRUE(runs[6].Format.Bold && runs[6].Format.Italic);
    EXPECT_EQ(runs[7].Text, "h");
    EXPECT_FALSE(runs[7].Format.Bold || runs[7].Format.Italic);
    EXPECT_EQ(runs[7].Format.HalfPoints, 3276);
}

TEST(RtfReader, ParagraphMarksAndAlignment)
{
    // Alignment belongs to the whole paragraph and is taken as it stands at the mark: \qr after
    // the word "right" still aligns that paragraph, although it began centred. The \pard words are
    // what bring the following paragraphs back to the left.
    const TRtfDocument doc =
        ReadRtf(Rtf("\\qc centred\\par right\\qr\\par\\pard\\qj just\\par\\pard left\\par\\qr\\fs40 last"));
    ASSERT_TRUE(doc.Ok()) << doc.Error;
    ASSERT_EQ(doc.Paragraphs.size(), 5u);
    EXPECT_EQ(doc.Text(), "centred\nright\njust\nleft\nlast");
    EXPECT_EQ(doc.Paragraphs[0].Align, TRtfAlign::Center);
    EXPECT_EQ(doc.Paragraphs[1].Align, TRtfAlign::Right);
    EXPECT_EQ(doc.Paragraphs[2].Align, TRtfAlign::Justify);
    EXPECT_EQ(doc.Paragraphs[3].Align, TRtfAlign::Left);
    // The last paragraph has no mark of its own; the document's closing brace must not reset it.
    EXPECT_EQ(doc.Paragraphs[4].Align, TRtfAlign::Right);
    EXPECT_EQ(doc.Paragraphs[4].MarkFormat.HalfPoints, 40);
}

// PrintTo, which googletest finds through the argument's type, prints a failing case by its name.
// The name also becomes part of the test's name, so it may hold only letters, digits and
// underscores.
struct TTextCase {
    const char* Name;
    std::string Body;
    std::string Expected;
    friend void PrintTo(const TTextCase& c, std::ostream* os) { *os << c.Name; }
};

class RtfText : public testing::TestWithParam<TTextCase> {};

TEST_P(RtfText, DecodesToUtf8)
{
    // The body is wrapped by Rtf(), so a case gives only what stands inside the outer braces.
    const TRtfDocument doc = ReadRtf(Rtf(GetParam().Body));
    EXPECT_TRUE(doc.Ok()) << doc.Error;
    EXPECT_EQ(doc.Text(), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Escapes, RtfText,
    testing::Values(
        TTextCase{"Hex", "\\'e9t\\'e9", "\xC3\xA9t\xC3\xA9"},
        TTextCase{"HexCp1252Range", "\\'93q\\'94 \\'80", "\xE2\x80\x9Cq\xE2\x80\x9D \xE2\x82\xAC"},
        TTextCase{"UnicodeSkipsFallback", "\\u8212?x", "\xE2\x80\x94x"},
        TTextCase{"UnicodeSkipsHexFallback", "\\u8364\\'80x", "\xE2\x82\xAC" "x"},
        TTextCase{"SkipCountTwo", "\\uc2\\u8364EUx", "\xE2\x82\xAC" "x"},
        TTextCase{"SkipCountZero", "\\uc0\\u8364 x", "\xE2\x82\xAC" "x"},
        TTextCase{"SkipCountIsPerGroup", "{\\uc0\\u8364}\\u8364?x", "\xE2\x82\xAC\xE2\x82\xAC" "x"},
        TTextCase{"BraceEndsSkip", "\\uc3\\u8212{x}", "\xE2\x80\x94x"},
        TTextCase{"NegativeUnicode", "\\u-3913?", "\xEF\x82\xB7"},
        TTextCase{"SurrogatePair", "\\u-10179?\\u-8704?", "\xF0\x9F\x98\x80"},
        TTextCase{"LoneSurrogate", "\\u-10179?x", "\xEF\xBF\xBDx"},
        TTextCase{"EscapedSpecials", "\\{a\\}\\\\", "{a}\\"},
        TTextCase{"Typography", "\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote\\~",
                  "\xE2\x80\x94\xE2\x80\x93\xE2\x80\xA2\xE2\x80\x98\xE2\x80\x99\xE2\x80\x9C\xE2\x80\x9D\xC2\xA0"},
        TTextCase{"TabAndLine", "a\\tab b\\line c", "a\tb\nc"},
        TTextCase{"OneDelimiterSpaceOnly", "\\b  x\\b0\ty", " x\ty"},
        TTextCase{"SourceLineBreaksIgnored", "a\r\nb\rc\nd", "abcd"},
        TTextCase{"BackslashNewlineIsParagraph", "a\\\r\nb", "a\nb"},
        TTextCase{"RawUtf8", "caf\xC3\xA9", "caf\xC3\xA9"},
        TTextCase{"RawCp1252", "caf\xE9 \x97", "caf\xC3\xA9 \xE2\x80\x94"},
        TTextCase{"UnknownWordsIgnored", "\\viewkind4\\lang1033\\foo-12 x\\bar y", "xy"},
        TTextCase{"SkippedDestinations",
                  "{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}{\\author A}}{\\*\\generator Gen;}"
                  "{\\pict\\bin2 }}}{\\*\\unknowndest {nested} hidden}"
                  "{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt link}} shown",
                  "link shown"}),
    [](const testing::TestParamInfo<TTextCase>& info) { return std::string(info.param.Name); });

// Input is the complete document, not wrapped by Rtf(), because the damage may lie in the outer
// braces or in the header itself. Error says whether the reader has to report something.
struct TMalformedCase {
    const char* Name;
    std::string Input;
    std::string Expected;
    bool Error;
    friend void PrintTo(const TMalformedCase& c, std::ostream* os) { *os << c.Name; }
};

class RtfMalformed : public testing::TestWithParam<TMalformedCase> {};

TEST_P(RtfMalformed, GivesPartialResult)
{
    const TMalformedCase& c = GetParam();
    const TRtfDocument doc = ReadRtf(c.Input);
    EXPECT_EQ(doc.Text(), c.Expected);
    EXPECT_EQ(!doc.Ok(), c.Error) << doc.Error;
    // This holds for empty input too, so a caller may rely on a first paragraph.
    EXPECT_FALSE(doc.Paragraphs.empty());
}

// A control sequence cut short is dropped, and reading goes on: \'4g loses the broken escape but
// keeps the g. The NUL case passes a length of 15 because its last byte is a zero that would
// otherwise end the string. Together with the outer group, 999 braces make a depth of 1000, which
// is still read. With 100000 the deep text is dropped, yet the braces are still counted, so
// "after" is found at the outer level again.
INSTANTIATE_TEST_SUITE_P(
    Inputs, RtfMalformed,
    testing::Values(
        TMalformedCase{"Empty", "", "", false},
        TMalformedCase{"ExtraClose", "{\\rtf1 a}}", "a", true},
        TMalformedCase{"ExtraCloseInside", "{\\rtf1 {\\b a}}} b}", "ab", true},
        TMalformedCase{"OnlyCloses", "{\\rtf1 }}}}}", "", true},
        TMalformedCase{"UnclosedGroups", "{\\rtf1 {\\b a\\par b", "a\nb", true},
        TMalformedCase{"TruncatedHexOneDigit", "{\\rtf1 a\\'4", "a", true},
        TMalformedCase{"TruncatedHexNoDigit", "{\\rtf1 a\\'", "a", true},
        TMalformedCase{"BadHexDigit", "{\\rtf1 a\\'4g}", "ag", true},
        TMalformedCase{"BackslashAtEnd", "{\\rtf1 a\\", "a", true},
        TMalformedCase{"UnicodeWithoutNumberAtEnd", "{\\rtf1 a\\u", "a", true},
        TMalformedCase{"UnicodeWithoutNumber", "{\\rtf1 a\\u}", "a", true},
        TMalformedCase{"UnicodeOutOfRange", "{\\rtf1 \\u99999999999999 x}", "\xEF\xBF\xBD", true},
        TMalformedCase{"HugeBinSkipsToEnd", "{\\rtf1 a{\\pict\\bin999999999999 xyz}}", "a", true},
        TMalformedCase{"NulBytesIgnored", std::string("{\\rtf1 a\\'00b}\0", 15), "ab", false},
        TMalformedCase{"TextAfterEnd", "{\\rtf1 a}\r\n b", "ab", true},
        TMalformedCase{"PlainText", "plain text\r\nsecond\nthird", "plain text\nsecond\nthird", false},
        TMalformedCase{"AlmostRtf", "{\\rt x}", "{\\rt x}", false},
        TMalformedCase{"DeepNesting",
                       "{\\rtf1 " + std::string(100000, '{') + "deep" + std::string(100000, '}') + "after}",
                       "after", true},
        TMalformedCase{"DeepNestingUnclosed", "{\\rtf1 x" + std::string(200000, '{') + "y", "x", true},
        TMalformedCase{"NestingWithinLimit",
                       "{\\rtf1 " + std::string(999, '{') + "deep" + std::string(999, '}') + "}", "deep", false}),
    [](const testing::TestParamInfo<TMalformedCase>& info) { return std::string(info.param.Name); });

// Parameters beyond 32 bits, for every kind of numeric control word: the reader's own error naming
// the line, and the document read on with the parameter at its largest.
TEST(RtfReader, ParametersOutOfRangeAreReportedWithTheLine)
{
    const std::string huge = "99999999999999999999999";
    const std::string head = "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}\n";
    struct Case {
        const char* Name;
        std::string Body;
        const char* Text;
    };
    // Mostly the letter after the number must survive. With FallbackCount, the enormous skip count
    // swallows "abc" and leaves the dash alone, and Unicode yields the replacement character
    // U+FFFD. 2147483648 is 2^31, the first value a signed 32-bit number cannot hold.
    const Case cases[] = {
        {"FontSize", "\\fs" + huge + " a", "a"},
        {"NegativeFontSize", "\\fs-" + huge + " a", "a"},
        {"Font", "\\f" + huge + " a", "a"},
        {"DefaultFont", "\\deff" + huge + " a", "a"},
        {"Colour", "\\cf" + huge + " a", "a"},
        {"ColourTableEntry", "{\\colortbl;\\red" + huge + ";}a", "a"},
        {"Toggle", "\\b" + huge + " a", "a"},
        {"FallbackCount", "\\uc" + huge + " \\u8212 abc", "\xE2\x80\x94"},
        {"Unicode", "\\u" + huge + " a", "\xEF\xBF\xBD"},
        {"UnknownWord", "\\sa" + huge + " a", "a"},
        {"JustPastThirtyTwoBits", "\\fs2147483648 a", "a"},
    };
    for (const Case& c : cases) {
        const TRtfDocument doc = ReadRtf(head + c.Body + "}");
        EXPECT_EQ(doc.Text(), c.Text) << c.Name;
        EXPECT_NE(doc.Error.find("numeric parameter out of range at line 2"), std::string::npos)
            << c.Name << ": " << doc.Error;
    }
    // The largest 32-bit values are damage of no kind.
    const TRtfDocument edge = ReadRtf(head + "\\fs2147483647\\f-2147483647\\cf2147483647 a}");
    EXPECT_TRUE(edge.Ok()) << edge.Error;
    ASSERT_EQ(edge.Paragraphs[0].Runs.size(), 1u);
    // A size that fits into 32 bits is cut to the same maximum as one that does not, but without
    // an error.
    EXPECT_EQ(edge.Paragraphs[0].Runs[0].Format.HalfPoints, 3276);
    EXPECT_FALSE(edge.Paragraphs[0].Runs[0].Format.HasColor);
}

TEST(RtfReader, PlainTextIsFlagged)
{
    EXPECT_TRUE(ReadRtf("hello").PlainText);
    EXPECT_TRUE(ReadRtf("").PlainText);
    // White space in front of the opening brace does not turn RTF into plain text.
    EXPECT_FALSE(ReadRtf("  \r\n{\\rtf1 x}").PlainText);
}

TEST(RtfReader, RandomGarbageNeverBreaksTheReader)
{
    // Fragments that exercise every branch of the tokeniser, glued in random order.
    const char* pieces[] = {"{", "}", "\\", "'", "u", "-", "9", "8212", "b", "par", " ", "\xFF", "\xC3",
                            "\xA9", "*", "fonttbl", "colortbl", ";", "red", "f", "bin", "uc", "a", "\r\n"};
    // The seed is fixed and the numbers are reduced with %, not with a library distribution whose
    // results may differ, so a failing round comes again with the same input.
    std::mt19937 rng(12345);
    for (int round = 0; round < 3000; ++round) {
        // No closing brace is added, so unclosed groups are part of what is tried.
        std::string input = "{\\rtf1 ";
        const int n = static_cast<int>(rng() % 60);
        for (int i = 0; i < n; ++i)
            input += pieces[rng() % std::size(pieces)];
        const TRtfDocument doc = ReadRtf(input);
        ASSERT_FALSE(doc.Paragraphs.empty()) << input;
        // The lone bytes FF, C3 and A9 among the pieces can land next to anything, even inside a
        // control word, and the text must still come out as well-formed UTF-8.
        ASSERT_TRUE(IsValidUtf8(doc.Text())) << input;
        // A run exists only where there is text, so format changes without text between them must
        // not leave empty runs.
        for (const auto& p : doc.Paragraphs)
            for (const auto& r : p.Runs)
                ASSERT_FALSE(r.Text.empty()) << input;
    }
}

// The toolkit lays a document out at some fifty times its text's size: longer text is not read.
TEST(RtfReaderLimits, TextBeyondTheSizeLimitIsNotRead)
{
    const std::string rtfHead = "{\\rtf1 ";
    struct TCase {
        const char* Name;
        std::string Text;
        bool Read;
    };
    // The extra 1 subtracted in the first case is room for the closing brace, which brings the
    // text to exactly MaxRtfBytes. Without it, the third case is one byte longer.
    const TCase cases[] = {
        {"rich text at the limit", rtfHead + std::string(MaxRtfBytes - rtfHead.size() - 1, 'a') + "}", true},
        {"plain text at the limit", std::string(MaxRtfBytes, 'a'), true},
        {"rich text a byte over", rtfHead + std::string(MaxRtfBytes - rtfHead.size(), 'a') + "}", false},
        {"plain text a byte over", std::string(MaxRtfBytes + 1, 'a'), false},
    };
    for (const TCase& c : cases) {
        const TRtfDocument doc = ReadRtf(c.Text);
        if (c.Read) {
            EXPECT_TRUE(doc.Ok()) << c.Name << ": " << doc.Error;
            // The header holds no letter a, so the count of that letter in the input is the length
            // of the text expected back, for rich and plain text alike.
            EXPECT_EQ(doc.Text().size(), static_cast<std::size_t>(std::count(c.Text.begin(), c.Text.end(), 'a'))) << c.Name;
        } else {
            EXPECT_EQ(doc.Error, RtfSizeError(c.Text.size())) << c.Name;
            EXPECT_NE(doc.Error.find(std::to_string(c.Text.size()) + " bytes"), std::string::npos) << doc.Error;
            // Refused text still gives one empty paragraph, the same shape as for empty input.
            ASSERT_EQ(doc.Paragraphs.size(), 1u) << c.Name;
            EXPECT_EQ(doc.Text(), "") << c.Name;
        }
    }
}
