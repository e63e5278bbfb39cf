// The committed card photograph: its JPEG format, and a jumper header under every highlight circle
// of the main window's stored layout.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/MainForm.h"
#include "platform/graphics/Picture.h"
#include "platform/layout/LayoutParser.h"
#include "platform/layout/LayoutTree.h"

namespace {

struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

[[noreturn]] void failJump(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<JpegError *>(cinfo->err)->jump, 1);
}

struct FileCloser {
    void operator()(std::FILE *f) const { std::fclose(f); }
};

// What the tests need from the file: the header fields and the decoded luma plane.
struct Photo {
    bool ok = false;
    int width = 0, height = 0, components = 0;
    bool progressive = false, jfif = false;
    int jfifMajor = 0, jfifMinor = 0, densityUnit = 0, xDensity = 0, yDensity = 0;
    int sampling[3][2] = {};
    std::vector<uint8_t> luma;

    int at(int x, int y) const { return luma[size_t(y) * width + x]; }
};

Photo readPhoto(const char *path)
{
    Photo p;
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path, "rb"));
    if (!file)
        return p;
    jpeg_decompress_struct cinfo;
    JpegError err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = failJump;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return Photo{};
    }
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, file.get());
    jpeg_read_header(&cinfo, TRUE);
    p.width = int(cinfo.image_width);
    p.height = int(cinfo.image_height);
    p.components = cinfo.num_components;
    p.progressive = cinfo.progressive_mode;
    p.jfif = cinfo.saw_JFIF_marker;
    p.jfifMajor = cinfo.JFIF_major_version;
    p.jfifMinor = cinfo.JFIF_minor_version;
    p.densityUnit = cinfo.density_unit;
    p.xDensity = cinfo.X_density;
    p.yDensity = cinfo.Y_density;
    for (int i = 0; i < std::min(3, cinfo.num_components); ++i) {
        p.sampling[i][0] = cinfo.comp_info[i].h_samp_factor;
        p.sampling[i][1] = cinfo.comp_info[i].v_samp_factor;
    }
    // Gray output is the decoded Y plane itself.
    cinfo.out_color_space = JCS_GRAYSCALE;
    jpeg_start_decompress(&cinfo);
    p.luma.resize(size_t(p.width) * p.height);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = &p.luma[size_t(cinfo.output_scanline) * p.width];
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    p.ok = true;
    return p;
}

const Photo &photo()
{
    static const Photo p = readPhoto(CARD_PHOTO_PATH);
    return p;
}

TEST(CardPhoto, IsA600By451ProgressiveJfifAt150DpiWith420Chroma)
{
    const Photo &p = photo();
    ASSERT_TRUE(p.ok) << "cannot decode " << CARD_PHOTO_PATH;
    EXPECT_EQ(p.width, 600);
    EXPECT_EQ(p.height, 451);
    EXPECT_TRUE(p.progressive);
    ASSERT_EQ(p.components, 3);
    EXPECT_EQ(p.sampling[0][0], 2);
    EXPECT_EQ(p.sampling[0][1], 2);
    for (int c = 1; c < 3; ++c) {
        EXPECT_EQ(p.sampling[c][0], 1) << "component " << c;
        EXPECT_EQ(p.sampling[c][1], 1) << "component " << c;
    }
    EXPECT_TRUE(p.jfif);
    EXPECT_EQ(p.jfifMajor, 1);
    EXPECT_EQ(p.jfifMinor, 1);
    EXPECT_EQ(p.densityUnit, 1);
    EXPECT_EQ(p.xDensity, 150);
    EXPECT_EQ(p.yDensity, 150);
}

struct HeaderCase {
    std::string circle;
    int left, top, width, height;
    int pins;
    bool alongX;  // pins in a row along x, else stacked along y
};

// The highlight circles of the main window's stored layout, over the photograph at 1:1: each lies
// over a header with as many pins as its panel's jumper has, in a row along the circle's long side.
std::vector<HeaderCase> StoredHeaders()
{
    const TLayoutObject layout = ParseLayout(MainFormLayout());
    std::vector<HeaderCase> out;
    for (const TLayoutObject* circle : LayoutObjectsOfClass(layout, "TBoardHighlight")) {
        HeaderCase h;
        h.circle = circle->Name;
        h.left = int(LayoutInteger(*circle, "Left"));
        h.top = int(LayoutInteger(*circle, "Top"));
        h.width = int(LayoutInteger(*circle, "Width"));
        h.height = int(LayoutInteger(*circle, "Height"));
        h.alongX = h.width > h.height;
        h.pins = 0;
        for (const TLayoutProperty& p : circle->Properties)
            if (p.Name == "RadioPanel")
                if (const TLayoutObject* panel = FindLayoutObject(layout, p.Value.Str))
                    h.pins = LayoutObjectsOfClass(*panel, "TThreeJumper").empty() ? 2 : 3;
        out.push_back(h);
    }
    return out;
}

constexpr int kDark = 60;     // the black plastic base
constexpr int kBright = 140;  // the gold pin tips

