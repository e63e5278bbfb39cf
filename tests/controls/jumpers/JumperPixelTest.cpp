// The jumper drawings, pixel by pixel, from the worked geometry of each frame.
#include <gtest/gtest.h>

#include "controls/jumpers/RadioPanel.h"
#include "controls/jumpers/ThreeJumper.h"
#include "controls/jumpers/TwoJumper.h"
#include "tests/controls/jumpers/JumperRender.h"

namespace {

// clBtnFace is a system colour, so it is resolved to RGB before it can be compared with pixels
// read from a bitmap.
const TColor kFace = ColorToRGB(clBtnFace);

// A radio panel in the button face with one jumper at (0, 0).
template <class TJumper>
struct TOnPanel {
    TRadioPanel Panel{nullptr};
    // Created with Panel as its owner and not deleted here, so the pointer is good for as long as
    // Panel lives.
    TJumper* Jumper;
    explicit TOnPanel(int width, int height)
    {
        Jumper = new TJumper(&Panel);
        Jumper->SetParent(&Panel);
        Jumper->SetBounds(0, 0, width, height);
    }
    // Returned by value, so a test can keep the picture of one state, change the jumper and paint
    // again.
    TBitmap Paint() { return Render(Panel); }
};

TEST(TwoJumperPixels, OpenDefaultShowsRoundedBaseAndTwoPins)
{
    TOnPanel<TTwoJumper> p(34, 18);
    TBitmap s = p.Paint();
    // Base (1,1)-(33,17): black outline, grey inside, face in the margin and the rounded corners.
    EXPECT_EQ(Str(BoxOf(s, clBlack, Rect(0, 0, 34, 18))), "(1,1)-(33,17)");
    // One pixel inside the black line on every side. The right and bottom of a box are exclusive:
    // the outline's box ends at 33, and its last black column is 32, as the samples below show.
    EXPECT_EQ(Str(BoxOf(s, clGray, Rect(0, 0, 34, 18))), "(2,2)-(32,16)");
    EXPECT_EQ(At(s, 1, 9), clBlack);
    EXPECT_EQ(At(s, 32, 9), clBlack);
    EXPECT_EQ(At(s, 16, 1), clBlack);
    EXPECT_EQ(At(s, 16, 16), clBlack);
    EXPECT_EQ(At(s, 16, 9), clGray);
    // In order: two corners of the control, the margin at mid-height on both sides, then the four
    // corners of the base, which the rounding leaves uncovered.
    for (auto [x, y] : {std::pair{0, 0}, {33, 17}, {0, 9}, {33, 9}, {1, 1}, {32, 1}, {1, 16}, {32, 16}})
        EXPECT_EQ(At(s, x, y), kFace) << x << "," << y;
    // Pins (8,6)-(14,12) and (20,6)-(26,12), clear pen: one pixel short on the right and bottom.
    EXPECT_EQ(Str(BoxOf(s, clYellow, Rect(0, 0, 17, 18))), "(8,6)-(13,11)");
    // The pins mirror each other: centres at x = 11 and 34 - 11 = 23. With radius 3 the second
    // starts at 20 and its rectangle ends at 26, but the fill stops before 25.
    EXPECT_EQ(Str(BoxOf(s, clYellow, Rect(17, 0, 34, 18))), "(20,6)-(25,11)");
    EXPECT_EQ(At(s, 10, 8), clYellow);
    EXPECT_EQ(At(s, 8, 6), clGray); // the pin is round, not square
    // Column 13 is still inside the pin's rectangle, but it is the one given up to the clear pen,
    // so the base shows.
    EXPECT_EQ(At(s, 13, 8), clGray);
}

TEST(TwoJumperPixels, ClosedShowsShuntOverTheWholeFrameWithPinsOnIt)
{
    TOnPanel<TTwoJumper> p(34, 18);
    p.Jumper->SetClosed(true);
    TBitmap s = p.Paint();
    EXPECT_EQ(Str(BoxOf(s, clBlack, Rect(0, 0, 34, 18))), "(0,0)-(34,18)");
    EXPECT_EQ(Str(BoxOf(s, clMaroon, Rect(0, 0, 34, 18))), "(1,1)-(33,17)");
    // The shunt has square corners, unlike the base, so its black line reaches the very corner of
    // the control.
    EXPECT_EQ(At(s, 0, 0), clBlack);
    EXPECT_EQ(At(s, 33, 17), clBlack);
    EXPECT_EQ(At(s, 1, 1), clMaroon);
    // An empty box means that no pixel has the colour: the shunt hides the base completely.
    EXPECT_EQ(Str(BoxOf(s, clGray, Rect(0, 0, 34, 18))), "(0,0)-(0,0)");
    // Searching each half of the frame separately keeps the two pins from merging into one box.
    // They sit exactly where they do in the open picture.
    EXPECT_EQ(Str(BoxOf(s, clYellow, Rect(0, 0, 17, 18))), "(8,6)-(13,11)");
    EXPECT_EQ(Str(BoxOf(s, clYellow, Rect(17, 0, 34, 18))), "(20,6)-(25,11)");
}

TEST(TwoJumperPixels, NoBorderDropsTheBlackLine)
{
    TOnPanel<TTwoJumper> p(34, 18);
    p.Jumper->SetBorderStyle(bsNone);
    TBitmap open = p.Paint();
    EXPECT_EQ(Str(BoxOf(open, clBlack, Rect(0, 0, 34, 18))), "(0,0)-(0,0)");
    // The fill takes the place of the missing line, growing by one pixel on each side from
    // (2,2)-(32,16); the margin and the rounded corners stay.
    EXPECT_EQ(Str(BoxOf(open, clGray, Rect(0, 0, 34, 18))), "(1,1)-(33,17)");
    EXPECT_EQ(At(open, 1, 1), kFace);
    EXPECT_EQ(At(open, 0, 9), kFace);

    p.Jumper->SetClosed(true);
    TBitmap closed = p.Paint();
    EXPECT_EQ(Str(BoxOf(closed, clBlack, Rect(0, 0, 34, 18))), "(0,0)-(0,0)");
    // Without its line the closed shunt fills the frame right to the edge, where it otherwise
    // starts at (1,1).
    EXPECT_EQ(Str(BoxOf(closed, clMaroon, Rect(0, 0, 34, 18))), "(0,0)-(34,18)");
    EXPECT_EQ(Str(BoxOf(closed, clYellow, Rect(0, 0, 17, 18))), "(8,6)-(13,11)");
}

TEST(TwoJumperPixels, WideFrameRoundsTheRadiusHalfToEven)
{
    // a = 17, cx = 18, r = min(5, round(4.5) = 4): pins (14,5)-(22,13) and (38,5)-(46,13).
    TOnPanel<TTwoJumper> p(60, 18);
    TBitmap s = p.Paint();
    // 18 - 4 = 14 and 18 + 4 = 22, less one pixel for the clear pen. Rounding 4.5 up would give r
    // = 5 and a pin starting at x = 13, so this width tells the two roundings apart.
    EXPECT_EQ(Str(BoxOf(s, clYellow, Rect(0, 0, 30, 18))), "(14,5)-(21,12)");
    EXPECT_EQ(Str(BoxOf(s, clYellow, Rect(30, 0, 60, 18))), "(38,5)-(45,12)");
}

TEST(TwoJumperPixels, OwnColoursAreUsed)
{
    TOnPanel<TTwoJumper> p(34, 18);
    p.Jumper->SetBaseColor(clNavy);
    p.Jumper->SetPinColor(clLime);
    TBitmap open = p.Paint();
    EXPECT_EQ(Str(BoxOf(open, clNavy, Rect(0, 0, 34, 18))), "(2,2)-(32,16)");
    EXPECT_EQ(Str(BoxOf(open, clLime, Rect(0, 0, 17, 18))), "(8,6)-(13,11)");
    // Set while still open; the colour shows only once the shunt is drawn.
    p.Jumper->SetJumperColor(clTeal);
    p.Jumper->SetClosed(true);
    TBitmap closed = p.Paint();
    EXPECT_EQ(Str(BoxOf(closed, clTeal, Rect(0, 0, 34, 18))), "(1,1)-(33,17)");
}

struct TThreeCase {
    const char* Name;
    int Width, Height;
    TJumperState State;
    TBorderStyle Border;
    const char* Shunt;  // box of the shunt's fill
    // Covers the outlines of base and shunt together. In left43 the shunt's (0,0)-(27,18) and the
    // base's (1,1)-(42,17) join to (0,0)-(42,18).
    const char* Black;  // box of all black pixels
    const char* Pins[3];
};

void PrintTo(const TThreeCase& c, std::ostream* os)
{
    *os << c.Name;
}

class ThreeJumperPixels : public testing::TestWithParam<TThreeCase> {};

TEST_P(ThreeJumperPixels, FiguresSitWhereTheGeometrySays)
{
    const TThreeCase& c = GetParam();
    TOnPanel<TThreeJumper> p(c.Width, c.Height);
    p.Jumper->SetJumperState(c.State);
    p.Jumper->SetBorderStyle(c.Border);
    TBitmap s = p.Paint();
    EXPECT_EQ(Str(BoxOf(s, clMaroon, Rect(0, 0, c.Width, c.Height))), c.Shunt);
    EXPECT_EQ(Str(BoxOf(s, clBlack, Rect(0, 0, c.Width, c.Height))), c.Black);
    // One strip for each pin, with the last taking the remainder: for 43 they are 0-14, 14-28 and
    // 28-43. A new size needs every pin to lie wholly inside its own strip.
    const int third = c.Width / 3;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Str(BoxOf(s, clYellow, Rect(i * third, 0, i == 2 ? c.Width : (i + 1) * third, c.Height))), c.Pins[i])
            << "pin " << i;
    // The base starts one pixel in, so the edge column at mid-height is black only where the shunt
    // reaches that end.
    EXPECT_EQ(At(s, 0, c.Height / 2), c.State == jsLeft ? clBlack : kFace);
    EXPECT_EQ(At(s, c.Width - 1, c.Height / 2), c.State == jsRight ? clBlack : kFace);
}

