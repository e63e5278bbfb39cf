// The three shaded images of a circle: worked pixels at the 0.77 and 0.875 radii, the shape of the
// ring (symmetry, rise and fall), each kind's colour and opacities as painted, and the images at
// device scale 2.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>

#include "controls/board/BoardHighlight.h"
#include "controls/board/BoardImage.h"
#include "controls/board/ShadeEllipse.h"
#include "platform/graphics/Bitmap.h"

namespace {

// 33 x 47: a = 32, b = 46. (2, 23) lies exactly at 0.875 of the radius (u = -0.875, v = 0);
// (4, 27) is the pixel just inside 0.77 and (5, 15) the one just outside.
constexpr int W = 33, H = 47;
constexpr int PeakX = 2, PeakY = 23;
constexpr int DiscEdgeX = 4, DiscEdgeY = 27;
constexpr int RingEdgeX = 5, RingEdgeY = 15;
constexpr int CircleLeft = 7, CircleTop = 5;

uint32_t Rgb(int r, int g, int b) { return 0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }
int R(uint32_t p) { return (p >> 16) & 0xFF; }
int B(uint32_t p) { return p & 0xFF; }

// The photograph beneath the circle: a varied pattern, with the peak pixel set to values whose
// blends land exactly on halves.
std::unique_ptr<TBitmap> Background(int w, int h)
{
    auto bmp = std::make_unique<TBitmap>();
    bmp->SetSize(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            bmp->ScanLine(y)[x] = Rgb((x * 37 + y * 11) % 256, (x * y * 5) % 256, (255 - x * 3 - y * 7 + 512) % 256);
    bmp->ScanLine(CircleTop + PeakY)[CircleLeft + PeakX] = Rgb(5, 2, 10);
    bmp->ScanLine(CircleTop + RingEdgeY)[CircleLeft + RingEdgeX] = Rgb(0, 0, 0);
    bmp->ScanLine(CircleTop + DiscEdgeY)[CircleLeft + DiscEdgeX] = Rgb(0, 0, 0);
    return bmp;
}

// Lower 24 bits: the alpha byte is not part of the picture.
uint32_t Color(uint32_t p) { return p & 0xFFFFFF; }

// One board image with a yellow (settings) circle, painted once; shared by the tests below.
class ShadedCircle : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        board = new TBoardImage(nullptr);
        board->SetCenterOnForm(false);
        background = Background(W + 20, H + 20).release();
        TPicture picture;
        picture.SetGraphic(std::make_unique<TBitmap>(*background));
        board->SetPicture(&picture);
        circle = new TBoardHighlight(board);
        circle->SetParent(board);
        circle->SetBounds(CircleLeft, CircleTop, W, H);
        board->PaintTo(surface);
    }
    static void TearDownTestSuite()
    {
        delete board;
        delete background;
    }

    static uint32_t Beneath(int x, int y) { return background->ScanLine(CircleTop + y)[CircleLeft + x]; }

    static inline TBoardImage* board = nullptr;
    static inline TBoardHighlight* circle = nullptr;
    static inline TBitmap* background = nullptr;
    static inline TBitmap surface;
};

TEST_F(ShadedCircle, TheGeometryPutsPixelsOnTheBoundaries)
{
    // Guards the choice of size and pixels that the tests below rely on.
    const float u = PeakX * (2.0f / (W - 1)) - 1.0f, v = PeakY * (2.0f / (H - 1)) - 1.0f;
    EXPECT_EQ(std::sqrt(u * u + v * v), 0.875f);
    auto d = [](int x, int y) {
        const float uu = x * (2.0f / (W - 1)) - 1.0f, vv = y * (2.0f / (H - 1)) - 1.0f;
        return uu * uu + vv * vv;
    };
    EXPECT_LT(d(DiscEdgeX, DiscEdgeY), 0.5929f);
    EXPECT_GT(d(DiscEdgeX, DiscEdgeY), 0.5929f - 2e-4f);
    EXPECT_GE(d(RingEdgeX, RingEdgeY), 0.5929f);
    EXPECT_LT(d(RingEdgeX, RingEdgeY), 0.5929f + 1e-3f);
}

TEST_F(ShadedCircle, RestImageIsTheLayoutColourAtHalfOpacity)
{
    // At the peak the weight is exactly 1: (5 + 255) / 2, (2 + 255) / 2 = 128.5 -> 128, 10 / 2.
    EXPECT_EQ(Color(circle->RestBitmap().ScanLine(PeakY)[PeakX]), Color(Rgb(130, 128, 5)));
}

