#include "platform/graphics/FocusRing.h"

#include "platform/graphics/Canvas.h"

void DrawFocusRing(TCanvas& canvas, const TRect& r)
{
    for (int line = 0; line < 2; ++line) {
        const int l = r.Left + line, t = r.Top + line, rr = r.Right - 1 - line, b = r.Bottom - 1 - line;
        if (rr < l || b < t)
            return;
        int step = 0;
        auto dot = [&](int x, int y) {
            const bool dark = ((step++ / 2) + line) % 2 == 0;
            canvas.SetPixel(x, y, dark ? clBlack : clWhite);
        };
        for (int x = l; x <= rr; ++x)
            dot(x, t);
        for (int y = t + 1; y <= b; ++y)
            dot(rr, y);
        for (int x = rr - 1; x >= l && b > t; --x)
            dot(x, b);
        for (int y = b - 1; y > t && rr > l; --y)
            dot(l, y);
    }
}
