// A frame measured in device pixels taken into logical pixels at a device scale: the outer size is
// the device outer size at the scale, whatever the toolkit's rounding of the client area.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/forms/FrameModel.h"

namespace {

TEST(FrameAtScale, OuterSizeIsTheDeviceOuterSizeAtTheScale)
{
    struct Case {
        const char* what;
        TFrameExtents device;
        int deviceWidth, deviceHeight; // the client area
        int width, height;             // the toolkit's logical client area
        double scale;
        TFrameExtents logical;
    } const cases[] = {
        // An odd caption and client height: the toolkit rounds 9.5 and 1014.5 both up, 1025 in all.
        {"openbox, maximised at 2", {0, 19, 0, 0}, 2560, 2029, 1280, 1015, 2, {0, 9, 0, 0}},
        {"metacity, maximised at 2", {5, 42, 5, 5}, 2550, 2001, 1275, 1001, 2, {2, 21, 3, 2}},
        {"xfwm4's tool window at 2", {5, 29, 5, 5}, 444, 362, 222, 181, 2, {2, 14, 3, 3}},
        {"even extents at 2", {2, 40, 2, 10}, 400, 300, 200, 150, 2, {1, 20, 1, 5}},
        {"at 1.5", {1, 20, 1, 5}, 300, 200, 200, 133, 1.5, {0, 13, 1, 4}},
        {"at 1 nothing changes", {4, 23, 4, 4}, 100, 50, 100, 50, 1, {4, 23, 4, 4}},
    };
    for (const Case& c : cases) {
        const TFrameExtents frame = FrameAtScale(c.device, c.deviceWidth, c.deviceHeight, c.width, c.height, c.scale);
        EXPECT_EQ(frame, c.logical) << c.what << ": " << frame.Left << " " << frame.Top << " " << frame.Right << " "
                                    << frame.Bottom;
        EXPECT_EQ(c.width + frame.Width(), std::lround((c.deviceWidth + c.device.Width()) / c.scale)) << c.what;
        EXPECT_EQ(c.height + frame.Height(), std::lround((c.deviceHeight + c.device.Height()) / c.scale)) << c.what;
        EXPECT_GE(frame.Right, 0) << c.what;
        EXPECT_GE(frame.Bottom, 0) << c.what;
    }
}

} // namespace
