/*
 * Gives window frame extents in logical pixels, either from a fixed table by border style or by
 * converting extents measured in device pixels.
 */
#include "platform/forms/FrameModel.h"

#include <cmath>

namespace {

TFrameExtents Classic(int border, int caption)
{
    return {border, border + caption, border, border};
}

} // namespace

TFrameExtents DescribedFrame(TFormBorderStyle style)
{
    switch (style) {
    case bsNone:
        return Classic(0, 0);
    case bsSingle:
    case bsDialog:
        return Classic(3, 19);
    case bsSizeable:
        return Classic(4, 19);
    case bsToolWindow:
        return Classic(3, 16);
    case bsSizeToolWin:
        return Classic(4, 16);
    }
    return Classic(4, 19);
}

TFrameExtents FrameAtScale(const TFrameExtents& device, int deviceClientWidth, int deviceClientHeight, int clientWidth,
                           int clientHeight, double scale)
{
    // Negated so that a NaN scale, like zero or a negative one, returns the device extents
    // unconverted.
    if (!(scale > 0))
        return device;
    const auto whole = [scale](int v) { return static_cast<int>(std::floor(v / scale)); };
    const auto rounded = [scale](int v) { return static_cast<int>(std::lround(v / scale)); };
    TFrameExtents frame;
    frame.Left = whole(device.Left);
    frame.Top = whole(device.Top);
    // With 1-pixel side borders around 300 device pixels at 1.5 and a client width of 200, Left is
    // 0, the outer width 201 and Right 1.
    frame.Right = rounded(deviceClientWidth + device.Width()) - clientWidth - frame.Left;
    frame.Bottom = rounded(deviceClientHeight + device.Height()) - clientHeight - frame.Top;
    return frame;
}
