#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Color.h"
#include "platform/controls/WinControl.h"

#include <algorithm>

// Renders a parent with its windowless children, as the screen would show it.
inline TBitmap Render(TWinControl& parent)
{
    TBitmap surface;
    parent.PaintTo(surface);
    return surface;
}

// The colour at (x, y) as a plain 0x00BBGGRR value.
inline TColor At(TBitmap& surface, int x, int y)
{
    return surface.Canvas().Pixel(x, y);
}

// Smallest rectangle holding every pixel of `color` inside `area`; empty when there is none.
inline TRect BoxOf(TBitmap& surface, TColor color, const TRect& area)
{
    TRect box = Rect(area.Right, area.Bottom, area.Left, area.Top);
    bool found = false;
    for (int y = area.Top; y < area.Bottom; ++y)
        for (int x = area.Left; x < area.Right; ++x)
            if (At(surface, x, y) == ColorToRGB(color)) {
                found = true;
                box.Left = std::min(box.Left, x);
                box.Top = std::min(box.Top, y);
                box.Right = std::max(box.Right, x + 1);
                box.Bottom = std::max(box.Bottom, y + 1);
            }
    return found ? box : Rect(0, 0, 0, 0);
}

#include <string>

// "(l,t)-(r,b)", so that a failing comparison of rectangles reads well.
inline std::string Str(const TRect& r)
{
    return "(" + std::to_string(r.Left) + "," + std::to_string(r.Top) + ")-(" + std::to_string(r.Right) + "," +
           std::to_string(r.Bottom) + ")";
}
