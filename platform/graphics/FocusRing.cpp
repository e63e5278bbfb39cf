#include "platform/graphics/FocusRing.h"

#include <algorithm>

#include "platform/graphics/Canvas.h"

// Drawn at the canvas's device resolution: each of the two lines is round(k) device pixels thick
// (at least one) and each dash two such units long, along the rectangle as the device shows it. Every
// device pixel of a line takes the dash of the place on the line's outer edge it faces, so at k = 1
// the ring is the one-pixel pattern, and at other scales it is as crisp.
void DrawFocusRing(TCanvas& canvas, const TRect& r)
{
    const TRect d = canvas.DeviceRect(r);
    const int unit = std::max(1, RoundHalfEven(canvas.DeviceScale()));
    for (int line = 0; line < 2; ++line) {
        const int l = d.Left + line * unit, t = d.Top + line * unit;
        const int rr = d.Right - 1 - line * unit, b = d.Bottom - 1 - line * unit;
        if (rr < l || b < t)
            return;
        const int across = rr - l, down = b - t;
        for (int y = t; y <= b; ++y)
            for (int x = l; x <= rr; ++x) {
                const int top = y - t, right = rr - x, bottom = b - y, left = x - l;
                if (std::min({top, right, bottom, left}) >= unit)
                    continue;
                // Where along the line, clockwise from the top-left corner, the pixel lies; a corner
                // belongs to the side the walk reaches it on first (top, right, bottom, left).
                int along;
                if (top < unit)
                    along = left;
                else if (right < unit)
                    along = across + top;
                else if (bottom < unit)
                    along = across + down + right;
                else
                    along = 2 * across + down + bottom;
                const bool dark = ((along / unit / 2) + line) % 2 == 0;
                canvas.SetDevicePixel(x, y, dark ? clBlack : clWhite);
            }
    }
}
