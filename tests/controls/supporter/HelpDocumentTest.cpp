// The help document byte for byte, the support text and header, and what the rich-text reader
// makes of the document.
#include <gtest/gtest.h>

#include "controls/supporter/SetupSupporter.h"
#include "platform/controls/RichEdit.h"
#include "platform/text/RtfReader.h"

namespace {

// Checks the generated help text against a literal copy, then reads it back through the rich-text
// reader. The expected document is joined from pieces: this head, the product title, kAfterTitle,
// then kNote and the installed-cards sentence where the settings call for them, and a closing
// brace. Configure gives the tests a common starting point from which they vary single settings.
// The head ends inside an open bold group, so it is only valid together with kAfterTitle, and its
// colour table has no empty first entry, which makes index 0 the dark grey of normal text.
const std::string kHead =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Verdana;}}{\\colortbl\\red64\\green64\\blue64;\\red255\\green255\\blue64;\\red64\\green64\\blue255;\\red255\\green64\\blue64;}\\viewkind4\\uc1\\pard\\f0\\fs32\\cf0\r\n{\\b ";
// Begins with the blank after the title and closes the bold group that kHead opened. The size set
// after the title lies outside any inner group, so it holds for the rest of the document.
const std::string kAfterTitle =
    " Settings Program}\\par\\par\\fs24\r\n"
    "This program will help you configure the option jumpers and settings associated with this product. You should have the product in-hand when first using this program.\\par\\par\r\n"
    "{\\cf1\\fs24\\b Yellow circles} provide information on configuring jumpers and switches.\\par\\par\r\n"
    "{\\cf2\\fs24\\b Blue circles} are informational only. They provide information on standard and optional features of the product family.\\par\\par\r\n"
    "{\\cf3\\fs24\\b Red circles} handle calibration and types of configuration that require actually controlling the hardware device. Run this settings program again once the card is installed. "
    "Repeat the {\\cf1 setup circles} (using the same settings) to configure this program, then perform the {\\cf3 calibration circles}.\\par\\par\r\n"
    "Mouse over the highlight circles to see configuration or information popups for {\\cf1 setup}, {\\cf2 features}, and {\\cf3 calibration}. Click a highlight circle to make its popup remain on-screen. "
    "You can have all or as many of these popups onscreen at the same time as you desire.\\par\\par\r\n";
// Present only with MultiPort on. The large bold format ends with the inner group, and of the two
// blanks after the dash word the first merely ends that word.
const std::string kNote =
    "{\\fs32\\b Note:} Make sure to set the jumpers for each option group \\emdash  the configuration options for each port are handled identically; this program only shows the setup once, but you need to perform this setup for each group of options on your device.\\par\\par\r\n";


// Leaves bSeries at its default of true, which is where "Series" in the expected titles comes
// from. The B name is empty but unused until a test turns on UseCardNameB.
void Configure(TSetupSupporter& s)
{
    s.SetCompanyName("KORVEL");
    s.SetCardNameA("VELUM-4");
    s.SetCardNameB("");
    s.SetMultiPort(true);
}

} // namespace

TEST(HelpDocument, StoredSettingsGiveTheDocumentByteForByte)
{
    TSetupSupporter s(nullptr);
    Configure(s);
    EXPECT_EQ(s.HelpDocument(s.CardName()), kHead + "KORVEL VELUM-4 Series" + kAfterTitle + kNote + "}");
}

