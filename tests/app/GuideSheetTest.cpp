// The guide's bench sheet: its File menu commands, what the sheet reads from the guide's own layout
// (the jumper states each option's handler sets, the option chosen now), and that the windows on the
// screen do not change while it is made.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/GuideSheet.h"
#include "app/MainForm.h"
#include "controls/sheet/BenchSheet.h"
#include "platform/forms/Screen.h"
#include "platform/forms/SheetPrinting.h"
#include "platform/testing/TestServices.h"
#include "tests/controls/sheet/RecordingCanvas.h"

namespace {

class GuideSheet : public testing::Test {
protected:
    void SetUp() override
    {
        TestServices().Reset();
        form = std::make_unique<TMainForm>(nullptr);
        form->OnActivate = nullptr;
        form->ShowForm();
        form->PrepareControls();
    }
    void TearDown() override
    {
        form.reset();
        QApplication::processEvents();
    }
    std::unique_ptr<TMainForm> form;
};

// Pixels of the shunt's colour (maroon) in the upper and the lower half of a drawing.
std::pair<int, int> ShuntPixels(const TBitmap& picture)
{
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
    TPaperSize LocalePaper() override { return TPaperSize::Letter; }
    bool WritePdf(const std::string& path, const std::string& title, TPaperSize paper, const TSheetPaint& paint,
                  std::string& error) override
    {
        Written = path;
        Title = title;
        Paper = paper;
        TRecordingCanvas canvas;
        paint(canvas);
        Pages = canvas.Pages;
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
        path = Answer;
        return !Answer.empty();
    }
    std::string Answer, Failure, Written, Title, Caption, Suggested;
    TPaperSize Paper = TPaperSize::A4;
    TForm* PreviewOver = nullptr;
    int Pages = 0;
};

class TPrinterSwap {
public:
    explicit TPrinterSwap(ISheetPrinter* printer) : FOld(&SheetPrinter()) { SetSheetPrinter(printer); }
    ~TPrinterSwap() { SetSheetPrinter(FOld); }

private:
    ISheetPrinter* FOld;
};

TEST_F(GuideSheet, FileMenuOffersPrintAndExportAboveExit)
{
    TMenuItem* file = form->File1;
    ASSERT_EQ(file->Count(), 4);
    EXPECT_EQ(file->Items(0)->Caption(), "&Print...");
    EXPECT_EQ(file->Items(0)->ShortCut(), "Ctrl+P");
    EXPECT_EQ(file->Items(1)->Caption(), "Export Sheet as P&DF...");
    EXPECT_EQ(file->Items(2)->Caption(), "-");
    EXPECT_EQ(file->Items(3), form->Exit2);
}

TEST_F(GuideSheet, EachOptionShowsTheJumperStatesItsHandlerSets)
{
    TMainForm copy(nullptr, MainFormLayout());
    const TBenchSheet sheet = ReadBenchSheet(copy, nullptr, 2.0);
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
    const auto x1 = ShuntPixels(clock.OptionLists[0][0].Jumpers.at(0).Picture);
    const auto x8 = ShuntPixels(clock.OptionLists[0][1].Jumpers.at(0).Picture);
    EXPECT_EQ(clock.OptionLists[0][0].Jumpers[0].Label, "COMx");
    EXPECT_GT(x1.first, 2 * x1.second) << "X1 sets the shunt on the upper pair";
    EXPECT_GT(x8.second, 2 * x8.first) << "X8 sets the shunt on the lower pair";

    const TSheetSetting& termination = sheet.Settings[1];
    EXPECT_EQ(termination.Title, "Port Termination");
    ASSERT_EQ(termination.OptionLists.size(), 1u);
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
        EXPECT_EQ(out.first + out.second > 0, rows[i].out) << rows[i].text;
        EXPECT_EQ(in.first + in.second > 0, rows[i].in) << rows[i].text;
        // 18 x 34 at scale 2.
        EXPECT_EQ(option.Jumpers[0].Picture.Width(), 36);
        EXPECT_EQ(option.Jumpers[0].Picture.Height(), 68);
    }
}

