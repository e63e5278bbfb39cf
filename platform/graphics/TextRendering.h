#pragma once

#include <string_view>

#include "platform/graphics/Color.h"
#include "platform/core/Types.h"

class TBitmap;
class TFont;

// Text is measured and drawn by the toolkit; a piece of the backend (platform/core/Backend.h).
class ITextRenderer {
public:
    virtual ~ITextRenderer() = default;
    virtual int MeasureTextWidth(const TFont& font, std::string_view text) = 0;
    virtual int MeasureTextHeight(const TFont& font) = 0;
    virtual void RenderText(TBitmap& target, const TRect& clip, int x, int y, const TFont& font,
                            std::string_view text, const TColor* background, double deviceScale) = 0;
};

// Through the installed backend's renderer; EInvalidOperation when no backend is installed.
int MeasureTextWidth(const TFont& font, std::string_view text);
int MeasureTextHeight(const TFont& font);
// Draws `text` with its top-left cell corner at the device pixel (x, y) of the bitmap, clipped to
// `clip` (device pixels). When `background` is given the text cell is filled with it first. The
// font's sizes are logical; the bitmap holds `deviceScale` device pixels to a logical one, and the
// text is drawn at that resolution.
void RenderText(TBitmap& target, const TRect& clip, int x, int y, const TFont& font, std::string_view text,
                const TColor* background, double deviceScale = 1.0);
