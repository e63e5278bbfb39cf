#pragma once

#include "platform/core/Types.h"

class TCanvas;

// The keyboard focus ring: a two-pixel band along the inside of the rectangle, in black and white
// dashes that swap between the two lines, so that it shows on any picture beneath.
void DrawFocusRing(TCanvas& canvas, const TRect& r);