TEST_F(ShadedCircle, LitImageRoundsHalvesToEven)
{
    // 5 / 4 + 191.25 = 192.5 -> 192; 2 / 4 + 191.25 = 191.75 -> 192; 10 / 4 = 2.5 -> 2.
    EXPECT_EQ(Color(circle->LitBitmap().ScanLine(PeakY)[PeakX]), Color(Rgb(192, 192, 2)));
}

TEST_F(ShadedCircle, AccentImageCarriesTheWhiteLineAndDoublesOnlyTheRing)
{
    const TBitmap& accent = circle->AccentBitmap();
    EXPECT_EQ(Color(accent.ScanLine(PeakY)[PeakX]), 0xFFFFFFu) << "pure white at 0.875";
    // Just inside 0.77 the faint disc weight 0.16 holds in the accent image too (black beneath):
    // 255 * 0.16 = 40.8 -> 41 for red and green.
    EXPECT_EQ(Color(accent.ScanLine(DiscEdgeY)[DiscEdgeX]), Color(Rgb(41, 41, 0)));
    // Just outside it the ring weight (about 0.164) is doubled: 255 * 0.328 = 83.6.
    EXPECT_EQ(Color(accent.ScanLine(RingEdgeY)[RingEdgeX]), Color(Rgb(84, 84, 0)));
}

TEST_F(ShadedCircle, PixelsOnAndOutsideTheEllipseKeepThePhotograph)
{
    for (const TBitmap* image : {&circle->RestBitmap(), &circle->LitBitmap(), &circle->AccentBitmap()}) {
        EXPECT_EQ(Color(image->ScanLine(0)[0]), Color(Beneath(0, 0)));
        EXPECT_EQ(Color(image->ScanLine(H / 2)[0]), Color(Beneath(0, H / 2))) << "d = 1 is outside";
        EXPECT_EQ(Color(image->ScanLine(0)[W / 2]), Color(Beneath(W / 2, 0)));
        EXPECT_EQ(Color(image->ScanLine(H - 1)[W - 1]), Color(Beneath(W - 1, H - 1)));
    }
}

TEST_F(ShadedCircle, PaintCopiesTheRestImageAndKeepsTheImagesWhenTheKindChanges)
{
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            ASSERT_EQ(Color(surface.ScanLine(CircleTop + y)[CircleLeft + x]), Color(circle->RestBitmap().ScanLine(y)[x]))
                << x << ", " << y;
    const TBitmap rest = circle->RestBitmap();
    circle->SetHighlightType(htCalibration);
    EXPECT_EQ(circle->CircleColor(), TColor(0x0000FF));
    TBitmap again;
    board->PaintTo(again);
    EXPECT_EQ(circle->RestBitmap().ScanLine(PeakY)[PeakX], rest.ScanLine(PeakY)[PeakX]);
    for (int y = 0; y < H; ++y)
        ASSERT_EQ(0, std::memcmp(again.ScanLine(CircleTop + y) + CircleLeft, rest.ScanLine(y), W * 4)) << "row " << y;
    circle->SetHighlightType(htSettings);
}

TEST_F(ShadedCircle, PaintChoosesTheImageByLitAndPopupActive)
{
    auto shows = [](const TBitmap& image) {
        TBitmap painted;
        board->PaintTo(painted);
        for (int y = 0; y < H; ++y)
            if (std::memcmp(painted.ScanLine(CircleTop + y) + CircleLeft, image.ScanLine(y), W * 4) != 0)
                return false;
        return true;
    };
    circle->SetCreatePopup(false);
    circle->Perform(CM_MOUSEENTER, 0, 0);
    ASSERT_TRUE(circle->Lit());
    EXPECT_TRUE(shows(circle->LitBitmap()));
    circle->SetPopupActive(true, false);
    EXPECT_TRUE(shows(circle->AccentBitmap()));
    circle->Unlight();
    EXPECT_TRUE(shows(circle->LitBitmap())) << "exactly one of lit and active";
    circle->SetPopupActive(false, false);
    EXPECT_TRUE(shows(circle->RestBitmap()));
    circle->SetCreatePopup(true);
}