TEST(HelpDocument, VariantsOfTheSettings)
{
    struct Case {
        const char* Name;
        // A plain function pointer, so the lambdas in the table can't capture anything.
        void (*Change)(TSetupSupporter&);
        std::string Expected;
    };
    // Expected as soon as a card-string handler is assigned; it sits after the note and before the
    // closing brace.
    const std::string cards = "To see a list of VELUM-4 cards installed, click \"Display VELUM-4 Cards Installed\" under the File menu.\\par\\par\r\n";
    // Each row changes one setting from Configure's baseline. With an empty B name the title keeps
    // the blanks on both sides of the missing name, hence "KORVEL  Series" with two.
    const Case cases[] = {
        {"MultiPort off", [](TSetupSupporter& s) { s.SetMultiPort(false); }, kHead + "KORVEL VELUM-4 Series" + kAfterTitle + "}"},
        {"card-string handler", [](TSetupSupporter& s) { s.OnGetCardString = [](TObject*, int32_t) { return std::string(); }; },
         kHead + "KORVEL VELUM-4 Series" + kAfterTitle + kNote + cards + "}"},
        {"bSeries off", [](TSetupSupporter& s) { s.SetbSeries(false); }, kHead + "KORVEL VELUM-4" + kAfterTitle + kNote + "}"},
        {"UseCardNameB with an empty B name", [](TSetupSupporter& s) { s.SetUseCardNameB(true); },
         kHead + "KORVEL  Series" + kAfterTitle + kNote + "}"},
    };
    for (const Case& c : cases) {
        // A new supporter for each row, so that one row's change can't leak into the next.
        TSetupSupporter s(nullptr);
        Configure(s);
        c.Change(s);
        // CardName() is asked after the change, which lets the UseCardNameB row take effect.
        EXPECT_EQ(s.HelpDocument(s.CardName()), c.Expected) << c.Name;
    }
}

TEST(HelpDocument, SupportTextAndHeader)
{
    TSetupSupporter s(nullptr);
    Configure(s);
    // Goes into the middle of a sentence, between "You can call us" and "for any of your product
    // questions", so it has to read as a phrase without a full stop.
    s.SetCallHow("between 8 am and 5 pm Pacific Time at 555-0100");
    EXPECT_EQ(s.SupportText(),
              "There are several ways to get technical support. First and fastest is to skim the relevant sections of "
              "the manual. However, some questions require personal assistance, and KORVEL stands ready to provide that "
              "help. You can call us between 8 am and 5 pm Pacific Time at 555-0100 for any of your product questions.\r\n\r\n"
              "In order to provide the best and fastest support possible, we ask that you be at your computer when you "
              "call, and have the KORVEL product manual and Software Master CD at hand.");
    EXPECT_EQ(s.HeaderText("VELUM-4", true), "VELUM-4 Series Settings Program");
    // The second argument tells whether a card was found; false turns the title into the negative
    // form.
    EXPECT_EQ(s.HeaderText("VELUM-4", false), "No VELUM-4 Series Card Found");
    s.SetbSeries(false);
    EXPECT_EQ(s.HeaderText("VELUM-4", true), "VELUM-4 Settings Program");
    // With bSeries off the negative form loses the word "Card" as well as "Series".
    EXPECT_EQ(s.HeaderText("VELUM-4", false), "No VELUM-4 Found");
}

TEST(HelpDocument, NewSupporterHasTheDeclaredValues)
{
    TSetupSupporter s(nullptr);
    EXPECT_EQ(s.CompanyName(), "");
    EXPECT_EQ(s.CardNameA(), "");
    EXPECT_FALSE(s.UseCardNameB());
    EXPECT_FALSE(s.MultiPort());
    EXPECT_EQ(s.Channels(), 8);
    EXPECT_TRUE(s.ChangeButtons());
    EXPECT_TRUE(s.bSeries());
    EXPECT_FALSE(s.HelpPending());
    EXPECT_FALSE(s.Calibrating());
    EXPECT_TRUE(s.CalibControls().empty());
    // The window handle exists right after construction, without an owner and before any set-up
    // call.
    EXPECT_NE(s.WindowHandle(), 0);
}

namespace {

// The run that is `text`, else the first that holds it, or null.
const TRtfRun* FindRun(const TRtfDocument& doc, const std::string& text)
{
    const TRtfRun* holding = nullptr;
    for (const TRtfParagraph& p : doc.Paragraphs)
        for (const TRtfRun& r : p.Runs) {
            // An exact match wins even over an earlier run that contains the text. "features"
            // first occurs inside the plain sentence about blue circles, but the coloured run that
            // is just this word is the one returned.
            if (r.Text == text)
                return &r;
            if (holding == nullptr && r.Text.find(text) != std::string::npos)
                holding = &r;
        }
    return holding;
}

} // namespace

