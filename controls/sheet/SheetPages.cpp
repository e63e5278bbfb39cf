/*
 * Fills one text column per page from the top down and writes a footer as each page is left.
 * PaintBenchSheet builds a single pager and passes it to the photograph page and then to each
 * setting, so they share one cursor and one page count. NewPage writes the footer of the page it
 * leaves, so Finish has to follow the last drawing, and only once.
 */
#include "controls/sheet/SheetPages.h"
#include "platform/core/Translation.h"

#include "controls/sheet/SheetPager.h"

namespace {
constexpr double kMargin = 15;
constexpr double kFooterHeight = 10;
} // namespace

TSheetPager::TSheetPager(IPageCanvas& canvas, const TSheetFooter& footer)
    : FCanvas(canvas),
      FFooter(footer),
      FLeft(kMargin),
      FWidth(canvas.PageWidth() - 2 * kMargin),
      FTop(kMargin),
      FBottom(canvas.PageHeight() - kMargin - kFooterHeight),
      FY(kMargin)
{
}

void TSheetPager::Reserve(double height)
{
    // An item taller than a page is drawn from the top of an empty one, because breaking again
    // would only leave a blank page.
    if (FY > FTop && FY + height > FBottom)
        NewPage();
}

void TSheetPager::NewPage()
{
    Footer();
    FCanvas.NewPage();
    ++FPage;
    FY = FTop;
}

void TSheetPager::Finish()
{
    Footer();
}

void TSheetPager::Footer()
{
    // The rule lies 4 mm below FBottom: on a page 297 mm high the column ends at 272 and the rule
    // is at 276.
    const double top = FCanvas.PageHeight() - kMargin - kFooterHeight + 4;
    FCanvas.Line(FLeft, top, FLeft + FWidth, top, kRule, 0.2);
    const TPageRect line{FLeft, top + 1.5, FWidth, 5};
    FCanvas.Text(line, FFooter.Program + " " + FFooter.Version, kSmallFont, kInk, TPageTextAlign::Left);
    FCanvas.Text(line, FFooter.Date, kSmallFont, kInk, TPageTextAlign::Centre);
    FCanvas.Text(line, Substitute(Tr("TBenchSheet", "Page %1"), {std::to_string(FPage)}), kSmallFont, kInk, TPageTextAlign::Right);
}

void PaintBenchSheet(IPageCanvas& canvas, const TBenchSheet& sheet, const TSheetFooter& footer)
{
    TSheetPager pager(canvas, footer);
    PaintPhotoPage(pager, sheet);
    for (const TSheetSetting& setting : sheet.Settings) {
        // Only the first setting is forced onto a new page; later ones follow on the same page
        // while they fit.
        if (&setting == &sheet.Settings.front())
            pager.NewPage();
        PaintSetting(pager, setting);
    }
    pager.Finish();
}
