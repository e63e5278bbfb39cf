// The main window's stored layout on a screen where a line of its font measures 16 pixels, not the
// 13 it was laid out with: every stored position and size grows by 16/13, rounded to the nearest.
#include <gtest/gtest.h>

#include <memory>

#include "app/MainForm.h"
#include "platform/testing/TestServices.h"

namespace {

TEST(LayoutScaling, TheMainWindowGrowsWithTheMeasuredTextHeight)
{
    TestServices().Reset();
    TestServices().Screen.TextHeight = 16;
    auto form = std::make_unique<TMainForm>(nullptr);
    TestServices().Reset();
    struct Row {
        TControl* Control;
        TRect Scaled; // of the stored bounds in the comment
    };
    const Row rows[] = {
        {form->BoardImage1, Bounds(204, 160, 738, 555)}, // 166, 130, 600, 451
        {form->ClockHighlight, Bounds(325, 187, 50, 31)}, // 264, 152, 41, 25
        {form->TermHighlightD2, Bounds(223, 335, 33, 41)}, // 181, 272, 27, 33
        {form->ClockPanel, Bounds(646, 421, 231, 92)}, // 525, 342, 188, 75
        {form->ClockJumper, Bounds(171, 9, 22, 53)}, // 139, 7, 18, 43
        {form->LDBox, Bounds(70, 30, 138, 26)}, // 57, 24, 112, 21
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.Control->BoundsRect(), r.Scaled) << r.Control->Name();
    // A label moves likewise; its size is its text's (AutoSize).
    EXPECT_EQ(form->Label18->Left(), 226); // 184
    EXPECT_EQ(form->Label18->Top(), 10);   // 8
    EXPECT_EQ(form->TextHeight(), 16);
}

} // namespace