TEST(HelpDocument, ReadsAsTitleColouredWordsAndNote)
{
    TSetupSupporter s(nullptr);
    Configure(s);
    const TRtfDocument doc = ReadRtf(s.HelpDocument(s.CardName()));
    // Stops here on a read error, since the checks below would only repeat it.
    ASSERT_TRUE(doc.Ok()) << doc.Error;
    ASSERT_EQ(doc.Colors.size(), 4u);
    EXPECT_EQ(doc.Colors[3], (TRtfColor{255, 64, 64}));

    struct Expect {
        const char* Text;
        // RTF counts font sizes in half points, so 32 means 16 pt and 24 means 12 pt.
        int HalfPoints;
        bool Bold;
        int ColorIndex;
    };
    // The rows also check that formats end with their groups: the text after "Yellow circles" is
    // plain again, and the text after "Note:" falls back from 32 to 24. The later coloured words
    // have no bold, as their groups set only a colour.
    const Expect runs[] = {
        {"KORVEL VELUM-4 Series Settings Program", 32, true, 0},
        {"This program will help you", 24, false, 0},
        {"Yellow circles", 24, true, 1},
        {" provide information on configuring", 24, false, 0},
        {"Blue circles", 24, true, 2},
        {"Red circles", 24, true, 3},
        {"setup circles", 24, false, 1},
        {"calibration circles", 24, false, 3},
        {"features", 24, false, 2},
        {"Note:", 32, true, 0},
        {" Make sure to set the jumpers", 24, false, 0},
    };
    for (const Expect& e : runs) {
        const TRtfRun* run = FindRun(doc, e.Text);
        ASSERT_NE(run, nullptr) << e.Text;
        EXPECT_EQ(run->Format.HalfPoints, e.HalfPoints) << e.Text;
        EXPECT_EQ(run->Format.Bold, e.Bold) << e.Text;
        EXPECT_EQ(run->Format.ColorIndex, e.ColorIndex) << e.Text;
        EXPECT_EQ(run->Format.FontName, "Verdana") << e.Text;
    }
    // The bytes are the UTF-8 form of the em dash; one of the two source blanks remains after it.
    EXPECT_NE(doc.Text().find("option group \xE2\x80\x94 the configuration"), std::string::npos)
        << "the dash word becomes an em dash; the first blank after it ends the word";
    EXPECT_EQ(doc.Text().find('\r'), std::string::npos) << "CR LF in the source is not text";
}

TEST(RichEdit, MalformedTextIsShownAsFarAsItReads)
{
    // Unbalanced groups, escapes cut off at the end, unknown words, plain text and nothing at all:
    // the box must take each of them without throwing.
    const char* inputs[] = {
        "{\\rtf1 {\\b unbalanced",
        "{\\rtf1 closing}} too many}",
        "{\\rtf1 truncated escape \\",
        "{\\rtf1 bad hex \\'4",
        "{\\rtf1 {\\*\\unknowndest skipped} {\\fancything also} kept}",
        "plain text, not rich text",
        "",
    };
    TRichEdit box(nullptr);
    for (const char* input : inputs) {
        box.SetRichText(input);
        // The source text is handed back unchanged even where the reader couldn't make full sense
        // of it.
        EXPECT_EQ(box.RichText(), input);
        // Holds for the empty string too, so code that uses the document can count on a first
        // paragraph.
        EXPECT_FALSE(box.Document().Paragraphs.empty()) << input;
    }
    box.SetRichText("{\\rtf1 {\\b unbalanced");
    EXPECT_NE(box.PlainText().find("unbalanced"), std::string::npos);
    // The starred form marks a destination that a reader may ignore, so the whole inner group
    // disappears while the text after it stays.
    box.SetRichText("{\\rtf1 {\\*\\unknowndest skipped} kept}");
    EXPECT_EQ(box.PlainText().find("skipped"), std::string::npos);
    EXPECT_NE(box.PlainText().find("kept"), std::string::npos);
}
