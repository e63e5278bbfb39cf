#pragma once

#include <string_view>

#include "platform/graphics/Color.h"
#include "platform/core/Types.h"

class TBitmap;
class TFont;

// Text is measured and drawn by the toolkit; the backend installs its renderer at start.
class ITextRenderer {
public:
    virtual ~ITextRenderer() = default;
    virtual int MeasureTextWidth(const TFont& font, std::string_view text) = 0;
    virtual int MeasureTextHeight(const TFont& font) = 0;
    virtual void RenderText(TBitmap& target, const TRect& clip, int x, int y, const TFont& font,
                            std::string_view text, const TColor* background) = 0;
};

void SetTextRenderer(ITextRenderer* renderer);

// Through the installed renderer; EInvalidOperation when there is none.
int MeasureTextWidth(const TFont& font, std::string_view text);
int MeasureTextHeight(const TFont& font);
// Draws `text` with its top-left cell corner at (x, y) of the bitmap, clipped to `clip`. When
// `background` is given the text cell is filled with it first.
void RenderText(TBitmap& target, const TRect& clip, int x, int y, const TFont& font, std::string_view text,
                const TColor* background);
