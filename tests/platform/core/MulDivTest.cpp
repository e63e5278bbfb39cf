// MulDiv, the one integer scaling rule of the layout's font scaling and of centred anchors.
#include <gtest/gtest.h>

#include <climits>

#include "platform/controls/CustomPanel.h"
#include "platform/core/Types.h"

namespace {

TEST(MulDiv, RoundsHalvesAwayFromZeroAndGivesMinusOneForNoDivisorOrNoFit)
{
    struct Case {
        int a, b, c, expected;
    };
    const Case cases[] = {
        {600, 16, 13, 738},        // 738.46
        {41, 15, 13, 47},          // 47.31
        {5, 1, 2, 3},              // 2.5 goes up, not to even
        {7, 1, 2, 4},              // 3.5
        {-5, 1, 2, -3},            // -2.5 goes down
        {0, 16, 13, 0},
        {INT_MAX, 2, 2, INT_MAX},  // the product needs 64 bits
        {123, 456, 0, -1},         // no divisor
        {INT_MAX, 4, 2, -1},       // does not fit an int
    };
    for (const Case& c : cases)
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << " * " << c.b << " / " << c.c;
}

// A control anchored to no edge keeps its centre in proportion to its parent, except when the
// parent had no size when the anchors were taken: then the centre stays where it was.
TEST(MulDiv, CentredControlInAParentWithoutSizeKeepsItsCentre)
{
    TCustomPanel parent(nullptr);
    parent.SetBounds(0, 0, 0, 0);
    auto* child = new TCustomPanel(&parent);
    child->SetParent(&parent);
    child->SetBounds(40, 20, 10, 6);
    child->SetAnchors(0);
    parent.SetBounds(0, 0, 200, 100);
    EXPECT_EQ(child->BoundsRect(), Bounds(40, 20, 10, 6));

    // Anchored in a parent with a size, the centre follows the parent's proportions.
    auto* later = new TCustomPanel(&parent);
    later->SetParent(&parent);
    later->SetBounds(40, 20, 10, 6);
    later->SetAnchors(0);
    parent.SetBounds(0, 0, 400, 200);
    EXPECT_EQ(later->BoundsRect(), Bounds(85, 43, 10, 6));
}

} // namespace
