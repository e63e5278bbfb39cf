/*
 * Scales a bitmap smoothly in two passes, across and then down. Taps works out once per axis which
 * source pixels feed each target pixel and with what weight, and ResampleSmooth applies those
 * weights first along the rows, then down the columns. Each axis picks its own method, so one may
 * shrink while the other grows. Source alpha is ignored and the result is opaque.
 */
#include "platform/graphics/Resample.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/graphics/Bitmap.h"

namespace {

// The source pixels that make one target pixel along one axis, with their weights (summing to 1).
struct TTap {
    int First = 0;
    std::vector<float> Weights;
};

std::vector<TTap> Taps(int from, int to)
{
    std::vector<TTap> taps(static_cast<size_t>(to));
    const double step = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
        TTap& tap = taps[static_cast<size_t>(i)];
        if (step >= 1.0) {
            // Reduction: the area [i * step, (i + 1) * step) of the source, edges weighted by how much
            // of them it covers.
            const double s0 = i * step, s1 = std::min<double>(from, (i + 1) * step);
            // From 3 pixels to 2 the step is 1.5: the first target pixel weighs sources 0 and 1 by
            // 0.67 and 0.33, the second weighs 1 and 2 by 0.33 and 0.67.
            tap.First = static_cast<int>(std::floor(s0));
            for (int s = tap.First; s < s1; ++s)
                tap.Weights.push_back(static_cast<float>((std::min<double>(s + 1, s1) - std::max<double>(s, s0)) / step));
        } else {
            // Enlargement: linear between the two source pixels whose centres enclose this one's.
            const double centre = std::clamp((i + 0.5) * step - 0.5, 0.0, from - 1.0);
            // From 2 pixels to 4, target pixel 1 has its centre at 0.25, so sources 0 and 1 weigh
            // 0.75 and 0.25.
            tap.First = static_cast<int>(std::floor(centre));
            const double f = centre - tap.First;
            tap.Weights.push_back(static_cast<float>(1.0 - f));
            // On the last source pixel the clamp above leaves f at 0, so dropping the second
            // weight keeps the sum at 1 and avoids reading past the row.
            if (tap.First + 1 < from)
                tap.Weights.push_back(static_cast<float>(f));
        }
    }
    return taps;
}

} // namespace

void ResampleSmooth(const TBitmap& source, TBitmap& target, int width, int height)
{
    // The target is resized before the source is read, so the two must be different bitmaps.
    target.SetSize(width, height);
    const int sw = source.Width(), sh = source.Height();
    // Has to precede Taps, which divides by the target size.
    if (width <= 0 || height <= 0 || sw <= 0 || sh <= 0)
        return;
    const std::vector<TTap> across = Taps(sw, width), down = Taps(sh, height);
    // Rows first, into three channels of floats, then columns.
    std::vector<float> rows(size_t(width) * sh * 3);
    for (int y = 0; y < sh; ++y) {
        const uint32_t* in = source.ScanLine(y);
        float* out = rows.data() + size_t(y) * width * 3;
        for (int x = 0; x < width; ++x) {
            const TTap& tap = across[static_cast<size_t>(x)];
            float r = 0, g = 0, b = 0;
            for (size_t k = 0; k < tap.Weights.size(); ++k) {
                const uint32_t p = in[tap.First + static_cast<int>(k)];
                const float w = tap.Weights[k];
                r += w * static_cast<float>((p >> 16) & 0xFF);
                g += w * static_cast<float>((p >> 8) & 0xFF);
                b += w * static_cast<float>(p & 0xFF);
            }
            out[3 * x] = r;
            out[3 * x + 1] = g;
            out[3 * x + 2] = b;
        }
    }
    // Rounding happens only here, after both passes, so the first pass loses no fractions.
    auto channel = [](float v) { return static_cast<uint32_t>(std::clamp(std::lround(v), 0L, 255L)); };
    for (int y = 0; y < height; ++y) {
        const TTap& tap = down[static_cast<size_t>(y)];
        uint32_t* out = target.ScanLine(y);
        for (int x = 0; x < width; ++x) {
            float r = 0, g = 0, b = 0;
            for (size_t k = 0; k < tap.Weights.size(); ++k) {
                const float* p = rows.data() + (size_t(tap.First) + k) * width * 3 + size_t(x) * 3;
                const float w = tap.Weights[k];
                r += w * p[0];
                g += w * p[1];
                b += w * p[2];
            }
            out[x] = 0xFF000000u | channel(r) << 16 | channel(g) << 8 | channel(b);
        }
    }
}
