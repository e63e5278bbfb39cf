#pragma once

#include <string>

#include "controls/sheet/SheetPages.h"
#include "platform/graphics/PageCanvas.h"

// Where the next thing goes on the sheet: the page's text column, filled from the top, with a new
// page (and its footer) when something does not fit.
class TSheetPager {
public:
    TSheetPager(IPageCanvas& canvas, const TSheetFooter& footer);

    IPageCanvas& Canvas() { return FCanvas; }
    double Left() const { return FLeft; }
    double Width() const { return FWidth; }
    double Y() const { return FY; }
    void Advance(double height) { FY += height; }
    // Room left above the footer.
    double Room() const { return FBottom - FY; }
    // Starts a new page unless `height` fits on this one (or the page is still empty).
    void Reserve(double height);
    void NewPage();
    // Writes the footer of the last page.
    void Finish();

private:
    void Footer();

    IPageCanvas& FCanvas;
    const TSheetFooter& FFooter;
    int FPage = 1;
    double FLeft;
    double FWidth;
    double FTop;
    double FBottom;
    double FY;
};

// The sheet's text sizes.
inline constexpr TPageFont kHeaderFont{18, true};
inline constexpr TPageFont kHeadingFont{14, true};
inline constexpr TPageFont kBodyFont{10, false};
inline constexpr TPageFont kBodyBoldFont{10, true};
inline constexpr TPageFont kSmallFont{8, false};
inline constexpr TColor kInk = 0x000000;
inline constexpr TColor kRule = 0x808080;

// Draws the first page's contents: the header, the photograph with its circles labelled, the legend.
void PaintPhotoPage(TSheetPager& pager, const TBenchSheet& sheet);
// Draws a setting: its title, its explanation and a table of its options.
void PaintSetting(TSheetPager& pager, const TSheetSetting& setting);
