// The bench sheet read from a small layout of another card: its settings in menu order, the jumper
// states each option's own handler sets on a private copy, the option chosen in the guide, pages
// that hold every text, and the PDF written from it.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "controls/SetupCtrls.h"
#include "controls/sheet/BenchSheet.h"
#include "controls/sheet/SheetPages.h"
#include "platform/controls/ComboBox.h"
#include "platform/forms/Form.h"
#include "platform/forms/Menus.h"
#include "platform/forms/SheetPrinting.h"
#include "platform/layout/FormBinding.h"
#include "platform/layout/LayoutLoader.h"
#include "tests/controls/sheet/RecordingCanvas.h"

namespace {

// Checks how a window's layout becomes a bench sheet and how that sheet reaches the page. Most
// tests load the fixture layout into a TBenchFixtureForm and hand it to ReadBenchSheet as a
// private copy; where the current choice matters, a second form stands for the guide on screen.
// The sheet that comes back is compared value by value, or painted onto a TRecordingCanvas or into
// a PDF that command line tools read back. The forms share the static switch Throws, so a test
// that sets it has to clear it again.
std::string FixtureLayout()
{
    std::ifstream in(SOURCE_DIR "/tests/controls/sheet/BenchFixture.lay");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The fixture's window: its list closes SLW for the first option, FST for the second, and leaves
// the jumpers as they are for the third.
class TBenchFixtureForm : public TForm {
public:
    // Runs for every form a test makes, often several in one process, so the two registrations
    // have to bear being repeated.
    explicit TBenchFixtureForm(TComponent* owner) : TForm(owner)
    {
        RegisterSetupControls();
        RegisterFormClass("TBenchFixtureForm", typeid(TBenchFixtureForm));
        // The layout names its classes as text, so they are registered before it is read. The Bind
        // calls follow it because the components they look up exist only once it has been read.
        ReadComponentLayout(this, FixtureLayout());
        Bind(this, SpeedBox, "SpeedBox");
        Bind(this, SlowJumper, "SlowJumper");
        Bind(this, FastJumper, "FastJumper");
        Bind(this, SpareJumper, "SpareJumper");
    }
    // A layout can give an event handler only by name. The table is shared by all forms, while
    // `this` is passed separately, so a handler found for one form moves that form's own jumpers.
    std::any MethodAddress(const std::string& name) override
    {
        static const TNotifyHandler<TBenchFixtureForm> handlers[] = {
            {"SpeedBoxChange", &TBenchFixtureForm::SpeedBoxChange}};
        return FindNotifyHandler(this, handlers, name);
    }
    // An index other than 0 or 1 takes neither branch, so SLW and FST keep the states they had.
    // What the third option shows therefore depends on the reader restoring the start states
    // before it.
    void SpeedBoxChange(TObject*)
    {
        // Tested before any jumper moves, so a failing call leaves the form as it was.
        if (Throws)
            throw std::runtime_error("the handler failed");
        if (SpeedBox->ItemIndex() == 0) {
            SlowJumper->SetClosed(true);
            FastJumper->SetClosed(false);
        } else if (SpeedBox->ItemIndex() == 1) {
            SlowJumper->SetClosed(false);
            FastJumper->SetClosed(true);
        }
        SpareJumper->SetJumperState(jsLeft); // whatever the option: the list does not move it
    }

    // Null until the constructor binds them; this class never deletes them.
    TComboBox* SpeedBox = nullptr;
    TTwoJumper* SlowJumper = nullptr;
    TTwoJumper* FastJumper = nullptr;
    TThreeJumper* SpareJumper = nullptr;
    // Static, so that it also reaches forms made later, such as the one built inside the painting
    // callback.
    static inline bool Throws = false;
};

// Sheet pictures and the reference drawings must use the same scale, since SamePixels rejects
// pictures of different sizes.
constexpr double kScale = 3.5;

// Compares the low 24 bits only: 0xFF102030 and 0x00102030 count as equal. The sizes are compared
// first because the loops index both pictures with the bounds of `a`.
bool SamePixels(const TBitmap& a, const TBitmap& b)
{
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if ((a.ScanLine(y)[x] & 0xFFFFFF) != (b.ScanLine(y)[x] & 0xFFFFFF))
                return false;
    return true;
}

// Gives what the command writes to its standard output; error text is included only if the command
// redirects it. The exit status is ignored, and a pipe that cannot be opened gives an empty
// string, so callers must look for text they expect.
std::string Output(const std::string& command)
{
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        // The block is not null-terminated, so exactly the `n` bytes read are appended; a count of
        // 0 ends the loop.
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            output.append(buffer, n);
        pclose(pipe);
    }
    return output;
}

} // namespace

