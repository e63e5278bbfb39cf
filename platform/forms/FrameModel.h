#pragma once

#include "platform/controls/BorderStyle.h"

// One place that converts between a window's outer size and its client size. The numbers are the
// classic desktop metrics the program's arithmetic was made for; how the window manager really
// draws frames is its own business.
struct TFrameMetrics {
    int Border = 0;  // each side
    int Caption = 0; // caption bar height (0 without one)
};

constexpr int kMenuBarHeight = 20;

TFrameMetrics FrameMetrics(TFormBorderStyle style);
