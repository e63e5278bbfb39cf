// Jumper properties, their repaint requests, and the click cycles.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "controls/jumpers/RadioPanel.h"
#include "controls/jumpers/ThreeJumper.h"
#include "controls/jumpers/TwoJumper.h"

namespace {

// One setter, with a value different from the default.
struct TSetterCase {
    // Becomes the suffix of the test's name through the lambda at the end of the instantiation, so
    // it must be unique in the list and made of letters, digits or underscores.
    const char* Name;
    // SetDefault must store the value a new TThreeJumper already holds, and SetOther a different
    // one. A wrong default makes the first expectation of the test fail.
    std::function<void(TThreeJumper&)> SetDefault, SetOther;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const TSetterCase& c, std::ostream* os)
{
    *os << c.Name;
}

class JumperSetters : public testing::TestWithParam<TSetterCase> {};

TEST_P(JumperSetters, TheHeldValueRequestsNoRepaintAndAChangeRequestsOne)
{
    TThreeJumper j(nullptr);
    const int start = j.RepaintRequests();
    GetParam().SetDefault(j);
    EXPECT_EQ(j.RepaintRequests(), start);
    GetParam().SetOther(j);
    const int changed = j.RepaintRequests();
    // Greater than, not start + 1, because a single setter may change more than one property:
    // SetAllowOpen(false) on a new jumper also moves it from jsOpen to jsLeft.
    EXPECT_GT(changed, start);
    GetParam().SetOther(j);
    EXPECT_EQ(j.RepaintRequests(), changed);
}

// Each case gets a jumper of its own, so the order of the list does not matter.
INSTANTIATE_TEST_SUITE_P(
    Each, JumperSetters,
    testing::Values(
        TSetterCase{"BaseColor", [](TThreeJumper& j) { j.SetBaseColor(clGray); }, [](TThreeJumper& j) { j.SetBaseColor(clRed); }},
        TSetterCase{"PinColor", [](TThreeJumper& j) { j.SetPinColor(clYellow); }, [](TThreeJumper& j) { j.SetPinColor(clRed); }},
        TSetterCase{"JumperColor", [](TThreeJumper& j) { j.SetJumperColor(clMaroon); }, [](TThreeJumper& j) { j.SetJumperColor(clRed); }},
        TSetterCase{"BorderStyle", [](TThreeJumper& j) { j.SetBorderStyle(bsSingle); }, [](TThreeJumper& j) { j.SetBorderStyle(bsNone); }},
        TSetterCase{"Orientation", [](TThreeJumper& j) { j.SetOrientation(otUp); }, [](TThreeJumper& j) { j.SetOrientation(otDown); }},
        TSetterCase{"JumperState", [](TThreeJumper& j) { j.SetJumperState(jsOpen); }, [](TThreeJumper& j) { j.SetJumperState(jsRight); }},
        TSetterCase{"AllowOpen", [](TThreeJumper& j) { j.SetAllowOpen(true); },
                    [](TThreeJumper& j) { j.SetAllowOpen(false); }}),
    [](const testing::TestParamInfo<TSetterCase>& info) { return std::string(info.param.Name); });

TEST(TwoJumper, ClosedSetterRepaintsOnlyOnAChangeAndRaisesNoClick)
{
    TTwoJumper j(nullptr);
    int clicks = 0;
    // Connected before any setter runs, so a click raised by SetClosed would be counted.
    j.OnClick = [&](TObject*) { ++clicks; };
    const int start = j.RepaintRequests();
    j.SetClosed(false);
    EXPECT_EQ(j.RepaintRequests(), start);
    j.SetClosed(true);
    EXPECT_EQ(j.RepaintRequests(), start + 1);
    j.SetClosed(true);
    EXPECT_EQ(j.RepaintRequests(), start + 1);
    EXPECT_EQ(clicks, 0);
}

TEST(TwoJumper, ClickTogglesAndRaisesOnClickAfterwards)
{
    TCustomPanel parent(nullptr);
    auto* j = new TTwoJumper(&parent);
    j->SetParent(&parent);
    // With Left at 10, the presses at x = 20 in the parent land 10 pixels into the jumper, which
    // is 34 wide by default.
    j->SetLeft(10);
    std::vector<bool> seen;
    j->OnClick = [&](TObject* sender) {
        EXPECT_EQ(sender, j);
        // The state is read inside the handler, so the list {true, false} shows that the toggle
        // comes before the event.
        seen.push_back(j->Closed());
    };
    // A press and release on the drawing, through the parent's input.
    parent.MouseDownAt(mbLeft, 20, 9);
    parent.MouseUpAt(mbLeft, 20, 9);
    parent.MouseDownAt(mbLeft, 20, 9);
    parent.MouseUpAt(mbLeft, 20, 9);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    // A disabled jumper takes no clicks.
    j->SetEnabled(false);
    parent.MouseDownAt(mbLeft, 20, 9);
    parent.MouseUpAt(mbLeft, 20, 9);
    // The same press and release as before adds no third entry, and the state stays as the second
    // click left it.
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_FALSE(j->Closed());
}

TEST(ThreeJumper, ClicksCycleThroughOpenWhenAllowed)
{
    TThreeJumper j(nullptr);
    std::vector<TJumperState> seen;
    j.OnClick = [&](TObject* sender) {
        EXPECT_EQ(sender, &j);
        seen.push_back(j.JumperState());
    };
    // From jsOpen the cycle is left, right, open; the fourth click shows that it starts again at
    // left.
    for (int i = 0; i < 4; ++i)
        j.Click();
    EXPECT_EQ(seen, (std::vector<TJumperState>{jsLeft, jsRight, jsOpen, jsLeft}));
}

TEST(ThreeJumper, WithoutAllowOpenClicksAlternateAndOpenIsRefused)
{
    TThreeJumper j(nullptr);
    j.SetAllowOpen(false);
    EXPECT_EQ(j.JumperState(), jsLeft); // an open jumper moves to the left pair, as a layout that
                                        // leaves JumperState at jsOpen and sets AllowOpen False
    std::vector<TJumperState> seen;
    j.OnClick = [&](TObject*) { seen.push_back(j.JumperState()); };
    // An odd number of clicks from jsLeft ends at jsRight, the state that the refused change below
    // must keep.
    for (int i = 0; i < 3; ++i)
        j.Click();
    EXPECT_EQ(seen, (std::vector<TJumperState>{jsRight, jsLeft, jsRight}));
    const int before = j.RepaintRequests();
    j.SetJumperState(jsOpen);
    EXPECT_EQ(j.JumperState(), jsRight);
    EXPECT_EQ(j.RepaintRequests(), before);
    // Allowing open again leaves the state where it is.
    j.SetJumperState(jsLeft);
    j.SetAllowOpen(true);
    EXPECT_EQ(j.JumperState(), jsLeft);
    // The same call that was refused above is now accepted, so only AllowOpen decides it.
    j.SetJumperState(jsOpen);
    EXPECT_EQ(j.JumperState(), jsOpen);
}

} // namespace