// 43 x 18: a = 9, cx = 10, r = 3, mx = 21, h = 6. 70 x 20: a = 15, cx = 16, r = 4 (4.5 to even), mx = 35, h = 10.
const char* const kPins43[3] = {"(7,6)-(12,11)", "(18,6)-(23,11)", "(30,6)-(35,11)"};
// Centres at 16, 35 and 70 - 16 = 54 with r = 4: the first runs from 12 to 20, less one pixel for
// the clear pen.
const char* const kPins70[3] = {"(12,6)-(19,13)", "(31,6)-(38,13)", "(50,6)-(57,13)"};

// The left shunt ends at mx + h and the right one starts at mx - h. For 43 that is 21 + 6 = 27 and
// 21 - 6 = 15, and the fill lies one pixel inside: it ends at 26 or starts at 16. For 70 the edges
// are 45 and 25.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, ThreeJumperPixels,
    testing::Values(
        TThreeCase{"open43", 43, 18, jsOpen, bsSingle, "(0,0)-(0,0)", "(1,1)-(42,17)", {kPins43[0], kPins43[1], kPins43[2]}},
        TThreeCase{"left43", 43, 18, jsLeft, bsSingle, "(1,1)-(26,17)", "(0,0)-(42,18)", {kPins43[0], kPins43[1], kPins43[2]}},
        TThreeCase{"right43", 43, 18, jsRight, bsSingle, "(16,1)-(42,17)", "(1,0)-(43,18)", {kPins43[0], kPins43[1], kPins43[2]}},
        // Without a border the base loses its line; the shunt keeps its black one.
        TThreeCase{"leftNoBorder43", 43, 18, jsLeft, bsNone, "(1,1)-(26,17)", "(0,0)-(27,18)", {kPins43[0], kPins43[1], kPins43[2]}},
        TThreeCase{"openNoBorder43", 43, 18, jsOpen, bsNone, "(0,0)-(0,0)", "(0,0)-(0,0)", {kPins43[0], kPins43[1], kPins43[2]}},
        TThreeCase{"left70", 70, 20, jsLeft, bsSingle, "(1,1)-(44,19)", "(0,0)-(69,20)", {kPins70[0], kPins70[1], kPins70[2]}},
        TThreeCase{"right70", 70, 20, jsRight, bsSingle, "(26,1)-(69,19)", "(1,0)-(70,20)", {kPins70[0], kPins70[1], kPins70[2]}}),
    [](const testing::TestParamInfo<TThreeCase>& info) { return std::string(info.param.Name); });