TEST(BenchSheet, SettingsInTheMenusOrderWithTheirCirclesAndExplanations)
{
    TBenchFixtureForm copy(nullptr);
    const TBenchSheet sheet = ReadBenchSheet(copy, nullptr, kScale);
    EXPECT_EQ(sheet.Header, "Fixture Board"); // no setup supporter: the window's caption
    EXPECT_EQ(sheet.PhotoWidth, 240);
    EXPECT_EQ(sheet.PhotoHeight, 180);
    EXPECT_EQ(sheet.Photo.Width(), 40); // the photograph at its own resolution
    EXPECT_EQ(sheet.Photo.Height(), 30);

    // The informational circle comes first in the layout, but "&Settings" stands before "&Options".
    ASSERT_EQ(sheet.Settings.size(), 2u);
    EXPECT_EQ(sheet.Settings[0].Title, "Line Speed");
    EXPECT_EQ(sheet.Settings[0].Explanation, "Close SLW for a slow line and FST for a fast one.");
    EXPECT_EQ(sheet.Settings[1].Title, "Fan Header");
    EXPECT_EQ(sheet.Settings[1].Explanation, "The fan header powers a case fan.");
    // A setting that only informs has an explanation but no list, so code that goes through the
    // settings must not assume a first list.
    EXPECT_TRUE(sheet.Settings[1].OptionLists.empty());

    // The circles keep the layout's order, unlike the settings above. Line Speed has two circles,
    // told apart by their place names, yet is a single setting.
    const struct {
        std::string title, place;
        THighlightType kind;
        TRect rect;
    } circles[] = {{"Fan Header", "", htOptions, Bounds(180, 20, 30, 30)},
                   {"Line Speed", "Left", htSettings, Bounds(20, 100, 24, 24)},
                   {"Line Speed", "Right", htSettings, Bounds(60, 100, 24, 24)}};
    ASSERT_EQ(sheet.Circles.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(sheet.Circles[i].Title, circles[i].title) << i;
        EXPECT_EQ(sheet.Circles[i].PlaceName, circles[i].place) << i;
        EXPECT_EQ(sheet.Circles[i].Kind, circles[i].kind) << i;
        EXPECT_EQ(sheet.Circles[i].Place, circles[i].rect) << i;
    }
}

// The expected pictures come from a second form whose jumpers are set directly, without the
// handler, and drawn at the same scale. A wrong state therefore shows up as differing pixels.
TEST(BenchSheet, EachOptionShowsTheJumpersItsOwnHandlerSetsFromTheSameStart)
{
    TBenchFixtureForm copy(nullptr);
    const TBenchSheet sheet = ReadBenchSheet(copy, nullptr, kScale);
    ASSERT_EQ(sheet.Settings[0].OptionLists.size(), 1u);
    const std::vector<TSheetOption>& options = sheet.Settings[0].OptionLists[0];
    // The third option's handler moves nothing: it shows the layout's states, not the second's.
    const struct {
        const char* text;
        bool slow, fast;
    } cases[] = {{"Slow lane", true, false}, {"Fast lane", false, true}, {"Either lane", false, false}};
    ASSERT_EQ(options.size(), 3u);
    TBenchFixtureForm reference(nullptr);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(options[i].Text, cases[i].text);
        // No guide on screen was passed, so no option counts as chosen.
        EXPECT_FALSE(options[i].Chosen);
        // The spare jumper is never moved by the list, so it is left out.
        ASSERT_EQ(options[i].Jumpers.size(), 2u) << cases[i].text;
        EXPECT_EQ(options[i].Jumpers[0].Label, "SLW");
        EXPECT_EQ(options[i].Jumpers[1].Label, "FST");
        // Both jumpers are set in every round, so the reference carries nothing over. In the third
        // round both are open; had the sheet kept FST closed from the second option, the pictures
        // would differ.
        reference.SlowJumper->SetClosed(cases[i].slow);
        reference.FastJumper->SetClosed(cases[i].fast);
        TBitmap slow, fast;
        reference.SlowJumper->DrawPicture(slow, kScale);
        reference.FastJumper->DrawPicture(fast, kScale);
        EXPECT_TRUE(SamePixels(options[i].Jumpers[0].Picture, slow)) << cases[i].text;
        EXPECT_TRUE(SamePixels(options[i].Jumpers[1].Picture, fast)) << cases[i].text;
    }
    // At the device's size: round(3.5 * 34) = 119 (halves to even), round(3.5 * 18) = 63.
    EXPECT_EQ(options[0].Jumpers[0].Picture.Width(), 119);
    EXPECT_EQ(options[0].Jumpers[0].Picture.Height(), 63);
    // FST has the two sides swapped against SLW: 63 wide and 119 high.
    EXPECT_EQ(options[0].Jumpers[1].Picture.Width(), 63);
    EXPECT_EQ(options[0].Jumpers[1].Picture.Height(), 119);
}

