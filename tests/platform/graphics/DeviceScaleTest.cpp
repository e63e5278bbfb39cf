// A canvas at a device scale other than 1: logical geometry lands on device pixels by round(k * v),
// pictures already at device resolution go on pixel for pixel, others are resampled smoothly, and
// the focus ring is drawn at device resolution.
#include <gtest/gtest.h>

#include <string>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/DeviceScale.h"
#include "platform/graphics/FocusRing.h"
#include "platform/graphics/Resample.h"

namespace {

uint32_t Grey(int v) { return 0xFF000000u | uint32_t(v) << 16 | uint32_t(v) << 8 | uint32_t(v); }

TEST(DeviceScale, LengthsRoundHalvesToEvenAndRectanglesKeepTheirSize)
{
    EXPECT_EQ(ToDevice(18, 1.0), 18);
    EXPECT_EQ(ToDevice(34, 2.0), 68);
    EXPECT_EQ(ToDevice(18, 1.25), 22); // 22.5
    EXPECT_EQ(ToDevice(34, 1.25), 42); // 42.5
    EXPECT_EQ(ToDevice(27, 1.5), 40);  // 40.5
    EXPECT_EQ(ToDevice(7, 1.5), 10);   // 10.5
    // Corner and size each: a control 18 wide is 22 device pixels wide wherever it stands.
    EXPECT_EQ(ToDevice(Bounds(3, 5, 18, 34), 1.25), Bounds(4, 6, 22, 42));
    EXPECT_EQ(ToDevice(Bounds(2, 5, 18, 34), 1.25), Bounds(2, 6, 22, 42));
}

TEST(DeviceScale, FillsAndPixelsCoverTheDevicePixelsOfTheirLogicalArea)
{
    TBitmap surface;
    surface.SetSize(12, 12);
    TCanvas canvas(&surface, 1.5);
    canvas.SetOrigin({1, 1});
    canvas.Brush().Color = clWhite;
    canvas.FillRect(Rect(1, 1, 3, 2)); // device (2, 2)-(4, 3) -> 1.5 and 4.5 go to 2 and 4, 3 stays 3
    canvas.SetPixel(5, 5, clRed);      // device (8, 8)-(9, 9) past the origin: 7.5 -> 8, 9 -> 9
    std::string rows;
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            const uint32_t p = surface.ScanLine(y)[x] & 0xFFFFFF;
            rows += p == 0xFFFFFF ? 'W' : p == 0xFF0000 ? 'R' : '.';
        }
        rows += '/';
    }
    EXPECT_EQ(rows, "............/............/............/...WW......./............/............/"
                    "............/............/............/.........R../............/............/");
    EXPECT_EQ(canvas.Pixel(1, 1), clWhite);
    EXPECT_EQ(canvas.Pixel(5, 5), clRed);
}

TEST(DeviceScale, DevicePicturesGoOnPixelForPixelAndOthersAreResampledSmoothly)
{
    TBitmap picture;
    picture.SetSize(4, 2);
    for (int x = 0; x < 4; ++x)
        picture.ScanLine(0)[x] = picture.ScanLine(1)[x] = Grey(x % 2 ? 200 : 0);
    TBitmap surface;
    surface.SetSize(8, 4);
    TCanvas canvas(&surface, 2.0);
    canvas.DrawDevicePicture({1, 1}, picture);
    EXPECT_EQ(surface.ScanLine(2)[2], Grey(0));
    EXPECT_EQ(surface.ScanLine(2)[3], Grey(200));
    EXPECT_EQ(surface.ScanLine(3)[5], Grey(200));
    // A picture of another size is averaged over what each device pixel covers, never a nearest pick.
    TBitmap reduced;
    ResampleSmooth(picture, reduced, 2, 1);
    EXPECT_EQ(reduced.ScanLine(0)[0], Grey(100));
    EXPECT_EQ(reduced.ScanLine(0)[1], Grey(100));
    canvas.DrawPixels(Rect(0, 0, 1, 1), picture); // 4 x 2 into 2 x 2 device pixels
    EXPECT_EQ(surface.ScanLine(0)[0], Grey(100));
    EXPECT_EQ(surface.ScanLine(1)[1], Grey(100));
}

// The ring as characters: 'k' black, 'w' white, '.' untouched.
std::string Ring(double scale, int w, int h)
{
    TBitmap surface;
    surface.SetSize(ToDevice(w, scale), ToDevice(h, scale));
    TCanvas canvas(&surface, scale);
    canvas.Brush().Color = clRed;
    canvas.FillRect(Rect(0, 0, w, h));
    DrawFocusRing(canvas, Rect(0, 0, w, h));
    std::string rows;
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) {
            const uint32_t p = surface.ScanLine(y)[x] & 0xFFFFFF;
            rows += p == 0 ? 'k' : p == 0xFFFFFF ? 'w' : '.';
        }
        rows += '/';
    }
    return rows;
}

TEST(DeviceScale, FocusRingIsDrawnAtDeviceResolution)
{
    // At 1: two one-pixel lines of dashes two pixels long, walked clockwise, swapping between the lines.
    EXPECT_EQ(Ring(1.0, 6, 5), "kkwwkk/kwwkkw/kw..ww/wwkkwk/wkkwwk/");
    EXPECT_EQ(Ring(1.0, 8, 8), "kkwwkkww/wwwkkwwk/wk....kk/kk....kw/kw....ww/ww....wk/wkkwwkkk/kkwwkkww/");
    // At 2 each line is two device pixels thick and each dash four long: the band is four pixels deep,
    // and the two device rows of a line agree.
    const std::string two = Ring(2.0, 8, 8);
    EXPECT_EQ(two.substr(0, 17), "kkkkwwwwkkkkwwww/");
    EXPECT_EQ(two.substr(17, 17), "kkkkwwwwkkkkwwww/");
    for (int row = 4; row < 12; ++row) {
        const std::string line = two.substr(17 * row, 17);
        EXPECT_EQ(line.substr(4, 8), "........") << row;
        EXPECT_EQ(line[0], line[1]) << row;
        EXPECT_EQ(line[2], line[3]) << row;
        EXPECT_EQ(line[12], line[13]) << row;
        EXPECT_EQ(line[14], line[15]) << row;
    }
    // At 1.25 the lines stay one device pixel thick: the band is two pixels deep, as at 1.
    const std::string q = Ring(1.25, 8, 8);
    EXPECT_EQ(q.substr(0, 11), "kkwwkkwwkk/");
    for (int row = 2; row < 8; ++row)
        EXPECT_EQ(q.substr(11 * row + 2, 6), "......") << row;
}

} // namespace
