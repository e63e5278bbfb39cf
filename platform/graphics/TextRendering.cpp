#include "platform/graphics/TextRendering.h"

#include "platform/core/Backend.h"

namespace {
TBackendSlot<ITextRenderer> gRenderer("Text rendering");
}

void SetTextRenderer(ITextRenderer* renderer)
{
    gRenderer.Install(renderer);
}

int MeasureTextWidth(const TFont& font, std::string_view text)
{
    return gRenderer.Get().MeasureTextWidth(font, text);
}

int MeasureTextHeight(const TFont& font)
{
    return gRenderer.Get().MeasureTextHeight(font);
}

void RenderText(TBitmap& target, const TRect& clip, int x, int y, const TFont& font, std::string_view text,
                const TColor* background, double deviceScale)
{
    gRenderer.Get().RenderText(target, clip, x, y, font, text, background, deviceScale);
}
