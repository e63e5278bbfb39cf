#pragma once

#include <cstdint>

#include "platform/graphics/Color.h"

enum THighlightType : uint8_t { htOptions, htSettings, htCalibration };

// Colour, opacities and menu group of a circle kind.
struct THighlightStyle {
    TColor CircleColor;
    float RestOpacity;
    float LitOpacity;
    float AccentOpacity;
    const char* MenuGroup;
};

const THighlightStyle& HighlightStyle(THighlightType kind);
