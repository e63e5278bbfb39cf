#pragma once

#include <string_view>

#include "platform/graphics/Color.h"
#include "platform/core/Types.h"

class TBitmap;
class TFont;

// Text goes through the toolkit; these are implemented next to it.
int MeasureTextWidth(const TFont& font, std::string_view text);
int MeasureTextHeight(const TFont& font);
// Draws `text` with its top-left cell corner at (x, y) of the bitmap, clipped to `clip`. When
// `background` is given the text cell is filled with it first.
void RenderText(TBitmap& target, const TRect& clip, int x, int y, const TFont& font, std::string_view text,
                const TColor* background);
