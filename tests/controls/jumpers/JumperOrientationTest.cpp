// Turning the landscape frame into each orientation, and when Width and Height swap.
#include <gtest/gtest.h>

#include <string>

#include "controls/jumpers/RadioPanel.h"
#include "controls/jumpers/ThreeJumper.h"
#include "controls/jumpers/TwoJumper.h"
#include "tests/controls/jumpers/JumperRender.h"

namespace {

// The frame   a b c
//             d e f   turned into each orientation, rows separated by '/'.
std::string Turned(TOrientationType o)
{
    TBitmap frame;
    frame.SetSize(3, 2);
    const char letters[] = "abcdef";
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            frame.ScanLine(y)[x] = 0xFF000000u | static_cast<uint32_t>(letters[y * 3 + x]);
    TBitmap out;
    TurnFrame(frame, out, o);
    std::string text;
    for (int y = 0; y < out.Height(); ++y) {
        if (y > 0)
            text += '/';
        for (int x = 0; x < out.Width(); ++x)
            text += static_cast<char>(out.ScanLine(y)[x] & 0xFF);
    }
    return text;
}

TEST(TurnFrame, EachOrientationMapsTheFrameExactly)
{
    EXPECT_EQ(Turned(otUp), "abc/def");
    EXPECT_EQ(Turned(otDown), "fed/cba");
    // Anticlockwise: the top edge faces left, the right end faces up.
    EXPECT_EQ(Turned(otLeft), "cf/be/ad");
    // Clockwise: the top edge faces right, the left end faces up.
    EXPECT_EQ(Turned(otRight), "da/eb/fc");
}

struct TTurnCase {
    TOrientationType Orientation;
    int Width, Height;
    const char* Shunt;
};

// Listed by the orientation's name, the same in every listing.
void PrintTo(const TTurnCase& c, std::ostream* os)
{
    static const char* const names[] = {"otUp", "otDown", "otLeft", "otRight"};
    *os << names[c.Orientation];
}

class ThreeJumperTurned : public testing::TestWithParam<TTurnCase> {};

// jsLeft's shunt is (1,1)-(26,17) inside the 43 x 18 frame.
TEST_P(ThreeJumperTurned, LeftShuntFollowsTheFramesLeftEnd)
{
    const TTurnCase& c = GetParam();
    TRadioPanel panel(nullptr);
    auto* j = new TThreeJumper(&panel);
    j->SetParent(&panel);
    j->SetBounds(0, 0, c.Width, c.Height);
    j->SetJumperState(jsLeft);
    j->SetOrientation(c.Orientation);
    TBitmap s = Render(panel);
    EXPECT_EQ(j->Width(), c.Width);
    EXPECT_EQ(j->Height(), c.Height);
    EXPECT_EQ(Str(BoxOf(s, clMaroon, Rect(0, 0, c.Width, c.Height))), c.Shunt);
}

INSTANTIATE_TEST_SUITE_P(AllFour, ThreeJumperTurned,
                         testing::Values(TTurnCase{otUp, 43, 18, "(1,1)-(26,17)"},
                                         TTurnCase{otDown, 43, 18, "(17,1)-(42,17)"},     // on the right-hand pair
                                         TTurnCase{otLeft, 18, 43, "(1,17)-(17,42)"},     // on the lower pair
                                         TTurnCase{otRight, 18, 43, "(1,1)-(17,26)"}),
                         [](const testing::TestParamInfo<TTurnCase>& info) { return testing::PrintToString(info.param); });   // on the upper pair

TEST(JumperSize, SameAxisChangeAfterFirstPaintKeepsTheSize)
{
    TRadioPanel panel(nullptr);
    auto* j = new TTwoJumper(&panel);
    j->SetParent(&panel);
    Render(panel);
    j->SetOrientation(otDown);
    Render(panel);
    Render(panel);
    EXPECT_EQ(j->Width(), 34);
    EXPECT_EQ(j->Height(), 18);
}

TEST(JumperSize, AxisChangeAfterFirstPaintTurnsTheControlOverAtTheNextPaint)
{
    TRadioPanel panel(nullptr);
    auto* j = new TTwoJumper(&panel);
    j->SetParent(&panel);
    Render(panel);
    j->SetOrientation(otRight);
    EXPECT_EQ(j->Width(), 34); // not before the paint
    EXPECT_TRUE(j->SwapPending());
    const int before = j->RepaintRequests();
    Render(panel);
    EXPECT_FALSE(j->SwapPending());
    EXPECT_EQ(j->Width(), 18);
    EXPECT_EQ(j->Height(), 34);
    EXPECT_GT(j->RepaintRequests(), before); // the new size asks for a paint at that size
    // The turning paint shows the picture made for the old 34 x 18 size, read along the new axis.
    EXPECT_EQ(j->FrameBitmap().Width(), 18);
    EXPECT_EQ(j->FrameBitmap().Height(), 34);
    TBitmap s = Render(panel);
    EXPECT_EQ(j->FrameBitmap().Width(), 34);
    EXPECT_EQ(j->FrameBitmap().Height(), 18);
    EXPECT_EQ(Str(BoxOf(s, clYellow, Rect(0, 0, 18, 17))), "(7,8)-(12,13)");
    // Turned back again: landscape.
    j->SetOrientation(otUp);
    Render(panel);
    EXPECT_EQ(j->Width(), 34);
    EXPECT_EQ(j->Height(), 18);
}

TEST(JumperSize, OrientationSetBeforeTheFirstPaintNeverChangesTheSize)
{
    // As a stored layout does it: size already portrait, orientation set while loading.
    TRadioPanel panel(nullptr);
    auto* j = new TTwoJumper(&panel);
    j->SetParent(&panel);
    j->SetBounds(20, 22, 18, 34);
    j->SetOrientation(otRight);
    TBitmap s = Render(panel);
    Render(panel);
    EXPECT_EQ(j->Width(), 18);
    EXPECT_EQ(j->Height(), 34);
    EXPECT_EQ(j->FrameBitmap().Width(), 34);
    EXPECT_EQ(j->FrameBitmap().Height(), 18);
    // The 34 x 18 figures turned clockwise: pins (8,6)-(13,11) and (20,6)-(25,11) in the frame.
    EXPECT_EQ(Str(BoxOf(s, clYellow, Rect(20, 22, 38, 39))), "(27,30)-(32,35)");
    EXPECT_EQ(Str(BoxOf(s, clYellow, Rect(20, 39, 38, 56))), "(27,42)-(32,47)");
}

TEST(JumperSize, ThreeJumperTurnsOverLikeTheTwoPinOne)
{
    TRadioPanel panel(nullptr);
    auto* j = new TThreeJumper(&panel);
    j->SetParent(&panel);
    EXPECT_EQ(j->Width(), 43);
    EXPECT_EQ(j->Height(), 18);
    Render(panel);
    j->SetOrientation(otLeft);
    Render(panel);
    EXPECT_EQ(j->Width(), 18);
    EXPECT_EQ(j->Height(), 43);
    j->SetOrientation(otRight); // same axis
    Render(panel);
    EXPECT_EQ(j->Width(), 18);
    EXPECT_EQ(j->Height(), 43);
}

} // namespace

namespace {

TEST(JumperSize, TinyAndEmptySizesPaintWithoutFault)
{
    TRadioPanel panel(nullptr);
    auto* two = new TTwoJumper(&panel);
    two->SetParent(&panel);
    auto* three = new TThreeJumper(&panel);
    three->SetParent(&panel);
    three->SetJumperState(jsRight);
    for (auto [w, h] : {std::pair{0, 0}, {1, 1}, {2, 1}, {1, 5}, {3, 2}}) {
        for (TOrientationType o : {otUp, otRight}) {
            two->SetOrientation(o);
            three->SetOrientation(o);
            two->SetBounds(0, 0, w, h);
            three->SetBounds(50, 0, w, h);
            Render(panel);
            Render(panel);
            EXPECT_GE(two->Width(), 0);
            EXPECT_GE(three->Height(), 0);
        }
    }
}

} // namespace
