#pragma once

#include "platform/controls/BorderStyle.h"

// How much a window's frame adds to its client area on each side. A form's Width and Height are its
// outer size; the client size follows from the frame and the menu bar. Before the window manager has
// reported a window's real frame, the frame described for its border style stands in for it.
struct TFrameExtents {
    int Left = 0;
    int Top = 0; // the caption bar included
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Left + Right; }
    int Height() const { return Top + Bottom; }
    bool operator==(const TFrameExtents&) const = default;
};

// The menu bar's height until the toolkit has measured the real one with the desktop's font.
constexpr int kDescribedMenuBarHeight = 20;

// The classic desktop frame of a border style: equal borders, the caption bar on top.
TFrameExtents DescribedFrame(TFormBorderStyle style);

// A frame the window manager measures in device pixels, in logical pixels at a device scale where
// the toolkit gives the client area's logical size (clientWidth x clientHeight, each figure rounded
// on its own). The left and top extents are the whole logical pixels the frame covers there; the
// right and bottom ones make up the outer size, the device outer size at the scale rounded. Taking
// each extent rounded on its own instead can make the outer size a pixel larger than the window is.
TFrameExtents FrameAtScale(const TFrameExtents& device, int deviceClientWidth, int deviceClientHeight, int clientWidth,
                           int clientHeight, double scale);
