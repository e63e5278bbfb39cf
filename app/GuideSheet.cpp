/*
 * Builds the function that paints the bench sheet, and writes that sheet to a PDF without a
 * display. GuideSheetPaint returns a closure that makes a form copy, reads a TBenchSheet from it
 * and paints that with a footer. WriteSheetPdf hands the closure to the sheet printer between
 * starting and finalizing the toolkit, and reports failures on the given stream.
 */
#include "app/GuideSheet.h"

#include <cstdio>
#include <ctime>
#include <memory>

#include "app/CommandLine.h"
#include "app/GuideIdentity.h"
#include "app/Identity.h"
#include "controls/sheet/BenchSheet.h"
#include "controls/sheet/SheetPages.h"
#include "platform/core/Translation.h"
#include "platform/forms/ApplicationIdentity.h"
#include "platform/forms/Form.h"
#include "platform/forms/Startup.h"

namespace {

std::string Today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The date takes ten characters and the terminating null, as in "2024-03-09", so 16 bytes are
    // enough.
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

} // namespace

TSheetPaint GuideSheetPaint(TFormFactory makeCopy, const TForm* onScreen)
{
    // The footer is built once, here, so repeated paintings by the same function carry the same
    // date.
    const TSheetFooter footer{GuideDisplayName(), ProgramIdentity::Version, Today()};
    // `onScreen` is kept as a bare pointer: a form passed here must outlive the returned function.
    return [makeCopy = std::move(makeCopy), onScreen, footer](IPageCanvas& canvas) {
        // Made afresh for each painting and never shown: its handlers run here, not on the guide.
        const std::unique_ptr<TForm> copy = makeCopy();
        const TBenchSheet sheet = ReadBenchSheet(*copy, onScreen, JumperScale(canvas.Resolution()));
        PaintBenchSheet(canvas, sheet, footer);
    };
}

std::string SheetTitle(const std::string& cardName)
{
    return Substitute(Tr("TMainForm", "%1 settings"), {cardName});
}

std::string SheetFileName(const std::string& cardName)
{
    // A card name is the maker's; a slash in it would make a folder of the name.
    std::string name = SheetTitle(cardName) + ".pdf";
    // A card named "A/B" is thus offered as "A-B settings.pdf" in English.
    for (char& c : name)
        if (c == '/')
            c = '-';
    return name;
}

int WriteSheetPdf(const std::string& path, char* program, std::FILE* err, const TFormFactory& makeCopy,
                  const std::function<std::string()>& cardName)
{
    // The toolkit gets an argument list of its own, holding just the program name and the closing
    // null, so it does not see --sheet or the path.
    int argc = 1;
    char* argv[] = {program, nullptr};
    std::string error;
    if (!InitializeWithoutDisplay(argc, argv, error)) {
        std::fprintf(err, "%s: %s\n", ProgramIdentity::Program, error.c_str());
        return 1;
    }
    SetApplicationIdentity(GuideIdentity());
    // Stays false when anything below throws, so an exception and a failed WritePdf share one
    // reporting path through `error`.
    bool written = false;
    try {
        const std::string card = cardName();
        written = SheetPrinter().WritePdf(path, SheetTitle(card), SheetPrinter().LocalePaper(),
                                          GuideSheetPaint(makeCopy, nullptr), error);
    } catch (const std::exception& e) {
        error = e.what();
    }
    // Line breaks become spaces to keep the report on a single line.
    for (char& c : error)
        if (c == '\n' || c == '\r')
            c = ' ';
    // In the desktop's language, while the toolkit that translates is still up.
    const std::string said =
        written ? std::string() : Substitute(Tr("WriteSheetPdf", "cannot write the sheet to '%1': %2"), {Printable(path), error});
    FinalizeApplication();
    if (!written) {
        std::fprintf(err, "%s: %s\n", ProgramIdentity::Program, said.c_str());
        return 1;
    }
    return 0;
}