// On a flat black square of 33 x 33 (a = b = 32, every u and v exact) in yellow at full strength: the
// red byte is round(255 w).
TEST(ShadeEllipse, TheRingIsSymmetricRisesTo0875AndFallsToTheEdge)
{
    constexpr int N = 33, A = N - 1;
    TBitmap image;
    image.SetSize(N, N);
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x)
            image.ScanLine(y)[x] = Rgb(0, 0, 0);
    ShadeEllipse(image, A, A, false, 0x00FFFF, 1.0f);
    auto at = [&](int x, int y) { return Color(image.ScanLine(y)[x]); };
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            ASSERT_EQ(at(x, y), at(A - x, y)) << x << ", " << y;
            ASSERT_EQ(at(x, y), at(x, A - y)) << x << ", " << y;
            ASSERT_EQ(at(x, y), at(y, x)) << x << ", " << y;
            ASSERT_EQ(B(image.ScanLine(y)[x]), 0) << "yellow has no blue";
        }
    // Along the middle row from the centre outwards: the faint disc 0.16 (40.8), then a rise to the
    // full colour at 0.875 (x = 2), half of it at 0.9375 (127.5, halves to even) and nothing at the edge.
    const int mid = A / 2;
    EXPECT_EQ(R(image.ScanLine(mid)[mid]), 41);
    EXPECT_EQ(R(image.ScanLine(mid)[4]), 41) << "0.75 of the radius is inside the disc";
    EXPECT_EQ(R(image.ScanLine(mid)[2]), 255);
    EXPECT_EQ(R(image.ScanLine(mid)[1]), 128);
    EXPECT_EQ(R(image.ScanLine(mid)[0]), 0);
    for (int x = mid; x > 2; --x)
        EXPECT_LE(R(image.ScanLine(mid)[x]), R(image.ScanLine(mid)[x - 1])) << "rises towards 0.875 at " << x;
}

