// The guide's bench sheet: its File menu commands, what the sheet reads from the guide's own layout
// (the jumper states each option's handler sets, the option chosen now), and that the windows on the
// screen do not change while it is made.
#include <gtest/gtest.h>

#include <QApplication>

#include <algorithm>
#include <cmath>

#include "app/GuideSheet.h"
#include "app/MainForm.h"
#include "controls/sheet/BenchSheet.h"
#include "controls/sheet/SheetCallouts.h"
#include "controls/sheet/SheetPages.h"
#include "platform/forms/Screen.h"
#include "platform/forms/SheetPrinting.h"
#include "platform/testing/TestBackend.h"
#include "platform/testing/TestServices.h"
#include "tests/controls/sheet/RecordingCanvas.h"

namespace {

// Holds the live main window, the one a user would have on screen. Tests that read a sheet
// directly build a second form from MainFormLayout, because reading runs the option handlers; the
// menu tests call the live window's commands with TFakePrinter in place of the real printer.
class GuideSheet : public testing::Test {
protected:
    void SetUp() override
    {
        TestServices().Reset();
        form = std::make_unique<TMainForm>(nullptr);
        // Without its activation handler the window does not build the supporter's help windows,
        // which would only get in the way of the form and menu counts.
        form->OnActivate = nullptr;
        form->ShowForm();
        // Called by hand because these tests do not wait for a first paint, which is when the
        // controls would otherwise be made ready.
        form->PrepareControls();
    }
    void TearDown() override
    {
        // The window goes first and the events are run afterwards, so whatever its destruction
        // queued is dealt with here and not in the next test.
        form.reset();
        QApplication::processEvents();
    }
    std::unique_ptr<TMainForm> form;
};

// Pixels of the shunt's colour (maroon) in the upper and the lower half of a drawing.
std::pair<int, int> ShuntPixels(const TBitmap& picture)
{
    // The mask drops the top byte, so only the colour is compared. With an odd height the middle
    // row counts as lower: for 5 rows, 5 / 2 = 2, so rows 0 and 1 are upper and 2 to 4 lower.
    int upper = 0, lower = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if ((picture.ScanLine(y)[x] & 0xFFFFFF) == 0x800000)
                (y < picture.Height() / 2 ? upper : lower) += 1;
    return {upper, lower};
}

// Records what the menu commands ask of the printer and writes nothing.
class TFakePrinter : public ISheetPrinter {
public:
    // Differs on purpose from the initial A4 in Paper, so finding Letter there later proves that
    // the export passed on the locale's paper.
    TPaperSize LocalePaper() override { return TPaperSize::Letter; }
    bool WritePdf(const std::string& path, const std::string& title, TPaperSize paper, const TSheetPaint& paint,
                  std::string& error) override
    {
        Written = path;
        Title = title;
        Paper = paper;
        // Runs the real paint function on a recording canvas, so the pages are truly laid out and
        // counted although no file is made.
        TRecordingCanvas canvas;
        paint(canvas);
        Pages = canvas.Pages;
        // One string drives both results: an empty Failure means success, any other text is the
        // reason reported together with false.
        error = Failure;
        return Failure.empty();
    }
    void PrintWithPreview(TForm* over, const std::string& title, TPaperSize, const TSheetPaint& paint) override
    {
        PreviewOver = over;
        Title = title;
        TRecordingCanvas canvas;
        paint(canvas);
        Pages = canvas.Pages;
    }
    bool AskPdfPath(TForm*, const std::string& caption, const std::string& suggested, std::string& path) override
    {
        Caption = caption;
        Suggested = suggested;
        // An empty Answer plays the user cancelling the dialog, which is also the state a new fake
        // starts in.
        path = Answer;
        return !Answer.empty();
    }
    std::string Answer, Failure, Written, Title, Caption, Suggested;
    TPaperSize Paper = TPaperSize::A4;
    TForm* PreviewOver = nullptr;
    int Pages = 0;
};


TEST_F(GuideSheet, FileMenuOffersPrintAndExportAboveExit)
{
    TMenuItem* file = form->File1;
    ASSERT_EQ(file->Count(), 4);
    EXPECT_EQ(file->Items(0)->Caption(), "&Print...");
    EXPECT_EQ(file->Items(0)->ShortCut(), "Ctrl+P");
    EXPECT_EQ(file->Items(1)->Caption(), "Export Sheet as P&DF...");
    EXPECT_EQ(file->Items(2)->Caption(), "-");
    // Compares pointers, not captions: the last entry must be the form's own Exit item, not a new
    // one that looks like it.
    EXPECT_EQ(file->Items(3), form->Exit2);
}

TEST_F(GuideSheet, EachOptionShowsTheJumperStatesItsHandlerSets)
{
    // The sheet is read from a separate form, since finding each option's jumper states means
    // running its handler, and that changes the controls.
    TMainForm copy(nullptr, MainFormLayout());
    const TBenchSheet sheet = ReadBenchSheet(copy, nullptr, 2.0);
    // Asserted, not just expected, because the settings are indexed below and a short list would
    // be read past its end.
    ASSERT_EQ(sheet.Settings.size(), 2u);
    EXPECT_EQ(sheet.Header, "VELUM-4 Series Settings Program");
    EXPECT_EQ(sheet.CardName, "VELUM-4");
    EXPECT_EQ(sheet.Circles.size(), 9u);
    // The photograph at 2x for the paper, the circles still placed in the board image's pixels.
    EXPECT_EQ(sheet.Photo.Width(), 1200);
    EXPECT_EQ(sheet.Photo.Height(), 902);
    EXPECT_EQ(sheet.PhotoWidth, 600);
    EXPECT_EQ(sheet.PhotoHeight, 451);

    // Baud Multiplier: COMx turned right, so the left pair is the upper one.
    const TSheetSetting& clock = sheet.Settings[0];
    EXPECT_EQ(clock.Title, "Baud Multiplier");
    ASSERT_EQ(clock.OptionLists.size(), 1u);
    ASSERT_EQ(clock.OptionLists[0].size(), 2u);
    // One drawing per option, split into halves so that the shunt's position can be told without
    // comparing whole pictures.
    const auto x1 = ShuntPixels(clock.OptionLists[0][0].Jumpers.at(0).Picture);
    const auto x8 = ShuntPixels(clock.OptionLists[0][1].Jumpers.at(0).Picture);
    EXPECT_EQ(clock.OptionLists[0][0].Jumpers[0].Label, "COMx");
    // Requiring more than double allows some of the colour in the other half, and still fails a
    // drawing without a shunt, since 0 is not greater than 0.
    EXPECT_GT(x1.first, 2 * x1.second) << "X1 sets the shunt on the upper pair";
    EXPECT_GT(x8.second, 2 * x8.first) << "X8 sets the shunt on the lower pair";

    const TSheetSetting& termination = sheet.Settings[1];
    EXPECT_EQ(termination.Title, "Port Termination");
    ASSERT_EQ(termination.OptionLists.size(), 1u);
    // The second column is the transmit jumper LDxO and the third the receive jumper LDxI, true
    // where the option closes it. The order of rows is the order of the panel's option list.
    const struct {
        const char* text;
        bool out, in;
    } rows[] = {{"Terminate Neither", false, false},
                {"Terminate Tx", true, false},
                {"Terminate Rx", false, true},
                {"Terminate Both", true, true}};
    ASSERT_EQ(termination.OptionLists[0].size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const TSheetOption& option = termination.OptionLists[0][i];
        EXPECT_EQ(option.Text, rows[i].text);
        ASSERT_EQ(option.Jumpers.size(), 2u);
        EXPECT_EQ(option.Jumpers[0].Label, "LDxO");
        EXPECT_EQ(option.Jumpers[1].Label, "LDxI");
        const auto out = ShuntPixels(option.Jumpers[0].Picture);
        const auto in = ShuntPixels(option.Jumpers[1].Picture);
        // An open jumper is drawn without any shunt, so the halves are added and only presence
        // counts, not position.
        EXPECT_EQ(out.first + out.second > 0, rows[i].out) << rows[i].text;
        EXPECT_EQ(in.first + in.second > 0, rows[i].in) << rows[i].text;
        // 18 x 34 at scale 2.
        EXPECT_EQ(option.Jumpers[0].Picture.Width(), 36);
        EXPECT_EQ(option.Jumpers[0].Picture.Height(), 68);
    }
}

// Checks the names twice: first in the sheet's data, then as texts and tick boxes on the painted
// pages.
TEST_F(GuideSheet, EachCircleIsNamedAsThePanelNamesItsJumperAndThePortsAreTickedOneByOne)
{
    TMainForm copy(nullptr, MainFormLayout());
    const TBenchSheet sheet = ReadBenchSheet(copy, nullptr, 1.0);
    // A place's number is the panel's jumper from the left: 1 LDxO (transmit), 2 LDxI (receive).
    const struct {
        // The port letter replaces the x of the panel's label and the digit picks the jumper: A1
        // gives LDAO, D2 gives LDDI. The clock circle comes first and has an empty place, as there
        // is just one of it.
        const char* place;
        const char* part;
        const char* note;
    } parts[] = {{"", "COMx", "pin 1 on the left"},     {"A1", "LDAO", "Terminate Tx"}, {"A2", "LDAI", "Terminate Rx"},
                 {"B1", "LDBO", "Terminate Tx"},       {"B2", "LDBI", "Terminate Rx"}, {"C1", "LDCO", "Terminate Tx"},
                 {"C2", "LDCI", "Terminate Rx"},       {"D1", "LDDO", "Terminate Tx"}, {"D2", "LDDI", "Terminate Rx"}};
    // The loop pairs circles and rows by index, so the counts must agree before it starts, and the
    // order of the circles is part of what is checked.
    ASSERT_EQ(sheet.Circles.size(), std::size(parts));
    for (size_t i = 0; i < std::size(parts); ++i) {
        EXPECT_EQ(sheet.Circles[i].PlaceName, parts[i].place) << i;
        EXPECT_EQ(sheet.Circles[i].Part, parts[i].part) << i;
        EXPECT_EQ(sheet.Circles[i].Note, parts[i].note) << i;
    }
    // The clock is set once for the card, so it has no units; the termination is set for each
    // port, which is what gives it a tick box per port.
    EXPECT_TRUE(sheet.Settings[0].Units.empty());
    EXPECT_EQ(sheet.Settings[1].Units, (std::vector<std::string>{"Port A", "Port B", "Port C", "Port D"}));
    // The clock's drawing stands upright with pin 1 at the top (turned right).
    EXPECT_EQ(sheet.Settings[0].OptionLists[0][0].Jumpers[0].PinOne, TPinOne::Top);
    EXPECT_EQ(sheet.Settings[1].OptionLists[0][0].Jumpers[0].PinOne, TPinOne::None);

    TRecordingCanvas canvas;
    PaintBenchSheet(canvas, sheet, {"Guide", "1.0", "today"});
    for (const char* text : {"Port A", "Port B", "Port C", "Port D", "LDAO", "LDDI", "pin 1 on the left", "Serial number", "Date", "Set by", "The jumper drawings"})
        EXPECT_NE(canvas.Find(text), nullptr) << text;
    // A box per option of each port, none per option of the list itself; two for the clock.
    int boxes = 0;
    // A tick box is recognised as a rectangle with an outline and no fill; filled rectangles on
    // the pages are left out of the count.
    for (const auto& r : canvas.Rectangles)
        boxes += r.FillOpacity == 0 ? 1 : 0;
    // Four options for each of four ports make 16, and the clock's two options bring it to 18.
    EXPECT_EQ(boxes, 4 * 4 + 2);
    // The option's row, a box per port, and the note beside each port's transmit circle.
    EXPECT_EQ(canvas.Count("Terminate Tx"), 1 + 4 + 4);
}

// The least distance between two segments (0 where they cross).
double SegmentDistance(TPagePoint a, TPagePoint b, TPagePoint c, TPagePoint d)
{
    const auto toSegment = [](TPagePoint p, TPagePoint s, TPagePoint e) {
        // Projects the point onto the segment and limits the position t to its ends. For the
        // segment (0,0) to (10,0) and the point (13,4), t is 1.3, cut to 1, and the distance is 5.
        // A segment of no length uses t = 0 and avoids dividing by zero.
        const double dx = e.X - s.X, dy = e.Y - s.Y, length2 = dx * dx + dy * dy;
        const double t = length2 > 0 ? std::clamp(((p.X - s.X) * dx + (p.Y - s.Y) * dy) / length2, 0.0, 1.0) : 0.0;
        return std::hypot(s.X + t * dx - p.X, s.Y + t * dy - p.Y);
    };
    // The sign tells on which side of the line through p and q the point r lies, and 0 means on
    // it. Two points on opposite sides give a negative product.
    const auto side = [](TPagePoint p, TPagePoint q, TPagePoint r) {
        return (q.X - p.X) * (r.Y - p.Y) - (q.Y - p.Y) * (r.X - p.X);
    };
    // Strictly less than 0, so segments that only touch or lie on one line are not caught here.
    // They fall through to the end-point distances, which also come out as 0 when they meet.
    if (side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0)
        return 0;
    return std::min({toSegment(a, c, d), toSegment(b, c, d), toSegment(c, a, b), toSegment(d, a, b)});
}

// Every leader keeps clear of the other circles, ends on its own circle's edge and starts beside its
// own label; labels do not overlap; on A4 and on Letter.
TEST_F(GuideSheet, LeadersGoRoundTheOtherCircles)
{
    TMainForm copy(nullptr, MainFormLayout());
    const TBenchSheet sheet = ReadBenchSheet(copy, nullptr, 1.0);
    // The two paper sizes in millimetres, A4 and Letter. Letter is wider and shorter, so the
    // callouts have to find their way in a different space.
    for (const auto& [width, height] : {std::pair{210.0, 297.0}, std::pair{215.9, 279.4}}) {
        TRecordingCanvas canvas(width, height);
        // Margins of 15 on both sides leave 180 on A4 and 185.9 on Letter, so the photograph must
        // be wider than 99 and about 102 to pass the next check.
        const TPhotoLayout layout = LayOutPhoto(canvas, sheet, 15, 30, width - 30, 160);
        ASSERT_EQ(layout.Callouts.size(), 9u);
        EXPECT_GT(layout.Photo.Width, (width - 30) * 0.55) << "the photograph takes most of the width";
        for (const TSheetCallout& c : layout.Callouts) {
            const std::string name = c.Lines.front();
            // A leader is a path of at least one segment. The checks below use its first and last
            // points, so an empty one must stop the test here.
            ASSERT_GE(c.Leader.size(), 2u) << name;
            const TPagePoint start = c.Leader.front(), end = c.Leader.back();
            // A label left of the photograph sends its leader out of its right edge, a label on
            // the right out of its left edge, give or take 1.
            EXPECT_NEAR(start.X, c.Left ? c.Label.Right() : c.Label.Left, 1.0) << name;
            EXPECT_GE(start.Y, c.Label.Top) << name;
            EXPECT_LE(start.Y, c.Label.Bottom()) << name;
            // Scales the end point by the ellipse's half width and half height, which turns the
            // ellipse into a circle of radius 1. An end point half the width to the right of the
            // centre gives nx = 1, ny = 0 and the sum 1.
            const double nx = (end.X - (c.Ellipse.Left + c.Ellipse.Width / 2)) / (c.Ellipse.Width / 2);
            const double ny = (end.Y - (c.Ellipse.Top + c.Ellipse.Height / 2)) / (c.Ellipse.Height / 2);
            EXPECT_NEAR(nx * nx + ny * ny, 1.0, 0.02) << name << ": the leader ends on its circle";
            EXPECT_TRUE(c.Label.Right() <= layout.Photo.Left || c.Label.Left >= layout.Photo.Right()) << name;
            // Each pair of neighbouring points is one segment. The leader's own circle is skipped
            // because the leader has to end on it.
            for (size_t i = 1; i < c.Leader.size(); ++i)
                for (const TSheetCallout& other : layout.Callouts) {
                    if (other.Circle != c.Circle) {
                        EXPECT_FALSE(SegmentMeetsEllipse(c.Leader[i - 1], c.Leader[i], other.Ellipse, 0))
                            << name << " crosses " << other.Lines.front();
                    }
                }
            for (const TSheetCallout& other : layout.Callouts) {
                if (other.Circle == c.Circle)
                    continue;
                // Compares every segment of one leader with every segment of the other. More than
                // 0.5 is required, so lines that cross or nearly touch both fail.
                for (size_t i = 1; i < c.Leader.size(); ++i)
                    for (size_t j = 1; j < other.Leader.size(); ++j)
                        EXPECT_GT(SegmentDistance(c.Leader[i - 1], c.Leader[i], other.Leader[j - 1], other.Leader[j]), 0.5)
                            << name << " meets the leader of " << other.Lines.front();
                // Only labels on the same side need comparing: those on opposite sides already
                // have the photograph between them, as checked above.
                if (other.Left == c.Left) {
                    EXPECT_TRUE(c.Label.Bottom() <= other.Label.Top || other.Label.Bottom() <= c.Label.Top)
                        << name << " overlaps " << other.Lines.front();
                }
            }
        }
    }
}

TEST_F(GuideSheet, MakingTheSheetLeavesTheWindowsOnScreenAsTheyWereAndMarksTheOptionChosen)
{
    // Choices other than the first in each list, Terminate Both and X8, so that a control set back
    // to its first option would be noticed.
    form->LDBox->UserSelected(3);
    form->ClockBox->UserSelected(1);
    const int forms = Screen->FormCount();
    const int topItems = form->MainMenu1->Items()->Count();
    // The counts are taken after the choices, which may ask for repaints themselves, so any
    // difference later comes from making the sheet.
    const int requests = form->LDOutJumper->RepaintRequests() + form->LDInJumper->RepaintRequests() +
                         form->ClockJumper->RepaintRequests();
    TRecordingCanvas canvas;
    // GuideSheetPaint only returns the paint function; the second pair of brackets runs it at
    // once. It is given a way to make a copy as well as the live window.
    GuideSheetPaint(NewMainFormCopy, form.get())(canvas);

    EXPECT_EQ(form->LDBox->ItemIndex(), 3);
    EXPECT_EQ(form->ClockBox->ItemIndex(), 1);
    // The jumpers are checked besides the lists, because running an option's handler on the live
    // window would move them even if the list index were put back.
    EXPECT_TRUE(form->LDOutJumper->Closed());
    EXPECT_TRUE(form->LDInJumper->Closed());
    EXPECT_EQ(form->ClockJumper->JumperState(), jsRight);
    EXPECT_EQ(form->LDOutJumper->RepaintRequests() + form->LDInJumper->RepaintRequests() +
                  form->ClockJumper->RepaintRequests(),
              requests);
    // Any form made for reading the options must be gone from the screen's list by now, and its
    // menu entries must not have landed in the live menu.
    EXPECT_EQ(Screen->FormCount(), forms);
    EXPECT_EQ(form->MainMenu1->Items()->Count(), topItems);

    // The mark stands on the rows of "X8" and "Terminate Both".
    int marks = 0;
    for (const auto& t : canvas.Texts) {
        if (t.Text != "chosen now")
            continue;
        ++marks;
        const TRecordingCanvas::TText* nearest = nullptr;
        // Finds the option a mark belongs to: among the 10 point texts on the same page, further
        // left and no lower than the mark, the one with the greatest top is the nearest row.
        for (const auto& option : canvas.Texts)
            if (option.Page == t.Page && option.Place.Top <= t.Place.Top && option.Place.Left < t.Place.Left &&
                (nearest == nullptr || option.Place.Top > nearest->Place.Top) && option.Font.Points == 10)
                nearest = &option;
        ASSERT_NE(nearest, nullptr);
        EXPECT_TRUE(nearest->Text == "X8" || nearest->Text == "Terminate Both") << nearest->Text;
    }
    // One mark for each setting. Without this count the loop above would also pass on a sheet with
    // no marks.
    EXPECT_EQ(marks, 2);
    for (const char* text : {"VELUM-4 Series Settings Program", "Baud Multiplier", "Port Termination",
                             "Port Termination, A1", "Port Termination, D2", "Baud Multiplier", "COMx", "LDxO", "LDxI"})
        EXPECT_NE(canvas.Find(text), nullptr) << text;
}

TEST_F(GuideSheet, ExportOffersTheCardsNameAndReportsAFileThatCannotBeWritten)
{
    TFakePrinter printer;
    // Declared after the printer, so it is destroyed first and the printer it refers to outlives
    // it.
    TPrinterStandIn standIn(printer);
    // The printer's Answer is still empty, so the dialog counts as cancelled. The suggested name
    // and caption are recorded all the same, since the dialog was asked.
    form->ExportSheetClick(nullptr); // cancelled: nothing written
    EXPECT_EQ(printer.Suggested, "VELUM-4 settings.pdf");
    EXPECT_EQ(printer.Caption, "Export Sheet as PDF");
    EXPECT_TRUE(printer.Written.empty());

    printer.Answer = "/somewhere/VELUM-4 settings.pdf";
    form->ExportSheetClick(nullptr);
    EXPECT_EQ(printer.Written, printer.Answer);
    EXPECT_EQ(printer.Title, "VELUM-4 settings");
    EXPECT_EQ(printer.Paper, TPaperSize::Letter); // the locale's
    EXPECT_EQ(printer.Pages, 3);
    // A successful export is silent, so the single message box counted below can only come from
    // the failed one.
    EXPECT_TRUE(TestServices().MessageBoxes.Calls.empty());

    // The path from the step before is kept, so this export gets as far as writing and fails
    // there. The message must name both the file and the reason.
    printer.Failure = "Permission denied";
    form->ExportSheetClick(nullptr);
    ASSERT_EQ(TestServices().MessageBoxes.Calls.size(), 1u);
    EXPECT_NE(TestServices().MessageBoxes.Calls[0].Text.find("/somewhere/VELUM-4 settings.pdf"), std::string::npos);
    EXPECT_NE(TestServices().MessageBoxes.Calls[0].Text.find("Permission denied"), std::string::npos);
}

TEST_F(GuideSheet, PrintShowsThePreviewOverTheMainWindow)
{
    TFakePrinter printer;
    TPrinterStandIn standIn(printer);
    form->PrintSheetClick(nullptr);
    // The preview belongs to the live window, not to the form the sheet is read from.
    EXPECT_EQ(printer.PreviewOver, form.get());
    EXPECT_EQ(printer.Title, "VELUM-4 settings");
    EXPECT_EQ(printer.Pages, 3);
}

} // namespace
