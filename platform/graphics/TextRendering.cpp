/*
 * Forwards each text call to the renderer of the installed backend. The renderer is fetched anew
 * on every call, so no reference to it is kept here when the backend changes.
 */
#include "platform/graphics/TextRendering.h"

#include "platform/core/Backend.h"

namespace {
ITextRenderer& Renderer()
{
    return Backend("Text rendering").Text();
}
} // namespace

int MeasureTextWidth(const TFont& font, std::string_view text)
{
    return Renderer().MeasureTextWidth(font, text);
}

int MeasureTextHeight(const TFont& font)
{
    return Renderer().MeasureTextHeight(font);
}

void RenderText(TBitmap& target, const TRect& clip, int x, int y, const TFont& font, std::string_view text,
                const TColor* background, double deviceScale)
{
    Renderer().RenderText(target, clip, x, y, font, text, background, deviceScale);
}
