#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Color.h"

// Shades the ellipse that touches the four sides of the image (a = W - 1, b = H - 1): a faint disc
// inside 0.77 of the radius and a ring that peaks at 0.875; with accent the ring is doubled and
// carries a white line.
void ShadeEllipse(TBitmap& image, int a, int b, bool accent, TColor color, float opacity);
