// Figures follow the GDI rules: (x1, y1)-(x2, y2) covers x1 <= x < x2, y1 <= y < y2; a clear pen
// fills one pixel short on the right and at the bottom.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"

namespace {

// The grey ground differs from the pen and brush colours, so each pixel Map reads back has one
// letter. With all three channels equal, it also looks the same whichever end red is stored at.
constexpr TColor kGround = 0x404040;
constexpr TColor kPen = clRed;
constexpr TColor kBrush = clBlue;

// A bitmap filled with the ground colour, with pen and brush left in two other colours, so a
// figure's outline and its fill can be told apart in Map.
struct Board {
    TBitmap bitmap;
    explicit Board(int w, int h)
    {
        bitmap.SetSize(w, h);
        TCanvas& c = bitmap.Canvas();
        // FillRect paints with the current brush, so the ground colour goes in first and the
        // figure's brush colour is set only after the fill.
        c.Brush().Color = kGround;
        c.FillRect(Rect(0, 0, w, h));
        c.Pen().Color = kPen;
        c.Brush().Color = kBrush;
    }
    TCanvas& canvas() { return bitmap.Canvas(); }
    // One character per pixel: '.' ground, 'P' pen, 'B' brush, '?' anything else.
    std::vector<std::string> Map()
    {
        // A second canvas on the same bitmap keeps its own origin, so rows and columns here are
        // bitmap positions even when a test has moved the origin of canvas().
        TCanvas reader(&bitmap);
        std::vector<std::string> rows;
        for (int y = 0; y < bitmap.Height(); ++y) {
            std::string row;
            for (int x = 0; x < bitmap.Width(); ++x) {
                const TColor c = reader.Pixel(x, y);
                row += c == kGround ? '.' : c == kPen ? 'P' : c == kBrush ? 'B' : '?';
            }
            rows.push_back(row);
        }
        return rows;
    }
};

using Rows = std::vector<std::string>;

TEST(CanvasFigures, RectangleWithPenCoversUpToButNotIncludingX2Y2)
{
    Board b(7, 6);
    // Columns 1 to 5 and rows 1 to 4 are covered. The one-pixel outline lies inside that area and
    // leaves 3 x 2 pixels for the brush.
    b.canvas().Rectangle(1, 1, 6, 5);
    EXPECT_EQ(b.Map(), (Rows{".......", ".PPPPP.", ".PBBBP.", ".PBBBP.", ".PPPPP.", "......."}));
}

TEST(CanvasFigures, RectangleWithClearPenEndsOneShort)
{
    Board b(7, 6);
    b.canvas().Pen().Style = psClear;
    // The same box as in the test above, but column 5 and row 4, where the outline ran, now stay
    // ground: the fill covers columns 1 to 4 and rows 1 to 3.
    b.canvas().Rectangle(1, 1, 6, 5);
    EXPECT_EQ(b.Map(), (Rows{".......", ".BBBB..", ".BBBB..", ".BBBB..", ".......", "......."}));
}

TEST(CanvasFigures, ClearBrushDrawsOnlyTheOutline)
{
    Board b(5, 4);
    b.canvas().Brush().Style = bsClear;
    b.canvas().Rectangle(0, 0, 5, 4);
    EXPECT_EQ(b.Map(), (Rows{"PPPPP", "P...P", "P...P", "PPPPP"}));
}

// The pins of the default two-pin jumper: a round 5 x 5 dot for (8, 6)-(14, 12) with a clear pen.
TEST(CanvasFigures, EllipseWithClearPenIsInscribedInTheShortenedBox)
{
    Board b(16, 14);
    b.canvas().Pen().Style = psClear;
    // The box is 6 x 6. One pixel less on the right and at the bottom leaves columns 8 to 12 and
    // rows 6 to 10, and rows 5 and 11 prove that nothing spills over.
    b.canvas().Ellipse(8, 6, 14, 12);
    const Rows map = b.Map();
    EXPECT_EQ(map[5], "................");
    EXPECT_EQ(map[6], ".........BBB....");
    EXPECT_EQ(map[7], "........BBBBB...");
    EXPECT_EQ(map[8], "........BBBBB...");
    EXPECT_EQ(map[9], "........BBBBB...");
    EXPECT_EQ(map[10], ".........BBB....");
    EXPECT_EQ(map[11], "................");
}

TEST(CanvasFigures, EllipseWithPenHasAOnePixelOutlineTouchingAllFourSides)
{
    Board b(9, 7);
    // Odd sides give a true middle, column 4 and row 3, where the outline must touch each edge of
    // the box.
    b.canvas().Ellipse(0, 0, 9, 7);
    const Rows map = b.Map();
    EXPECT_EQ(map[3].front(), 'P');
    EXPECT_EQ(map[3].back(), 'P');
    EXPECT_EQ(map[0][4], 'P');
    EXPECT_EQ(map[6][4], 'P');
    EXPECT_EQ(map[3][4], 'B');
    EXPECT_EQ(map[0][0], '.');
    EXPECT_EQ(map[6][8], '.');
    // Symmetric left to right and top to bottom.
    for (int y = 0; y < 7; ++y)
        EXPECT_EQ(map[y], std::string(map[y].rbegin(), map[y].rend())) << y;
    for (int y = 0; y < 7; ++y)
        EXPECT_EQ(map[y], map[6 - y]) << y;
}

TEST(CanvasFigures, RoundRectCutsOnlyTheCorners)
{
    Board b(12, 9);
    // The box covers columns 1 to 10 and rows 1 to 7. Column 6 and row 4 are probed because they
    // lie away from the rounded corners, where the edges are straight.
    b.canvas().RoundRect(1, 1, 11, 8, 4, 4);
    const Rows map = b.Map();
    EXPECT_EQ(map[1][1], '.') << "corner is cut";
    EXPECT_EQ(map[1][6], 'P') << "straight top edge";
    EXPECT_EQ(map[4][1], 'P') << "straight left edge";
    EXPECT_EQ(map[4][10], 'P') << "right edge at x2 - 1";
    EXPECT_EQ(map[4][11], '.');
    EXPECT_EQ(map[7][6], 'P') << "bottom edge at y2 - 1";
    EXPECT_EQ(map[8][6], '.');
    EXPECT_EQ(map[4][5], 'B');
    EXPECT_EQ(map[7][10], '.');
}

TEST(CanvasFigures, OriginAndClipConfineEveryWrite)
{
    Board b(8, 8);
    TCanvas& c = b.canvas();
    c.SetOrigin({2, 3});
    // The clip is in bitmap coordinates and is not moved by the origin: the fill reaches columns 2
    // to 4 and rows 3 to 4. Shifted by (2, 3), it would have been columns 4 to 6 and rows 6 to 7.
    c.SetClipRect(Rect(2, 3, 5, 5));
    c.FillRect(Rect(-10, -10, 20, 20));
    c.SetPixel(10, 0, clBlack); // outside the clip
    const Rows map = b.Map();
    EXPECT_EQ(map[2], "........");
    EXPECT_EQ(map[3], "..BBB...");
    EXPECT_EQ(map[4], "..BBB...");
    EXPECT_EQ(map[5], "........");
    EXPECT_EQ(c.Pixel(0, 0), kBrush) << "reads go through the origin";
}

TEST(CanvasFigures, CopyRectMovesOneBlockAndScalesWhenSizesDiffer)
{
    TBitmap source;
    source.SetSize(2, 2);
    source.Canvas().SetPixel(0, 0, clRed);
    source.Canvas().SetPixel(1, 0, clLime);
    source.Canvas().SetPixel(0, 1, clBlue);
    source.Canvas().SetPixel(1, 1, clWhite);
    Board b(6, 4);
    // At equal sizes source (0, 0) lands on (1, 1) and source (1, 1) on (2, 2). Column 3 is the
    // excluded right edge and keeps the ground.
    b.canvas().CopyRect(Rect(1, 1, 3, 3), source.Canvas(), Rect(0, 0, 2, 2));
    EXPECT_EQ(b.canvas().Pixel(1, 1), clRed);
    EXPECT_EQ(b.canvas().Pixel(2, 2), clWhite);
    EXPECT_EQ(b.canvas().Pixel(3, 1), kGround);
    // Two pixels stretched over four make each source pixel a 2 x 2 block, so columns 2 and 3 come
    // from source column 0, columns 4 and 5 from column 1. The colours stay exact, with no
    // blending at the seam.
    b.canvas().CopyRect(Rect(2, 0, 6, 4), source.Canvas(), Rect(0, 0, 2, 2));
    EXPECT_EQ(b.canvas().Pixel(3, 1), clRed);
    EXPECT_EQ(b.canvas().Pixel(4, 1), clLime);
    EXPECT_EQ(b.canvas().Pixel(5, 3), clWhite);
}

TEST(Colors, SystemColoursResolveThroughOneTableAndPixelsRoundTrip)
{
    EXPECT_EQ(ColorToRGB(clRed), 0x0000FF);
    EXPECT_EQ(ColorToRGB(clBtnFace), ColorToRGB(SystemColor(15)));
    // clBtnFace refers to a system colour rather than holding an RGB value, so resolving it must
    // change it, while clRed above comes back as it is.
    EXPECT_NE(ColorToRGB(clBtnFace), clBtnFace);
    EXPECT_EQ(ColorToPixel(0x123456), 0xFF563412u) << "0x00BBGGRR becomes 0xAARRGGBB";
    EXPECT_EQ(PixelToColor(ColorToPixel(0x123456)), 0x123456);
}

} // namespace