TEST(BenchSheet, OnADarkDesktopTheDrawingsAreMadeForWhitePaper)
{
    // Every system colour becomes the same dark grey before the form is built. Its three bytes are
    // equal, so the value reads the same in colour and in pixel byte order.
    std::array<TColor, 25> dark;
    dark.fill(0x202020);
    SetSystemColors(dark);
    TBenchFixtureForm copy(nullptr);
    const TBenchSheet sheet = ReadBenchSheet(copy, nullptr, kScale);
    // Taken before the reset below, as only then does it tell whether ReadBenchSheet put the dark
    // colours back. The expectations come after the reset, where clBtnFace again means the classic
    // colour.
    const TColor afterwards = ColorToRGB(clBtnFace);
    ResetSystemColors();
    // The jumper's corner is its background: the classic button face, not the desktop's.
    const TBitmap& picture = sheet.Settings[0].OptionLists[0][2].Jumpers[0].Picture;
    EXPECT_EQ(picture.ScanLine(0)[0] & 0xFFFFFF, ColorToPixel(clBtnFace) & 0xFFFFFF);
    // Without this difference the check above would pass for a drawing made in the dark colours
    // too.
    EXPECT_NE(ColorToPixel(clBtnFace) & 0xFFFFFF, 0x202020u);
    EXPECT_EQ(afterwards, 0x202020) << "the desktop's colours are back";
}

TEST(BenchSheet, TheChosenOptionIsReadFromTheGuideOnScreenWhichStaysAsItWas)
{
    TBenchFixtureForm shown(nullptr);
    // Selecting runs the form's handler, which closes FST and may ask for repaints. The counts
    // below are taken afterwards, so any later increase comes from reading the sheet.
    shown.SpeedBox->UserSelected(1);
    const int requests = shown.FastJumper->RepaintRequests() + shown.SlowJumper->RepaintRequests();
    const int menuItems = shown.Menu()->Items()->Count();
    TBenchFixtureForm copy(nullptr);
    const TBenchSheet sheet = ReadBenchSheet(copy, &shown, kScale);
    const std::vector<TSheetOption>& options = sheet.Settings[0].OptionLists[0];
    EXPECT_FALSE(options[0].Chosen);
    EXPECT_TRUE(options[1].Chosen);
    EXPECT_FALSE(options[2].Chosen);

    EXPECT_EQ(shown.SpeedBox->ItemIndex(), 1);
    EXPECT_FALSE(shown.SlowJumper->Closed());
    EXPECT_TRUE(shown.FastJumper->Closed());
    EXPECT_EQ(shown.SpareJumper->JumperState(), jsLeft);
    EXPECT_EQ(shown.FastJumper->RepaintRequests() + shown.SlowJumper->RepaintRequests(), requests);
    EXPECT_EQ(shown.Menu()->Items()->Count(), menuItems); // no group menus added to the guide's menu
}

