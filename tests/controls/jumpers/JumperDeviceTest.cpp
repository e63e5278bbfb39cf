// The jumper pictures at device scales other than 1: the rules applied to the device frame.
#include <gtest/gtest.h>

#include <cstring>

#include "controls/jumpers/RadioPanel.h"
#include "controls/jumpers/ThreeJumper.h"
#include "controls/jumpers/TwoJumper.h"
#include "tests/controls/jumpers/JumperRender.h"

namespace {

bool SamePixels(const TBitmap& a, const TBitmap& b)
{
    return a.Width() == b.Width() && a.Height() == b.Height()
           && std::memcmp(a.Bits(), b.Bits(), sizeof(uint32_t) * size_t(a.Width()) * size_t(a.Height())) == 0;
}

// What the rules draw on a landscape frame of wf x hf device pixels (a jumper of that size at 1x, in
// otUp), turned into `orientation`: the reference a device picture must equal.
template <class TJumper, class TSetState>
TBitmap RulesOnFrame(TRadioPanel& panel, int wf, int hf, TOrientationType orientation, TSetState setState)
{
    auto* reference = new TJumper(&panel);
    reference->SetParent(&panel);
    reference->SetBounds(0, 0, wf, hf);
    setState(*reference);
    TBitmap frame, turned;
    reference->DrawPicture(frame, 1.0);
    TurnFrame(frame, turned, orientation);
    delete reference;
    return turned;
}

struct TLDxO {
    TRadioPanel Panel{nullptr};
    TTwoJumper* Jumper;
    TLDxO()
    {
        Panel.SetColor(clBtnFace);
        Jumper = new TTwoJumper(&Panel);
        Jumper->SetParent(&Panel);
        Jumper->SetOrientation(otRight);
        Jumper->SetBounds(0, 0, 18, 34);
    }
};

TEST(JumperAtDeviceScale, LDxOAtTwoIsTheTwoPinRulesOn68By36Turned)
{
    for (bool closed : {false, true}) {
        TLDxO j;
        j.Jumper->SetClosed(closed);
        TBitmap picture;
        j.Jumper->DrawPicture(picture, 2.0);
        ASSERT_EQ(picture.Width(), 36);
        ASSERT_EQ(picture.Height(), 68);
        EXPECT_TRUE(SamePixels(picture, RulesOnFrame<TTwoJumper>(j.Panel, 68, 36, otRight, [&](TTwoJumper& r) {
            r.SetClosed(closed);
        }))) << "closed " << closed;
        // On 68 x 36: a = 19, cx = 20, cy = 18, r = min(6, 9) = 6; pins (14,12)-(26,24) and (42,12)-(54,24),
        // one pixel short with the clear pen; turned clockwise, frame (x, y) lands on (35 - y, x).
        EXPECT_EQ(Str(BoxOf(picture, clYellow, Rect(0, 0, 36, 34))), "(13,14)-(24,25)");
        EXPECT_EQ(Str(BoxOf(picture, clYellow, Rect(0, 34, 36, 68))), "(13,42)-(24,53)");
        if (closed) {
            EXPECT_EQ(Str(BoxOf(picture, clBlack, Rect(0, 0, 36, 68))), "(0,0)-(36,68)");
            EXPECT_EQ(Str(BoxOf(picture, clMaroon, Rect(0, 0, 36, 68))), "(1,1)-(35,67)");
        } else {
            // Base (1,1)-(67,35) with 18 x 18 corners: the button face in the margin and the corners.
            EXPECT_EQ(Str(BoxOf(picture, clBlack, Rect(0, 0, 36, 68))), "(1,1)-(35,67)");
            EXPECT_EQ(At(picture, 2, 2), ColorToRGB(clBtnFace));
            EXPECT_EQ(At(picture, 18, 1), clBlack);
            EXPECT_EQ(At(picture, 18, 2), clGray);
        }
    }
}

TEST(JumperAtDeviceScale, ThreePinOnTheMainWindowAtTwo)
{
    // 18 x 43 otRight, jsLeft: frame 86 x 36; a = 19, cx = 20, r = min(6, round(8.5) = 8) = 6, mx = 43,
    // h = 12: shunt (0,0)-(55,36), pins centred at 20, 43 and 66.
    TRadioPanel panel(nullptr);
    auto* jumper = new TThreeJumper(&panel);
    jumper->SetParent(&panel);
    jumper->SetOrientation(otRight);
    jumper->SetBounds(0, 0, 18, 43);
    jumper->SetJumperState(jsLeft);
    TBitmap picture;
    jumper->DrawPicture(picture, 2.0);
    ASSERT_EQ(picture.Width(), 36);
    ASSERT_EQ(picture.Height(), 86);
    EXPECT_TRUE(SamePixels(picture, RulesOnFrame<TThreeJumper>(panel, 86, 36, otRight, [](TThreeJumper& r) {
        r.SetJumperState(jsLeft);
    })));
    EXPECT_EQ(Str(BoxOf(picture, clMaroon, Rect(0, 0, 36, 86))), "(1,1)-(35,54)");
    EXPECT_EQ(Str(BoxOf(picture, clYellow, Rect(0, 0, 36, 30))), "(13,14)-(24,25)");
    EXPECT_EQ(Str(BoxOf(picture, clYellow, Rect(0, 30, 36, 56))), "(13,37)-(24,48)");
    EXPECT_EQ(Str(BoxOf(picture, clYellow, Rect(0, 56, 36, 86))), "(13,60)-(24,71)");
}

struct TScaleCase {
    const char* Name;
    int Width, Height;
    TOrientationType Orientation;
    double Scale;
    int FrameWidth, FrameHeight;  // round(k * Wf) x round(k * Hf), halves to even
};

void PrintTo(const TScaleCase& c, std::ostream* os)
{
    *os << c.Name;
}

class JumperScales : public testing::TestWithParam<TScaleCase> {};

TEST_P(JumperScales, PictureIsTheRulesOnTheRoundedDeviceFrame)
{
    const TScaleCase& c = GetParam();
    TRadioPanel panel(nullptr);
    auto* jumper = new TTwoJumper(&panel);
    jumper->SetParent(&panel);
    jumper->SetOrientation(c.Orientation);
    jumper->SetBounds(0, 0, c.Width, c.Height);
    TBitmap picture;
    jumper->DrawPicture(picture, c.Scale);
    const bool vertical = IsVerticalAxis(c.Orientation);
    EXPECT_EQ(picture.Width(), vertical ? c.FrameHeight : c.FrameWidth);
    EXPECT_EQ(picture.Height(), vertical ? c.FrameWidth : c.FrameHeight);
    EXPECT_TRUE(SamePixels(picture, RulesOnFrame<TTwoJumper>(panel, c.FrameWidth, c.FrameHeight, c.Orientation,
                                                             [](TTwoJumper&) {})));
}

INSTANTIATE_TEST_SUITE_P(
    Scales, JumperScales,
    testing::Values(TScaleCase{"oneAndAHalf", 34, 18, otUp, 1.5, 51, 27},
                    // 42.5 and 22.5 go to the even neighbours 42 and 22.
                    TScaleCase{"oneAndAQuarterHalvesToEven", 34, 18, otDown, 1.25, 42, 22},
                    TScaleCase{"oneAndAQuarterTurned", 18, 34, otLeft, 1.25, 42, 22},
                    // A printer at 600 dpi over 96 logical dots per inch: 212.5 and 112.5 to even.
                    TScaleCase{"printer", 18, 34, otRight, 6.25, 212, 112}),
    [](const testing::TestParamInfo<TScaleCase>& info) { return std::string(info.param.Name); });

TEST(JumperAtDeviceScale, AtOneThePictureIsWhatThePaintShows)
{
    TLDxO j;
    j.Jumper->SetClosed(true);
    TBitmap screen = Render(j.Panel);
    TBitmap picture;
    j.Jumper->DrawPicture(picture, 1.0);
    ASSERT_EQ(picture.Width(), 18);
    ASSERT_EQ(picture.Height(), 34);
    for (int y = 0; y < 34; ++y)
        for (int x = 0; x < 18; ++x)
            ASSERT_EQ(At(picture, x, y), At(screen, x, y)) << x << "," << y;
}

TEST(JumperAtDeviceScale, DrawingThePictureLeavesTheControlAsItIs)
{
    TLDxO j;
    Render(j.Panel);
    // An axis change after the first paint: the turn waits for the next paint.
    j.Jumper->SetOrientation(otUp);
    const int requests = j.Jumper->RepaintRequests();
    TBitmap picture;
    j.Jumper->DrawPicture(picture, 2.0);
    EXPECT_TRUE(j.Jumper->SwapPending());
    EXPECT_EQ(j.Jumper->Width(), 18);
    EXPECT_EQ(j.Jumper->Height(), 34);
    EXPECT_EQ(j.Jumper->RepaintRequests(), requests);
    EXPECT_FALSE(j.Jumper->Closed());
    // The picture is of the size as it stands, in the new orientation: 36 x 68 device pixels, landscape
    // frame 36 x 68 drawn upright.
    EXPECT_EQ(picture.Width(), 36);
    EXPECT_EQ(picture.Height(), 68);
}

} // namespace