TEST(ThreeJumperPixels, ShuntEndsJustPastTheMiddlePinOverTheBase)
{
    TOnPanel<TThreeJumper> p(43, 18);
    p.Jumper->SetJumperState(jsLeft);
    TBitmap left = p.Paint();
    EXPECT_EQ(At(left, 26, 9), clBlack); // shunt's right edge at x = mx + h - 1
    EXPECT_EQ(At(left, 27, 9), clGray);  // base again
    EXPECT_EQ(At(left, 41, 9), clBlack); // base's rounded right end
    EXPECT_EQ(At(left, 41, 1), kFace);
    p.Jumper->SetJumperState(jsRight);
    TBitmap right = p.Paint();
    // The shunt's left edge at x = mx - h = 21 - 6 = 15, with the base showing again from column
    // 14 leftwards.
    EXPECT_EQ(At(right, 15, 9), clBlack);
    EXPECT_EQ(At(right, 14, 9), clGray);
    EXPECT_EQ(At(right, 1, 9), clBlack);
    EXPECT_EQ(At(right, 1, 1), kFace);
}

// A class derived from the radio panel does not count as one.
class TDerivedPanel : public TRadioPanel {
public:
    using TRadioPanel::TRadioPanel;
};

TEST(JumperBackground, TakesTheColourOfAnExactRadioPanelOnly)
{
    TRadioPanel radio(nullptr);
    TCustomPanel plain(nullptr);
    TDerivedPanel derived(nullptr);
    // The list type is spelled out because the three pointers have different types, from which no
    // common element type can be deduced.
    for (TWinControl* parent : std::initializer_list<TWinControl*>{&radio, &plain, &derived}) {
        parent->SetColor(clWhite);
        auto* two = new TTwoJumper(parent);
        two->SetParent(parent);
        auto* three = new TThreeJumper(parent);
        three->SetParent(parent);
        // Clear of the two-pin jumper, which is 34 wide, so neither covers the other's corners.
        three->SetLeft(50);
        TBitmap s = Render(*parent);
        const TColor expected = parent == &radio ? clWhite : kFace;
        // The corners of an open jumper lie outside its base, so they show the background colour
        // and nothing else.
        EXPECT_EQ(At(s, 0, 0), expected);
        EXPECT_EQ(At(s, 33, 17), expected);
        EXPECT_EQ(At(s, 50, 0), expected);
        // The three-pin jumper is 43 wide by default, so 42 is its last column.
        EXPECT_EQ(At(s, 50 + 42, 17), expected);
        EXPECT_EQ(At(s, 150, 30), clWhite); // the parent itself
    }
    // If the two colours were equal, the checks above could not tell the parent's colour from the
    // button face.
    ASSERT_NE(kFace, clWhite);
}

TEST(JumperPaint, ReachesTheSurfaceInOneBlockOfTheControlsSize)
{
    // The frame picture is drawn whole, and only the control's area of the surface changes.
    TCustomPanel parent(nullptr);
    parent.SetColor(clWhite);
    // Leaves the parent plain white, so that button-face pixels can come only from the jumper.
    parent.SetBevelOuter(bvNone);
    auto* two = new TTwoJumper(&parent);
    two->SetParent(&parent);
    two->SetBounds(10, 5, 34, 18);
    TBitmap s = Render(parent);
    // The parent is not a radio panel, so the jumper's margin is button face and marks its full
    // extent: 10 + 34 = 44 and 5 + 18 = 23.
    EXPECT_EQ(Str(BoxOf(s, kFace, Rect(0, 0, parent.Width(), parent.Height()))), "(10,5)-(44,23)");
    EXPECT_EQ(two->FrameBitmap().Width(), 34);
    EXPECT_EQ(two->FrameBitmap().Height(), 18);
}

} // namespace