// Covers both ways a failure can surface: straight from ReadBenchSheet, and through WritePdf,
// which has to let the exception pass and still leave the folder empty.
TEST(BenchSheet, AHandlerThatFailsIsAnErrorNotACrashAndLeavesNoFile)
{
    TBenchFixtureForm copy(nullptr);
    TBenchFixtureForm::Throws = true;
    EXPECT_THROW(ReadBenchSheet(copy, nullptr, kScale), std::runtime_error);

    const std::string folder = testing::TempDir() + "failed-sheet";
    // Clears what an earlier run may have left, so that the folder's contents tell about this run
    // alone.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    std::string error;
    EXPECT_THROW(SheetPrinter().WritePdf(folder + "/sheet.pdf", "Fixture sheet", TPaperSize::A4,
                                         [](IPageCanvas& canvas) {
                                             TBenchFixtureForm failing(nullptr);
                                             PaintBenchSheet(canvas, ReadBenchSheet(failing, nullptr, 1.0), {});
                                         },
                                         error),
                 std::runtime_error);
    // EXPECT_THROW records a failure and goes on, so this line is reached even when a check above
    // fails and later tests get a working handler.
    TBenchFixtureForm::Throws = false;
    EXPECT_TRUE(std::filesystem::is_empty(folder)) << "a half-written sheet or its temporary file was left";
    std::filesystem::remove_all(folder);
}

TEST(BenchSheet, PagesHoldEveryTextTheCirclesATickBoxPerOptionAndTheChosenMark)
{
    TBenchFixtureForm shown(nullptr);
    shown.SpeedBox->UserSelected(2);
    TBenchFixtureForm copy(nullptr);
    TRecordingCanvas canvas;
    // The scale follows the canvas's resolution, so the drawings are made for the page they are
    // painted on.
    const TBenchSheet sheet = ReadBenchSheet(copy, &shown, JumperScale(canvas.Resolution()));
    PaintBenchSheet(canvas, sheet, {"Fixture Guide", "2.5", "2031-04-05"});

    for (const char* text : {"Fixture Board", "Line Speed, Left", "Line Speed, Right", "Fan Header", "Line Speed",
                             "Close SLW for a slow line and FST for a fast one.", "The fan header powers a case fan.",
                             "Slow lane", "Fast lane", "Either lane", "SLW", "FST"})
        EXPECT_NE(canvas.Find(text), nullptr) << text;
    // The legend names the kinds present, and only those.
    int legend = 0;
    for (const auto& t : canvas.Texts) {
        // rfind with position 0 can match only at the start, so this tests for a prefix.
        legend += t.Text.rfind("Yellow circle", 0) == 0 || t.Text.rfind("Blue circle", 0) == 0 ? 1 : 0;
        EXPECT_EQ(t.Text.rfind("Red circle", 0), std::string::npos) << t.Text;
    }
    EXPECT_EQ(legend, 2);
    // The photograph, then each option's two drawings, kept exact.
    ASSERT_EQ(canvas.Pictures.size(), 7u);
    // One photograph and two jumpers for each of three options: 1 + 3 * 2 = 7 pictures, the
    // photograph first.
    EXPECT_EQ(canvas.Pictures[0].Kind, TPictureKind::Photograph);
    for (size_t i = 1; i < canvas.Pictures.size(); ++i)
        EXPECT_EQ(canvas.Pictures[i].Kind, TPictureKind::Drawing);
    // A circle per circle in its kind's colour, beside the legend's swatches.
    int yellow = 0, blue = 0;
    for (const auto& e : canvas.Ellipses) {
        // Colours are 0x00BBGGRR, so 0x00FFFF is yellow and 0xFF0000 is blue.
        yellow += e.Fill == 0x00FFFF ? 1 : 0;
        blue += e.Fill == 0xFF0000 ? 1 : 0;
    }
    // Two circles for Line Speed and one swatch in the legend; below, one circle for Fan Header
    // and its swatch.
    EXPECT_EQ(yellow, 2 + 1);
    EXPECT_EQ(blue, 1 + 1);
    // A box to tick per option, and the mark on the row of the option chosen in the guide.
    std::vector<TRecordingCanvas::TFigure> boxes;
    // Opacity 0 means an outline only, which tells the tick boxes from filled rectangles.
    for (const auto& r : canvas.Rectangles)
        if (r.FillOpacity == 0)
            boxes.push_back(r);
    ASSERT_EQ(boxes.size(), 3u);
    ASSERT_EQ(canvas.Count("chosen now"), 1);
    // Find cannot give null here, as the count was asserted first. Positions grow downwards, so a
    // mark below the second box's bottom belongs to the third row.
    const double mark = canvas.Find("chosen now")->Place.Top;
    EXPECT_GT(mark, canvas.Find("Either lane")->Place.Top);
    EXPECT_GT(mark, boxes[1].Place.Bottom());
    // The footer on every page.
    EXPECT_EQ(canvas.Pages, 2);
    EXPECT_EQ(canvas.Count("Fixture Guide 2.5"), 2);
    EXPECT_EQ(canvas.Count("2031-04-05"), 2);
    EXPECT_NE(canvas.Find("Page 2"), nullptr);
}

