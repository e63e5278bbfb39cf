#include "controls/ShadeEllipse.h"

#include <cmath>

namespace {

// Halves to the even neighbour, clamped to a colour byte. Done by hand: the library's rounding of
// long doubles saves and restores the floating-point state on every call.
int RoundHalfEven(long double v)
{
    if (!(v > 0))
        return 0;
    if (v >= 255)
        return 255;
    const int whole = static_cast<int>(v);
    const long double fraction = v - whole;
    if (fraction > 0.5L || (fraction == 0.5L && (whole & 1) != 0))
        return whole + 1;
    return whole;
}

uint32_t Blend(uint32_t old, int shift, int c, float m, float k)
{
    const int o = static_cast<int>((old >> shift) & 0xFF);
    // The sum in extended precision, rounded halves-to-even by the default rounding mode.
    const long double sum = static_cast<long double>(o) * m + static_cast<long double>(c) * k;
    return static_cast<uint32_t>(RoundHalfEven(sum)) << shift;
}

} // namespace

void ShadeEllipse(TBitmap& image, int a, int b, bool accent, TColor color, float opacity)
{
    // A circle one pixel wide or high has no defined shading; leave it as it is.
    if (a <= 0 || b <= 0)
        return;
    const TColor rgb = ColorToRGB(color);
    const int cr = GetRValue(rgb), cg = GetGValue(rgb), cb = GetBValue(rgb);
    const float sx = 2.0f / static_cast<float>(a);
    const float sy = 2.0f / static_cast<float>(b);
    for (int y = 0; y <= b && y < image.Height(); ++y) {
        uint32_t* row = image.ScanLine(y);
        const float v = static_cast<float>(y) * sy - 1.0f;
        for (int x = 0; x <= a && x < image.Width(); ++x) {
            const float u = static_cast<float>(x) * sx - 1.0f;
            const float d = u * u + v * v;
            if (d >= 1.0f)
                continue;
            uint32_t old = row[x];
            float w;
            if (d < 0.5929f) {
                w = 0.16f;
            } else {
                w = 1.0f - 8.0f * std::fabs(std::sqrt(d) - 0.875f);
                if (accent) {
                    w = 2.0f * w;
                    if (w > 1.0f) {
                        old = 0xFFFFFFFFu;
                        w = 2.0f - w;
                    }
                }
            }
            const float k = w * opacity;
            const float m = 1.0f - k;
            row[x] = 0xFF000000u | Blend(old, 16, cr, m, k) | Blend(old, 8, cg, m, k) | Blend(old, 0, cb, m, k);
        }
    }
}
