/*
 * Plain values describing outlines and fills, defaulting to a solid black pen and a solid white
 * brush.
 */
#pragma once

#include <cstdint>

#include "platform/graphics/Color.h"

enum TPenStyle : uint8_t { psSolid, psDash, psDot, psClear };
enum TBrushStyle : uint8_t { bsSolid, bsClear };

struct TPen {
    TColor Color = clBlack;
    TPenStyle Style = psSolid;
    int Width = 1;
};

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};
