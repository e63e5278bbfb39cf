#include "controls/board/ShadeEllipse.h"

#include <algorithm>
#include <cmath>

namespace {

// round(o * m + c * k), halves to even, as the extended-precision sum would give it. With m = 1 - k
// in single precision, both products are multiples of 2^-24 (or, for k below 2^-21, the sum lies
// within 2^-13 of a whole number), so the sum in double precision is exact wherever a half could
// arise, and adding and removing 2^52 rounds it to the even neighbour without a branch.
uint32_t Blend(uint32_t old, int shift, int c, double m, double k)
{
    const double o = static_cast<double>((old >> shift) & 0xFF);
    const double sum = o * m + static_cast<double>(c) * k;
    const double rounded = (sum + 0x1p52) - 0x1p52;
    return static_cast<uint32_t>(std::clamp(rounded, 0.0, 255.0)) << shift;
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