// Runs of consecutive positions holding at least two pin pixels, along one axis of the box.
int pinClusters(const Photo &p, const HeaderCase &h, bool alongX)
{
    const int n = alongX ? h.width : h.height, m = alongX ? h.height : h.width;
    int runs = 0;
    bool inRun = false;
    for (int i = 0; i < n; ++i) {
        int count = 0;
        for (int j = 0; j < m; ++j) {
            const int x = h.left + (alongX ? i : j), y = h.top + (alongX ? j : i);
            count += p.at(x, y) > kBright;
        }
        const bool pin = count >= 2;
        runs += pin && !inRun;
        inRun = pin;
    }
    return runs;
}

TEST(CardPhoto, EveryCircleLiesOverItsJumperHeader)
{
    const Photo &p = photo();
    ASSERT_TRUE(p.ok) << "cannot decode " << CARD_PHOTO_PATH;
    const std::vector<HeaderCase> headers = StoredHeaders();
    ASSERT_EQ(headers.size(), 9u) << "the layout's circles";
    for (const HeaderCase &h : headers) {
        SCOPED_TRACE(h.circle);
        int dark = 0, bright = 0;
        double sumX = 0, sumY = 0;
        for (int y = h.top; y < h.top + h.height; ++y)
            for (int x = h.left; x < h.left + h.width; ++x) {
                dark += p.at(x, y) < kDark;
                if (p.at(x, y) > kBright) {
                    ++bright;
                    sumX += x;
                    sumY += y;
                }
            }
        const double area = double(h.width) * h.height;
        EXPECT_GT(dark / area, 0.55) << "the header's base should fill most of the circle";
        ASSERT_GT(bright, 10 * h.pins) << "no pin tips inside the circle";

        // Pins centred under the circle, in the right count and direction.
        EXPECT_NEAR(sumX / bright, h.left + (h.width - 1) / 2.0, 2.0);
        EXPECT_NEAR(sumY / bright, h.top + (h.height - 1) / 2.0, 2.0);
        EXPECT_EQ(pinClusters(p, h, h.alongX), h.pins);
        EXPECT_EQ(pinClusters(p, h, !h.alongX), 1);

        // The base ends at the circle: a ring just outside it is mostly not plastic.
        int ringDark = 0, ring = 0;
        for (int y = h.top - 4; y < h.top + h.height + 4; ++y)
            for (int x = h.left - 4; x < h.left + h.width + 4; ++x) {
                const bool inside = x >= h.left - 2 && x < h.left + h.width + 2 && y >= h.top - 2 && y < h.top + h.height + 2;
                if (inside)
                    continue;
                ++ring;
                ringDark += p.at(x, y) < kDark;
            }
        EXPECT_LT(ringDark / double(ring), 0.1) << "the header spills beyond the circle";
    }
}

// The same card at 2x: twice the pixels each way at twice the density, reducing to the 1x picture
// (each 2 x 2 block's mean is the 1x pixel, to JPEG's rounding) yet finer than it enlarged.
TEST(CardPhoto, TheDoublePictureIsTheSameCardAtTwiceTheResolution)
{
    const Photo &one = photo();
    const Photo two = readPhoto(CARD_PHOTO_2X_PATH);
    ASSERT_TRUE(one.ok && two.ok);
    EXPECT_EQ(two.width, 1200);
    EXPECT_EQ(two.height, 902);
    EXPECT_TRUE(two.progressive);
    EXPECT_EQ(two.sampling[0][0], 2);
    EXPECT_EQ(two.xDensity, 300);
    EXPECT_EQ(two.yDensity, 300);
    double difference = 0;
    long mixed = 0;
    for (int y = 0; y < one.height; ++y)
        for (int x = 0; x < one.width; ++x) {
            const int a = two.at(2 * x, 2 * y), b = two.at(2 * x + 1, 2 * y), c = two.at(2 * x, 2 * y + 1),
                      d = two.at(2 * x + 1, 2 * y + 1);
            difference += std::abs((a + b + c + d) / 4.0 - one.at(x, y));
            mixed += std::max({a, b, c, d}) - std::min({a, b, c, d}) > 8;
        }
    const double pixels = double(one.width) * one.height;
    EXPECT_LT(difference / pixels, 4.0) << "the 2x picture reduced is the 1x one";
    EXPECT_GT(mixed / pixels, 0.05) << "the 2x picture has detail of its own";
}

TEST(CardPhoto, TheMainWindowDrawsTheDoublePictureAbove1x)
{
    TMainForm form(nullptr);
    TPicture *picture = form.BoardImage1->Picture();
    picture->PrepareFor(1.0);
    EXPECT_EQ(picture->GraphicFor(2.0), picture->Graphic()) << "nothing decoded for 1x";
    picture->PrepareFor(2.0);
    const TGraphic *twice = picture->GraphicFor(2.0);
    ASSERT_NE(twice, nullptr);
    EXPECT_EQ(twice->Width(), 1200);
    EXPECT_EQ(twice->Height(), 902);
    EXPECT_EQ(picture->GraphicFor(1.0)->Width(), 600);
    EXPECT_EQ(picture->GraphicFor(1.5), twice);
}

}  // namespace
