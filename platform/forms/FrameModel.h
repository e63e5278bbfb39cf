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