// Builds the sheet by hand, since the fixture's list is too short to be split over pages.
TEST(BenchSheet, ALongListGoesOnToTheNextPageWithItsHeadingAndNothingRunsIntoTheFooter)
{
    TBenchSheet sheet;
    sheet.Header = "Many options";
    TSheetSetting setting;
    setting.Title = "Long List";
    setting.Explanation = "Pick one.";
    setting.OptionLists.emplace_back();
    for (int i = 0; i < 40; ++i) {
        TSheetOption option{"Option " + std::to_string(i), false, {TSheetJumper{}}};
        option.Jumpers[0].Label = "J";
        option.Jumpers[0].Width = 34;
        option.Jumpers[0].Height = 18;
        option.Jumpers[0].Picture.SetSize(34, 18);
        setting.OptionLists[0].push_back(option);
    }
    sheet.Settings.push_back(setting);
    TRecordingCanvas canvas(215.9, 279.4); // Letter
    PaintBenchSheet(canvas, sheet, {"Guide", "1", "today"});
    EXPECT_GE(canvas.Pages, 4);
    EXPECT_GE(canvas.Count("Long List (continued)"), 2);
    // Count compares whole texts, so "Option 7" is not counted. Three continued headings, for
    // example, go with four table headings: one at the start and one after each break.
    EXPECT_EQ(canvas.Count("Option"), canvas.Count("Long List (continued)") + 1); // the table's heading
    // Exactly once each: a page break neither drops nor repeats a row.
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(canvas.Count("Option " + std::to_string(i)), 1) << i;
    // On this Letter page the limit is 279.4 - 25 + 4 = 258.4 from the top.
    const double footer = canvas.PageHeight() - 25 + 4;
    for (const auto& t : canvas.Texts) {
        // The footer's own texts lie below the limit by design and are left out. For the others
        // the wrapped height is added, so the last line of a long text counts, not just its top.
        if (t.Text.rfind("Page ", 0) != 0 && t.Text != "Guide 1" && t.Text != "today") {
            EXPECT_LE(t.Place.Top + canvas.TextHeight(t.Text, t.Place.Width, t.Font), footer) << t.Text;
        }
    }
    for (const auto& p : canvas.Pictures)
        EXPECT_LE(p.Place.Bottom(), footer);
}

TEST(BenchSheet, TheFixturesOwnPdfHoldsItsTextsAndNothingOfAnotherCard)
{
    const std::string path = testing::TempDir() + "fixture-sheet.pdf";
    // A file from an earlier run could otherwise be read in place of the one written now.
    std::remove(path.c_str());
    std::string error;
    const bool written = SheetPrinter().WritePdf(path, "Fixture sheet", TPaperSize::A4,
                                                 [](IPageCanvas& canvas) {
                                                     TBenchFixtureForm copy(nullptr);
                                                     PaintBenchSheet(canvas,
                                                                     ReadBenchSheet(copy, nullptr,
                                                                                    JumperScale(canvas.Resolution())),
                                                                     {"Fixture Guide", "2.5", "2031-04-05"});
                                                 },
                                                 error);
    ASSERT_TRUE(written) << error;
    // The quotes keep a path with spaces in one piece, "-" sends the text to standard output, and
    // 2>&1 puts the tool's own error message into the failure report.
    const std::string text = Output("pdftotext -layout '" + path + "' - 2>&1");
    for (const char* part : {"Fixture Board", "Line Speed, Left", "Line Speed, Right", "Fan Header", "Slow lane",
                             "Fast lane", "Either lane", "SLW", "FST", "The fan header powers a case fan.",
                             "Fixture Guide 2.5", "2031-04-05"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    for (const char* other : {"VELUM", "Termination", "Baud"})
        EXPECT_EQ(text.find(other), std::string::npos) << other;
    // Matches pdfinfo's column spacing exactly. If the tool cannot run, the output lacks this line
    // and the check fails.
    EXPECT_NE(Output("pdfinfo '" + path + "'").find("Pages:           2"), std::string::npos);
    // After a failure the PDF stays behind to be looked at.
    if (!HasFailure())
        std::remove(path.c_str());
}