TEST_F(GuideSheet, MakingTheSheetLeavesTheWindowsOnScreenAsTheyWereAndMarksTheOptionChosen)
{
    form->LDBox->UserSelected(3);
    form->ClockBox->UserSelected(1);
    const int forms = Screen->FormCount();
    const int topItems = form->MainMenu1->Items()->Count();
    const int requests = form->LDOutJumper->RepaintRequests() + form->LDInJumper->RepaintRequests() +
                         form->ClockJumper->RepaintRequests();
    TRecordingCanvas canvas;
    GuideSheetPaint(form.get())(canvas);

    EXPECT_EQ(form->LDBox->ItemIndex(), 3);
    EXPECT_EQ(form->ClockBox->ItemIndex(), 1);
    EXPECT_TRUE(form->LDOutJumper->Closed());
    EXPECT_TRUE(form->LDInJumper->Closed());
    EXPECT_EQ(form->ClockJumper->JumperState(), jsRight);
    EXPECT_EQ(form->LDOutJumper->RepaintRequests() + form->LDInJumper->RepaintRequests() +
                  form->ClockJumper->RepaintRequests(),
              requests);
    EXPECT_EQ(Screen->FormCount(), forms);
    EXPECT_EQ(form->MainMenu1->Items()->Count(), topItems);

    // The mark stands on the rows of "X8" and "Terminate Both".
    int marks = 0;
    for (const auto& t : canvas.Texts) {
        if (t.Text != "chosen now")
            continue;
        ++marks;
        const TRecordingCanvas::TText* nearest = nullptr;
        for (const auto& option : canvas.Texts)
            if (option.Page == t.Page && option.Place.Top <= t.Place.Top && option.Place.Left < t.Place.Left &&
                (nearest == nullptr || option.Place.Top > nearest->Place.Top) && option.Font.Points == 10)
                nearest = &option;
        ASSERT_NE(nearest, nullptr);
        EXPECT_TRUE(nearest->Text == "X8" || nearest->Text == "Terminate Both") << nearest->Text;
    }
    EXPECT_EQ(marks, 2);
    for (const char* text : {"VELUM-4 Series Settings Program", "Baud Multiplier", "Port Termination",
                             "Port Termination, A1", "Port Termination, D2", "Baud Multiplier", "COMx", "LDxO", "LDxI"})
        EXPECT_NE(canvas.Find(text), nullptr) << text;
}

TEST_F(GuideSheet, ExportOffersTheCardsNameAndReportsAFileThatCannotBeWritten)
{
    TFakePrinter printer;
    TPrinterSwap swap(&printer);
    form->ExportSheetClick(nullptr); // cancelled: nothing written
    EXPECT_EQ(printer.Suggested, "VELUM-4 settings.pdf");
    EXPECT_EQ(printer.Caption, "Export Sheet as PDF");
    EXPECT_TRUE(printer.Written.empty());

    printer.Answer = "/somewhere/VELUM-4 settings.pdf";
    form->ExportSheetClick(nullptr);
    EXPECT_EQ(printer.Written, printer.Answer);
    EXPECT_EQ(printer.Title, "VELUM-4 settings");
    EXPECT_EQ(printer.Paper, TPaperSize::Letter); // the locale's
    EXPECT_EQ(printer.Pages, 2);
    EXPECT_TRUE(TestServices().MessageBoxes.Calls.empty());

    printer.Failure = "Permission denied";
    form->ExportSheetClick(nullptr);
    ASSERT_EQ(TestServices().MessageBoxes.Calls.size(), 1u);
    EXPECT_NE(TestServices().MessageBoxes.Calls[0].Text.find("/somewhere/VELUM-4 settings.pdf"), std::string::npos);
    EXPECT_NE(TestServices().MessageBoxes.Calls[0].Text.find("Permission denied"), std::string::npos);
}

TEST_F(GuideSheet, PrintShowsThePreviewOverTheMainWindow)
{
    TFakePrinter printer;
    TPrinterSwap swap(&printer);
    form->PrintSheetClick(nullptr);
    EXPECT_EQ(printer.PreviewOver, form.get());
    EXPECT_EQ(printer.Title, "VELUM-4 settings");
    EXPECT_EQ(printer.Pages, 2);
}

} // namespace
