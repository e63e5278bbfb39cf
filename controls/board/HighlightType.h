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
    // What the colour is called and what a circle of the kind is for, as a printed legend says it.
    const char* ColourName;
    const char* Meaning;
};

const THighlightStyle& HighlightStyle(THighlightType kind);

// The kinds in the order their groups stand in the main menu, before Help.
constexpr THighlightType kMenuGroupOrder[] = {htSettings, htCalibration, htOptions};