// Each kind as painted over flat grey (128): at the ring's peak (weight 1) the colour at the rest and
// lit opacities, white in the accent image; in the disc (weight 0.16) the same opacities scaled.
TEST(CircleKinds, EachKindPaintsItsColourAtItsOpacities)
{
    struct Case {
        THighlightType kind;
        uint32_t restPeak, litPeak, restDisc, litDisc, accentDisc;
    } const cases[] = {
        // Yellow at 0.5 / 0.75: 191.5 -> 192, 223.25 -> 223; disc 138.16, 143.24, 148.32.
        {htSettings, Rgb(192, 192, 64), Rgb(223, 223, 32), Rgb(138, 138, 118), Rgb(143, 143, 113), Rgb(148, 148, 108)},
        // Blue at 0.25 / 0.5: 159.75 -> 160, 191.5 -> 192.
        {htOptions, Rgb(96, 96, 160), Rgb(64, 64, 192), Rgb(123, 123, 133), Rgb(118, 118, 138), Rgb(108, 108, 148)},
        // Red at 0.5 / 0.75.
        {htCalibration, Rgb(192, 64, 64), Rgb(223, 32, 32), Rgb(138, 118, 118), Rgb(143, 113, 113), Rgb(148, 108, 108)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        TBoardImage board(nullptr);
        board.SetCenterOnForm(false);
        TPicture picture;
        auto grey = std::make_unique<TBitmap>();
        grey->SetSize(W + 20, H + 20);
        for (int y = 0; y < grey->Height(); ++y)
            for (int x = 0; x < grey->Width(); ++x)
                grey->ScanLine(y)[x] = Rgb(128, 128, 128);
        picture.SetGraphic(std::move(grey));
        board.SetPicture(&picture);
        auto* circle = new TBoardHighlight(&board);
        circle->SetParent(&board);
        circle->SetBounds(CircleLeft, CircleTop, W, H);
        circle->SetHighlightType(c.kind);
        circle->SetCreatePopup(false);
        constexpr int DiscX = W / 2, DiscY = H / 2;
        TBitmap surface;
        auto painted = [&](int x, int y) {
            board.PaintTo(surface);
            return Color(surface.ScanLine(CircleTop + y)[CircleLeft + x]);
        };
        EXPECT_EQ(painted(PeakX, PeakY), Color(c.restPeak)) << "rest";
        EXPECT_EQ(painted(DiscX, DiscY), Color(c.restDisc)) << "rest";
        circle->Perform(CM_MOUSEENTER, 0, 0);
        EXPECT_EQ(painted(PeakX, PeakY), Color(c.litPeak)) << "lit";
        EXPECT_EQ(painted(DiscX, DiscY), Color(c.litDisc)) << "lit";
        circle->SetPopupActive(true, false);
        EXPECT_EQ(painted(PeakX, PeakY), 0xFFFFFFu) << "accent";
        EXPECT_EQ(painted(DiscX, DiscY), Color(c.accentDisc)) << "accent";
    }
}

TEST(ShadeEllipse, DegenerateSizesLeaveTheImageAlone)
{
    for (auto [w, h] : {std::pair{1, 9}, std::pair{9, 1}, std::pair{0, 0}}) {
        TBitmap image;
        image.SetSize(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                image.ScanLine(y)[x] = Rgb(x, y, 7);
        const TBitmap before = image;
        ShadeEllipse(image, w - 1, h - 1, true, 0x00FFFF, 1.0f);
        for (int y = 0; y < h; ++y)
            EXPECT_EQ(0, std::memcmp(image.ScanLine(y), before.ScanLine(y), w * 4));
    }
}

} // namespace

namespace {

// The same circle on a board at device scale 2 whose picture has a double resolution that is not the
// 1x picture enlarged: the images are the rule applied to the ellipse of 66 x 94 device pixels over
// the 2x picture, and a return to 1x makes them again at 33 x 47 over the 1x picture.
class ShadedCircleAtTwo : public testing::Test {
protected:
    void SetUp() override
    {
        board = std::make_unique<TBoardImage>(nullptr);
        board->SetCenterOnForm(false);
        one = Background(W + 20, H + 20);
        two = std::make_unique<TBitmap>();
        two->SetSize(2 * (W + 20), 2 * (H + 20));
        for (int y = 0; y < two->Height(); ++y)
            for (int x = 0; x < two->Width(); ++x)
                two->ScanLine(y)[x] = Rgb((x * 29 + y * 3) % 256, (x * 7 + y * 13) % 256, (x * y) % 256);
        TPicture picture;
        picture.SetGraphic(std::make_unique<TBitmap>(*one));
        board->SetPicture(&picture);
        board->Picture()->SetDoubleResolution([this] { return std::make_unique<TBitmap>(*two); });
        circle = new TBoardHighlight(board.get());
        circle->SetParent(board.get());
        circle->SetBounds(CircleLeft, CircleTop, W, H);
    }

    // Pixels of `image` unlike the shading of what lies beneath the circle in `photo` at device
    // scale `k`, over the ellipse of k * W by k * H device pixels.
    static int Differences(const TBitmap& image, const TBitmap& photo, int k, bool accent, float alpha)
    {
        const int w = k * W, h = k * H;
        TBitmap want;
        want.SetSize(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                want.ScanLine(y)[x] = photo.ScanLine(k * CircleTop + y)[k * CircleLeft + x];
        ShadeEllipse(want, w - 1, h - 1, accent, 0x00FFFF, alpha);
        int differences = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (Color(image.ScanLine(y)[x]) != Color(want.ScanLine(y)[x]))
                    ++differences;
        return differences;
    }

    std::unique_ptr<TBoardImage> board;
    TBoardHighlight* circle = nullptr;
    std::unique_ptr<TBitmap> one, two;
};

TEST_F(ShadedCircleAtTwo, ImagesAreTheRuleOnTheDeviceEllipseOverThe2xPicture)
{
    board->SetDeviceScale(2.0);
    TBitmap surface;
    board->PaintTo(surface);
    ASSERT_EQ(surface.Width(), 2 * (W + 20));
    ASSERT_EQ(circle->RestBitmap().Width(), 2 * W);
    ASSERT_EQ(circle->RestBitmap().Height(), 2 * H);
    EXPECT_EQ(Differences(circle->RestBitmap(), *two, 2, false, 0.5f), 0);
    EXPECT_EQ(Differences(circle->LitBitmap(), *two, 2, false, 0.75f), 0);
    EXPECT_EQ(Differences(circle->AccentBitmap(), *two, 2, true, 1.0f), 0);
    // The paint puts the rest image pixel for pixel at the circle's device place; beside it the 2x picture.
    for (int y = 0; y < 2 * H; ++y)
        ASSERT_EQ(0, std::memcmp(surface.ScanLine(2 * CircleTop + y) + 2 * CircleLeft, circle->RestBitmap().ScanLine(y),
                                 size_t(2 * W) * 4))
            << "row " << y;
    EXPECT_EQ(Color(surface.ScanLine(1)[1]), Color(two->ScanLine(1)[1]));
    // Lit and accent reach the surface the same way.
    circle->SetCreatePopup(false);
    circle->Perform(CM_MOUSEENTER, 0, 0);
    circle->SetPopupActive(true, false);
    board->PaintTo(surface);
    for (int y = 0; y < 2 * H; ++y)
        ASSERT_EQ(0, std::memcmp(surface.ScanLine(2 * CircleTop + y) + 2 * CircleLeft, circle->AccentBitmap().ScanLine(y),
                                 size_t(2 * W) * 4))
            << "row " << y;
}

TEST_F(ShadedCircleAtTwo, AnotherScaleMakesTheFirstImagesAgainAtItsResolution)
{
    board->SetDeviceScale(2.0);
    TBitmap surface;
    board->PaintTo(surface);
    // A kind changed after the first paint does not reach the images, at any scale.
    circle->SetHighlightType(htCalibration);
    board->SetDeviceScale(1.0);
    board->PaintTo(surface);
    ASSERT_EQ(surface.Width(), W + 20);
    ASSERT_EQ(circle->RestBitmap().Width(), W);
    EXPECT_EQ(Differences(circle->RestBitmap(), *one, 1, false, 0.5f), 0);
    EXPECT_EQ(Differences(circle->AccentBitmap(), *one, 1, true, 1.0f), 0);
}

} // namespace
