// Draws the photograph of the VELUM-4 card that the setup guide shows, and the program icon.
// We have no real photograph, so this paints one: solder mask, traces, chips, connector and the
// nine jumper headers placed exactly under the highlight circles of the main window's layout.
//
//   make-card-photo [--layout <lay>] [--double] <out.jpg>  the 600 x 451 progressive JPEG (4:2:0,
//                                  150 dpi), headers under the circles of the layout
//                                  (app/layout/MainForm.lay.in of this source tree unless another is
//                                  given); with --double the same card at 1200 x 902 (300 dpi)
//   make-card-photo --icon <out.png> [size]  the program icon, 256 x 256 unless a size is given
//   make-card-photo --icon-pixels <out> <size>  the same icon as raw pixels for the windows: width
//                                  and height as 32-bit little-endian numbers, then each pixel as
//                                  a 32-bit little-endian 0xAARRGGBB, rows top down (read by
//                                  platform/qt/ApplicationIdentity.cpp without decoding)
//
// The icons in assets/icons/ are these pixels, recompressed for the repository and the package:
//   convert x.png -strip -define png:compression-level=9 PNG32:x.png
// jpeglib.h needs size_t and FILE declared first.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/layout/LayoutParser.h"
#include "platform/layout/LayoutTree.h"

namespace {

// Channel values are nominally 0 to 1 but nothing here holds them there: shaders scale by factors
// above 1, and light() adds to them. The clamp comes last, when writeJpeg, writePng and
// writePixels turn each channel into a byte.
struct Rgb {
    float r, g, b;
};

constexpr Rgb rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f}; }

// t is not clamped: 0 gives a, 1 gives b, and a value outside that range runs on past the end
// colour, so callers whose formula can leave 0 to 1 wrap it in clamp01.
Rgb mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Rgb scale(Rgb a, float k) { return {a.r * k, a.g * k, a.b * k}; }

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float smoothstep(float e0, float e1, float x)
{
    const float t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

// ---- Noise: deterministic, so the committed picture can be regenerated bit for bit.

float hash(int x, int y, int seed)
{
    // The arithmetic is unsigned so that overflow wraps in a defined way, and negative coordinates
    // convert to large unsigned values just as predictably. Signed multiplication here would be
    // undefined on overflow and could change the picture between compilers.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // The low 24 bits are what a float holds exactly, so the quotient stays below 1 and never
    // rounds up to it. barcodeSticker relies on that when it floors hash * 3 to get 0, 1 or 2.
    return (h & 0xffffff) / float(0x1000000);
}

// Blends the hashes of the four lattice corners around the point. floor, not truncation, picks the
// cell, so negative coordinates work too, and the smoothstep weights flatten the slope at cell
// borders, where plain linear weights would show a grid.
float valueNoise(float x, float y, int seed)
{
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    const float fx = smoothstep(0, 1, x - ix), fy = smoothstep(0, 1, y - iy);
    const float a = hash(ix, iy, seed), b = hash(ix + 1, iy, seed);
    const float c = hash(ix, iy + 1, seed), d = hash(ix + 1, iy + 1, seed);
    return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

// Sums four octaves weighted 0.5, 0.25, 0.125 and 0.0625, so the result runs from 0 to just under
// 0.9375, not to 1. The octaves use seeds seed to seed + 3, and the step of 2.03 instead of 2
// keeps their lattices from lining up.
float fbm(float x, float y, int seed)
{
    float sum = 0, amp = 0.5f;
    for (int i = 0; i < 4; ++i) {
        sum += amp * valueNoise(x, y, seed + i);
        x *= 2.03f;
        y *= 2.03f;
        amp *= 0.5f;
    }
    return sum;
}

// Grain fixed per output pixel, so supersampling does not average it away.
float grain(float x, float y, int seed) { return hash(int(std::floor(x)), int(std::floor(y)), seed) - 0.5f; }

// ---- A supersampled RGBA canvas in output-pixel coordinates.

class Canvas {
public:
    // A scene w x h units large, ss subsamples to a unit each way, resolved to `scale` pixels a unit
    // (ss a multiple of scale): the same subsamples give the picture at 1x and at 2x.
    Canvas(int w, int h, int ss, int scale = 1)
        : w_(w), h_(h), ss_(ss), scale_(scale), px_(size_t(w * ss) * size_t(h * ss) * 4, 0.0f)
    {
    }

    int width() const { return w_; }
    int height() const { return h_; }

    using Inside = std::function<bool(float, float)>;
    using Shade = std::function<Rgb(float, float)>;

    // Composites `shade` over every subsample of the box for which `inside` holds.
    void paint(float x0, float y0, float x1, float y1, const Inside &inside, const Shade &shade, float alpha = 1)
    {
        // The box only limits which subsamples are visited; the shape is decided by `inside`. A
        // box that is too small cuts the shape off, and one that is too large only costs time.
        forEach(x0, y0, x1, y1, [&](float x, float y, float *p) {
            if (!inside(x, y))
                return;
            const Rgb c = shade(x, y);
            // Edges need no coverage computation here: each subsample is either in or out, and
            // resolve() turns the share that is in into a smooth edge. alpha is therefore purely
            // the opacity of the paint.
            blend(p, c, alpha);
        });
    }
    void paint(float x0, float y0, float x1, float y1, const Inside &inside, Rgb c, float alpha = 1)
    {
        paint(x0, y0, x1, y1, inside, [c](float, float) { return c; }, alpha);
    }

    // Darkens (or tints) by a per-position strength, e.g. a soft shadow.
    void wash(float x0, float y0, float x1, float y1, Rgb c, const std::function<float(float, float)> &strength)
    {
        // `strength` is asked for every subsample of the box, and a value of zero or less leaves
        // the subsample untouched. It is used as alpha, so it should not go above 1.
        forEach(x0, y0, x1, y1, [&](float x, float y, float *p) {
            const float a = strength(x, y);
            if (a > 0)
                blend(p, c, a);
        });
    }

    // Box-filters the subsamples down to output pixels (w * scale x h * scale), straight (not
    // premultiplied) RGBA.
    std::vector<float> resolve() const
    {
        // b is the number of subsamples along one side of an output pixel. With ss 4, scale 1
        // averages 4 x 4 = 16 of them and scale 2 averages 2 x 2 = 4.
        const int ow = w_ * scale_, oh = h_ * scale_, b = ss_ / scale_;
        std::vector<float> out(size_t(ow) * oh * 4, 0.0f);
        const int sw = w_ * ss_;
        for (int y = 0; y < oh; ++y)
            for (int x = 0; x < ow; ++x) {
                float acc[4] = {0, 0, 0, 0};
                for (int j = 0; j < b; ++j)
                    for (int i = 0; i < b; ++i) {
                        const float *p = &px_[(size_t(y * b + j) * sw + (x * b + i)) * 4];
                        // Colour is weighted by alpha, otherwise the black of empty subsamples
                        // would darken the rim of a shape on a transparent ground. One opaque red
                        // subsample among 15 empty ones resolves to pure red with alpha 1/16.
                        for (int k = 0; k < 3; ++k)
                            acc[k] += p[k] * p[3];
                        acc[3] += p[3];
                    }
                float *o = &out[(size_t(y) * ow + x) * 4];
                // A pixel with no paint at all has a total alpha of zero; it gets black with alpha
                // 0 instead of a division by zero.
                for (int k = 0; k < 3; ++k)
                    o[k] = acc[3] > 0 ? acc[k] / acc[3] : 0;
                o[3] = acc[3] / float(b * b);
            }
        return out;
    }

private:
    // Turns a box in scene units into subsample indices and passes each subsample's centre.
    // Rounding outwards can include a centre just outside the box: with ss 4, 1.3 to 2.1 gives
    // indices 5 to 8, centres 1.375 to 2.125. Shapes must therefore test their own bounds, as
    // rect() does.
    template <class F> void forEach(float x0, float y0, float x1, float y1, F &&f)
    {
        const int sw = w_ * ss_, sh = h_ * ss_;
        // Clamping to the canvas lets shapes and shadows hang over the picture's edge, as the
        // bracket's do, without writing outside px_.
        const int i0 = std::max(0, int(std::floor(x0 * ss_))), i1 = std::min(sw, int(std::ceil(x1 * ss_)));
        const int j0 = std::max(0, int(std::floor(y0 * ss_))), j1 = std::min(sh, int(std::ceil(y1 * ss_)));
        for (int j = j0; j < j1; ++j)
            for (int i = i0; i < i1; ++i)
                f((i + 0.5f) / ss_, (j + 0.5f) / ss_, &px_[(size_t(j) * sw + i) * 4]);
    }
    static void blend(float *p, Rgb c, float a)
    {
        // Source-over compositing on straight colour, so the result has to be divided by the new
        // alpha. Half-opaque paint on an empty subsample keeps its full colour with alpha 0.5; on
        // an opaque one it gives an even mix with alpha 1. The early return avoids dividing by
        // zero when both are transparent.
        const float outA = a + p[3] * (1 - a);
        if (outA <= 0)
            return;
        const float keep = p[3] * (1 - a);
        p[0] = (c.r * a + p[0] * keep) / outA;
        p[1] = (c.g * a + p[1] * keep) / outA;
        p[2] = (c.b * a + p[2] * keep) / outA;
        p[3] = outA;
    }

    int w_, h_, ss_, scale_;
    // Row-major subsamples, four floats each, starting as transparent black. The size grows with
    // the square of ss: the 600 x 451 scene at 4 subsamples a unit takes about 4.3 million
    // subsamples, or 69 MB.
    std::vector<float> px_;
};

// ---- Shapes as inside-tests.

Canvas::Inside rect(float x0, float y0, float x1, float y1)
{
    // Half-open on the right and bottom, so two rectangles that share an edge never both claim a
    // subsample lying on it.
    return [=](float x, float y) { return x >= x0 && x < x1 && y >= y0 && y < y1; };
}

// Signed distance to the outline: negative inside, zero on it, positive outside. For a 10 x 10 box
// with r 2 the centre gives -3 - 2 = -5, and a point 2 units right of the middle of its right side
// gives 4 - 2 = 2. r must not exceed half the shorter side; at exactly half of a square it becomes
// a circle, which electrolytic() uses for its shadow.
float roundRectDistance(float x, float y, float x0, float y0, float x1, float y1, float r)
{
    const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    const float hx = (x1 - x0) / 2 - r, hy = (y1 - y0) / 2 - r;
    const float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

Canvas::Inside roundRect(float x0, float y0, float x1, float y1, float r)
{
    return [=](float x, float y) { return roundRectDistance(x, y, x0, y0, x1, y1, r) <= 0; };
}

Canvas::Inside circle(float cx, float cy, float r)
{
    return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}

Canvas::Inside ring(float cx, float cy, float r0, float r1)
{
    return [=](float x, float y) {
        const float d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
        return d >= r0 * r0 && d <= r1 * r1;
    };
}

// The projection is clamped to the segment, so points beyond an end measure to that end point.
// That gives polyline() its round ends. A segment of zero length is treated as a point, which
// avoids dividing by zero.
float segmentDistance(float x, float y, float ax, float ay, float bx, float by)
{
    const float dx = bx - ax, dy = by - ay;
    const float len2 = dx * dx + dy * dy;
    const float t = len2 > 0 ? clamp01(((x - ax) * dx + (y - ay) * dy) / len2) : 0;
    const float px = ax + t * dx - x, py = ay + t * dy - y;
    return std::sqrt(px * px + py * py);
}

struct Pt {
    float x, y;
};

// Each segment is painted on its own, and the round ends fill the outer gap at a bend. Fewer than
// two points draw nothing. Joints are painted twice, which does not show because the paint is
// opaque.
void polyline(Canvas &c, const std::vector<Pt> &pts, float width, const Canvas::Shade &shade)
{
    for (size_t i = 1; i < pts.size(); ++i) {
        const Pt a = pts[i - 1], b = pts[i];
        const float h = width / 2 + 1;
        c.paint(std::min(a.x, b.x) - h, std::min(a.y, b.y) - h, std::max(a.x, b.x) + h, std::max(a.y, b.y) + h,
                [=](float x, float y) { return segmentDistance(x, y, a.x, a.y, b.x, b.y) <= width / 2; }, shade);
    }
}

// The shadow has full strength from blur / 2 inside the outline and fades to nothing at blur
// outside it, which is where the washed box ends, so no edge is cut. On the outline itself about
// 74% remains. It darkens whatever is already there, so it must be drawn before the part that
// casts it, and blur must be above zero.
void softShadow(Canvas &c, float x0, float y0, float x1, float y1, float radius, float blur, float strength)
{
    c.wash(x0 - blur, y0 - blur, x1 + blur, y1 + blur, rgb(0, 0, 0), [=](float x, float y) {
        const float d = roundRectDistance(x, y, x0, y0, x1, y1, radius);
        return strength * (1 - smoothstep(-blur * 0.5f, blur, d));
    });
}

// ---- A 5 x 7 bitmap font for the silkscreen and the chip markings.

const std::array<uint8_t, 7> *glyph(char ch)
{
    struct G {
        char c;
        std::array<uint8_t, 7> rows;
    };
    static const G font[] = {
        {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}}, {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
        {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}}, {'D', {0x1C, 0x12, 0x11, 0x11, 0x11, 0x12, 0x1C}},
        {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}}, {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
        {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}}, {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
        {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}}, {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
        {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}}, {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
        {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}}, {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
        {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
        {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}}, {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
        {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}}, {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
        {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
        {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}}, {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
        {'Y', {0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04}}, {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
        {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}}, {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
        {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}}, {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
        {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}}, {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
        {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}}, {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
        {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}}, {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
        {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}}, {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}},
        {'/', {0x00, 0x01, 0x02, 0x04, 0x08, 0x10, 0x00}}, {'+', {0x00, 0x04, 0x04, 0x1F, 0x04, 0x04, 0x00}},
        {':', {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x0C, 0x00}}, {'(', {0x02, 0x04, 0x08, 0x08, 0x08, 0x04, 0x02}},
        {')', {0x08, 0x04, 0x02, 0x02, 0x02, 0x04, 0x08}}, {' ', {0, 0, 0, 0, 0, 0, 0}},
        {'x', {0x00, 0x00, 0x11, 0x0A, 0x04, 0x0A, 0x11}},
    };
    // The returned pointer refers to the static table and stays valid for the whole run. The
    // search is by exact character, and of the lower-case letters only 'x' has an entry.
    for (const G &g : font)
        if (g.c == ch)
            return &g.rows;
    return nullptr;
}

// A character takes a cell of six font pixels, five for the glyph and one for the gap, and the
// last gap is not counted: three characters at size 1 are 17 units wide. Characters without a
// glyph count too, because text() leaves their cell blank.
float textWidth(std::string_view s, float size) { return s.empty() ? 0 : (6 * float(s.size()) - 1) * size; }

// Each font pixel is a square of `size` output pixels; `vertical` reads bottom to top.
void text(Canvas &c, float x, float y, std::string_view s, float size, Rgb color, bool vertical = false)
{
    for (size_t n = 0; n < s.size(); ++n) {
        const auto *g = glyph(s[n]);
        if (!g)
            continue;
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 5; ++col) {
                // Bit 0x10 is the leftmost of the five columns, and the bits to its right follow
                // in order.
                if (!((*g)[row] & (0x10 >> col)))
                    continue;
                // u runs along the reading direction and v across it. For vertical text u is
                // subtracted from y, so (x, y) is then the lower left corner of the whole string,
                // while for horizontal text it is the upper left one.
                const float u = (6 * float(n) + col) * size, v = row * size;
                if (vertical)
                    c.paint(x + v, y - u - size, x + v + size, y - u, rect(x + v, y - u - size, x + v + size, y - u), color);
                else
                    c.paint(x + u, y + v, x + u + size, y + v + size, rect(x + u, y + v, x + u + size, y + v + size), color);
            }
    }
}

void centredText(Canvas &c, float cx, float y, std::string_view s, float size, Rgb color)
{
    text(c, cx - textWidth(s, size) / 2, y, s, size, color);
}

// ---- Materials.

const Rgb kSilk = rgb(236, 238, 226);
const Rgb kMask = rgb(22, 92, 50);
const Rgb kMaskCopper = rgb(52, 136, 62);

Rgb maskAt(float x, float y)
{
    // Large soft blotches plus fine grain: the factor stays between about 0.88 and 1.11, so the
    // mask never looks like flat paint.
    const float n = fbm(x / 55, y / 55, 11);
    return scale(kMask, 0.9f + 0.2f * n + 0.05f * grain(x, y, 3));
}

Rgb gold(float t, float x, float y)
{
    const Rgb c = mix(rgb(150, 104, 34), rgb(250, 214, 120), t);
    return scale(c, 1 + 0.05f * grain(x, y, 5));
}

Rgb steel(float t) { return mix(rgb(118, 122, 128), rgb(232, 234, 238), t); }

// ---- Components.

void copperTrace(Canvas &c, const std::vector<Pt> &pts, float width = 1.7f)
{
    // Uses the mask's noise seed at nearly the same scale, 50 against 55, so that a trace
    // brightens and darkens roughly with the board around it.
    polyline(c, pts, width, [](float x, float y) { return scale(kMaskCopper, 0.94f + 0.12f * fbm(x / 50, y / 50, 11)); });
}

void via(Canvas &c, float x, float y)
{
    c.paint(x - 3, y - 3, x + 3, y + 3, circle(x, y, 2.2f), kMaskCopper);
    c.paint(x - 3, y - 3, x + 3, y + 3, circle(x, y, 0.9f), rgb(16, 52, 28));
}

void mountingHole(Canvas &c, float x, float y)
{
    // The brightness grows towards the upper left, where (x - px) + (y - py) is positive. The
    // other parts follow the same light: their shadows fall to the lower right and their
    // highlights sit at the upper left.
    c.paint(x - 11, y - 11, x + 11, y + 11, ring(x, y, 6.5f, 10.5f),
            [=](float px, float py) { return steel(0.45f + 0.4f * clamp01(((x - px) + (y - py)) / 12 + 0.4f)); });
    c.paint(x - 7, y - 7, x + 7, y + 7, circle(x, y, 6.5f), rgb(44, 46, 50));
    c.paint(x - 7, y - 7, x + 7, y + 7, circle(x + 1, y + 1, 5.5f), rgb(28, 29, 32));
}

// A molded package: black body, silver leads on the given sides, laser-etched markings.
struct Package {
    // chip() fills this struct by position, so inserting or reordering fields here would silently
    // shift its values.
    float x0, y0, x1, y1;
    float lead;                        // lead length beyond the body
    float pitch;                       // lead pitch
    bool top, bottom, left, right;     // sides that carry leads
    std::vector<std::string> marking;  // lines etched on the body
    float textSize = 1;
};

void drawPackage(Canvas &c, const Package &p)
{
    softShadow(c, p.x0 + 1.5f, p.y0 + 2, p.x1 + 1.5f, p.y1 + 2, 1.5f, 3, 0.45f);
    const float lw = p.pitch * 0.5f;
    auto leads = [&](bool horizontal, float from, float to, float a0, float a1) {
        // The count is rounded down and the row centred, so leftover space is split between both
        // ends. A body 50 wide with pitch 5 has 44 usable units and gets 8 leads, the first
        // centred 17.5 left of the middle. leadX() repeats this formula for the traces; change
        // both together or the traces miss the leads.
        const int n = int((to - from) / p.pitch);
        const float start = (from + to) / 2 - (n - 1) * p.pitch / 2;
        for (int i = 0; i < n; ++i) {
            const float m = start + i * p.pitch;
            if (horizontal)
                c.paint(m - lw / 2, a0, m + lw / 2, a1, rect(m - lw / 2, a0, m + lw / 2, a1),
                        [&](float, float y) { return steel(0.35f + 0.6f * std::fabs((y - a0) / (a1 - a0) - 0.3f)); });
            else
                c.paint(a0, m - lw / 2, a1, m + lw / 2, rect(a0, m - lw / 2, a1, m + lw / 2),
                        [&](float x, float) { return steel(0.35f + 0.6f * std::fabs((x - a0) / (a1 - a0) - 0.3f)); });
        }
    };
    // The same 3 units at each end appear as the 6 in leadX().
    const float inset = 3;
    // The leads reach one unit under the body and are drawn before it. The body then covers the
    // overlap, which leaves no gap between lead and plastic.
    if (p.top)
        leads(true, p.x0 + inset, p.x1 - inset, p.y0 - p.lead, p.y0 + 1);
    if (p.bottom)
        leads(true, p.x0 + inset, p.x1 - inset, p.y1 - 1, p.y1 + p.lead);
    if (p.left)
        leads(false, p.y0 + inset, p.y1 - inset, p.x0 - p.lead, p.x0 + 1);
    if (p.right)
        leads(false, p.y0 + inset, p.y1 - inset, p.x1 - 1, p.x1 + p.lead);

    const float w = p.x1 - p.x0, h = p.y1 - p.y0;
    c.paint(p.x0, p.y0, p.x1, p.y1, roundRect(p.x0, p.y0, p.x1, p.y1, 1.2f), [&](float x, float y) {
        // A faint bevel at the rim and a sheen from the upper left, like moulded epoxy.
        const float edge = -roundRectDistance(x, y, p.x0, p.y0, p.x1, p.y1, 1.2f);
        const float bevel = edge < 1.6f ? 0.10f : 0.0f;
        // Fades from 0.06 at the upper left corner to nothing at the lower right, where the two
        // fractions add up to 2.
        const float sheen = 0.06f * (1 - clamp01(((x - p.x0) / w + (y - p.y0) / h) / 2));
        const float v = 0.085f + bevel + sheen + 0.012f * grain(x, y, 9);
        return Rgb{v, v, v * 1.06f};
    });
    // Pin-one dimple.
    c.paint(p.x0, p.y0, p.x1, p.y1, circle(p.x0 + 4.5f, p.y0 + 4.5f, 1.8f), rgb(12, 12, 14));
    // Centres the block of lines: each line advances 9 font pixels, 7 of them glyph, so the last 2
    // are taken off. Four lines at size 1 are 34 high and start 17 above the middle. An empty
    // marking simply draws nothing.
    float ty = (p.y0 + p.y1) / 2 - (p.marking.size() * 9 * p.textSize - 2 * p.textSize) / 2;
    for (const std::string &line : p.marking) {
        centredText(c, (p.x0 + p.x1) / 2, ty, line, p.textSize, rgb(150, 150, 146));
        ty += 9 * p.textSize;
    }
}

// A pin header: black plastic base filling the box, square gold posts seen end-on.
void header(Canvas &c, float left, float top, float w, float h, int pins, bool horizontal)
{
    // The box is the highlight circle's rectangle from the layout, and the plastic keeps 1.5 units
    // inside it on every side. The 3 in the pitch below is the sum of two such margins.
    const float x0 = left + 1.5f, y0 = top + 1.5f, x1 = left + w - 1.5f, y1 = top + h - 1.5f;
    softShadow(c, x0 + 1.5f, y0 + 2, x1 + 1.5f, y1 + 2, 1, 3, 0.5f);
    c.paint(x0, y0, x1, y1, roundRect(x0, y0, x1, y1, 1), [&](float x, float y) {
        const float edge = -roundRectDistance(x, y, x0, y0, x1, y1, 1);
        const float v = (edge < 1.2f ? 0.14f : 0.075f) + 0.01f * grain(x, y, 21);
        return Rgb{v, v, v * 1.05f};
    });
    // Pins share the length evenly, so the pitch follows the layout while the post stays 7 units
    // wide. A box that leaves less than 7 units a pin would make neighbouring posts overlap; pins
    // must be above zero.
    const float pitch = horizontal ? (w - 3) / pins : (h - 3) / pins;
    const float post = 7;
    for (int i = 0; i < pins; ++i) {
        const float cx = horizontal ? x0 + pitch * (i + 0.5f) : (x0 + x1) / 2;
        const float cy = horizontal ? (y0 + y1) / 2 : y0 + pitch * (i + 0.5f);
        // Grooves between the posts, where the plastic segments meet.
        if (i > 0) {
            if (horizontal)
                c.paint(cx - pitch / 2 - 0.5f, y0, cx - pitch / 2 + 0.5f, y1,
                        rect(cx - pitch / 2 - 0.5f, y0 + 1, cx - pitch / 2 + 0.5f, y1 - 1), rgb(6, 6, 7));
            else
                c.paint(x0, cy - pitch / 2 - 0.5f, x1, cy - pitch / 2 + 0.5f,
                        rect(x0 + 1, cy - pitch / 2 - 0.5f, x1 - 1, cy - pitch / 2 + 0.5f), rgb(6, 6, 7));
        }
        const float a = cx - post / 2, b = cy - post / 2;
        c.paint(a, b, a + post, b + post, rect(a, b, a + post, b + post), [&](float x, float y) {
            // The chamfered tip catches the light on its upper-left faces.
            const float u = (x - cx) / (post / 2), v = (y - cy) / (post / 2);
            // tip is 1 at the middle of the post and 0 at its rim, measured by the larger of the
            // two offsets, so the lines of equal brightness are squares. The sign of u + v splits
            // the post along its diagonal into a bright half and a darker one.
            const float tip = 1 - std::max(std::fabs(u), std::fabs(v));
            const float lit = (u + v < 0 ? 0.85f : 0.55f);
            return gold(clamp01(lit * (0.55f + 0.6f * tip)), x, y);
        });
    }
}

void smdPart(Canvas &c, float cx, float cy, bool vertical, bool resistor)
{
    const float l = 7, s = 3.6f;
    const float w = vertical ? s : l, h = vertical ? l : s;
    const float x0 = cx - w / 2, y0 = cy - h / 2;
    softShadow(c, x0 + 0.8f, y0 + 1, x0 + w + 0.8f, y0 + h + 1, 0.5f, 1.5f, 0.35f);
    c.paint(x0, y0, x0 + w, y0 + h, rect(x0, y0, x0 + w, y0 + h), [&](float x, float y) {
        // Position along the long side from 0 to 1, so one test serves both orientations. The
        // outer 22% at each end, about 1.5 of the 7 units, become the metal caps.
        const float along = vertical ? (y - y0) / h : (x - x0) / w;
        if (along < 0.22f || along > 0.78f)
            return steel(0.55f + 0.3f * grain(x, y, 31));
        return resistor ? rgb(26, 26, 28) : rgb(176, 138, 92);
    });
}

void electrolytic(Canvas &c, float cx, float cy, float r)
{
    softShadow(c, cx - r + 3, cy - r + 4, cx + r + 3, cy + r + 4, r, 5, 0.55f);
    c.paint(cx - r, cy - r, cx + r, cy + r, circle(cx, cy, r), rgb(28, 40, 96));
    // The disc is 3 units smaller than the one below it, and the rim left showing is the sleeve.
    // The stripe further down tests the same 3 units, so the two must be changed together.
    c.paint(cx - r, cy - r, cx + r, cy + r, circle(cx, cy, r - 3), [=](float x, float y) {
        const float d = std::hypot(x - cx + r * 0.35f, y - cy + r * 0.35f) / r;
        return steel(clamp01(0.95f - 0.55f * d));
    });
    // Pressure vent.
    polyline(c, {{cx - r + 6, cy}, {cx + r - 6, cy}}, 1, [](float, float) { return rgb(120, 122, 128); });
    polyline(c, {{cx, cy - r + 6}, {cx, cy + r - 6}}, 1, [](float, float) { return rgb(120, 122, 128); });
    // The minus stripe of the sleeve.
    c.paint(cx - r, cy - r, cx + r, cy + r, [=](float x, float y) {
        const float d = std::hypot(x - cx, y - cy);
        return d > r - 3 && d <= r && x > cx + r * 0.45f;
    }, rgb(170, 176, 200));
}

void oscillator(Canvas &c, float x0, float y0, float x1, float y1)
{
    softShadow(c, x0 + 2, y0 + 3, x1 + 2, y1 + 3, 4, 4, 0.5f);
    c.paint(x0, y0, x1, y1, roundRect(x0, y0, x1, y1, 4), [=](float x, float y) {
        const float t = clamp01(0.9f - 0.7f * ((x - x0) / (x1 - x0) * 0.4f + (y - y0) / (y1 - y0) * 0.6f));
        return scale(steel(t), 1 + 0.03f * grain(x, y, 41));
    });
    c.paint(x0, y0, x1, y1, [=](float x, float y) {
        const float d = roundRectDistance(x, y, x0, y0, x1, y1, 4);
        return d > -1.3f && d <= -0.6f;
    }, rgb(150, 152, 158));
    c.paint(x0, y0, x1, y1, circle(x0 + 4, y1 - 4, 1.4f), rgb(80, 82, 88));
    const float cx = (x0 + x1) / 2;
    // The three lines sit at fixed offsets and end 31 units below the top, so a body lower than
    // that, or narrower than the 41 units of the middle line, would let the text spill over the
    // edge.
    centredText(c, cx, y0 + 6, "KXO", 1, rgb(70, 72, 78));
    centredText(c, cx, y0 + 15, "14.7456", 1, rgb(70, 72, 78));
    centredText(c, cx, y0 + 24, "MHZ", 1, rgb(70, 72, 78));
}

void bracketAndConnector(Canvas &c)
{
    // The slot bracket, seen edge-on, with its folded tab at the top.
    softShadow(c, 10, 16, 22, 452, 1, 6, 0.6f);
    c.paint(4, 8, 18, 451, rect(6, 10, 16, 451), [](float x, float y) {
        return scale(steel(0.35f + 0.6f * (1 - std::fabs((x - 9) / 6))), 1 + 0.04f * grain(x, y, 51));
    });
    c.paint(4, 6, 42, 36, roundRect(6, 8, 40, 34, 2), [](float x, float y) {
        return scale(steel(0.75f - 0.3f * (y - 8) / 26), 1 + 0.04f * grain(x, y, 52));
    });
    c.paint(20, 14, 36, 28, roundRect(22, 16, 34, 26, 5), rgb(40, 42, 46));

    // D-sub shell and flange against the bracket, plastic body behind it.
    const float top = 64, bottom = 356;
    softShadow(c, 18, top + 2, 90, bottom + 4, 2, 6, 0.55f);
    c.paint(14, top, 30, bottom, rect(16, top, 28, bottom), [](float x, float y) {
        return scale(steel(0.5f + 0.45f * (1 - std::fabs((x - 20) / 8))), 1 + 0.04f * grain(x, y, 53));
    });
    for (float sy : {top + 14, bottom - 14}) {
        c.paint(0, sy - 8, 30, sy + 8, roundRect(0, sy - 7, 16, sy + 7, 1.5f),
                [=](float, float y) { return steel(0.85f - 0.5f * std::fabs(y - sy) / 7); });
    }
    c.paint(28, top + 26, 84, bottom - 26, roundRect(28, top + 26, 84, bottom - 26, 2), [](float x, float y) {
        const float v = 0.11f + 0.04f * (1 - (x - 28) / 56) + 0.01f * grain(x, y, 54);
        return Rgb{v, v, v};
    });
    for (float y : {top + 30.0f, bottom - 30.0f - 12})
        c.paint(32, y, 80, y + 12, rect(34, y, 78, y + 12), rgb(52, 52, 54));
    text(c, 52, 262, "PORTS A-D", 1, rgb(120, 120, 116), true);
    // Solder joints of the 37 contacts, two staggered rows.
    for (int i = 0; i < 37; ++i) {
        // The first row holds 19 contacts at x 92, the second 18 at x 100, set half a pitch lower.
        // contactY() repeats the first row's formula (64 + 38 + k * 11.8) and traces() starts its
        // routes at x 92, so moving the contacts here means changing those as well.
        const bool second = i >= 19;
        const int k = second ? i - 19 : i;
        const float y = top + 38 + k * 11.8f + (second ? 5.9f : 0);
        const float x = second ? 100 : 92;
        c.paint(x - 4, y - 4, x + 4, y + 4, circle(x, y, 3.2f), kMaskCopper);
        c.paint(x - 4, y - 4, x + 4, y + 4, circle(x, y, 2.4f), [=](float px, float py) {
            return steel(clamp01(0.95f - 0.3f * std::hypot(px - x + 0.8f, py - y + 0.8f)));
        });
    }
}

void edgeFingers(Canvas &c, const std::vector<float> &centres, float width, float top, float bottom)
{
    for (float cx : centres) {
        const float x = cx - width / 2;
        c.paint(x, top, x + width, bottom, roundRect(x, top, x + width, bottom, 0.8f), [=](float px, float py) {
            // The highlight lies 40% across the finger. The factor falls to 0.36 at the left edge
            // and 0.04 at the right one, which makes the flat finger look slightly rounded.
            const float across = 1 - std::fabs((px - x) / width - 0.4f) * 1.6f;
            const float along = 0.75f + 0.25f * (1 - (py - top) / (bottom - top));
            return gold(clamp01(across * along), px, py);
        });
    }
}

// ---- The photograph.

struct Box {
    float left, top, width, height;
};

// The jumper headers lie exactly under the highlight circles of the main window's layout: the
// clock's three-pin header under ClockHighlight, a two-pin termination header under each
// TermHighlight<port><n>, labelled <port><n>.
struct Headers {
    // The clock box is a single one and required; the list must have at least one entry. Each
    // entry's string is what follows the common prefix in the circle's name, such as A1, and
    // silkscreen() prints it.
    Box clock;
    std::vector<std::pair<std::string, Box>> termination;
};

constexpr std::string_view kClockCircle = "ClockHighlight", kTerminationCircle = "TermHighlight";

Box circleBox(const TLayoutObject &circle)
{
    // Layout units are taken as scene units one to one, which is what puts each header exactly
    // under its circle. The card must therefore be painted on the same 600 x 451 grid.
    return {float(LayoutInteger(circle, "Left")), float(LayoutInteger(circle, "Top")),
            float(LayoutInteger(circle, "Width")), float(LayoutInteger(circle, "Height"))};
}

// Reads the circles from the layout's text; the photograph it embeds is not needed here.
bool readHeaders(const char *path, Headers &out)
{
    FILE *f = std::fopen(path, "rb");
    if (!f) {
        std::fprintf(stderr, "make-card-photo: cannot read %s: %s\n", path, std::strerror(errno));
        return false;
    }
    std::string text;
    char buf[65536];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
        text.append(buf, n);
    std::fclose(f);
    // The layout is a template and still holds this placeholder. Every occurrence is removed
    // before the text goes to the parser.
    for (size_t at; (at = text.find("@CARD_PHOTO@")) != std::string::npos;)
        text.erase(at, std::strlen("@CARD_PHOTO@"));
    try {
        const TLayoutObject layout = ParseLayout(text);
        bool clock = false;
        for (const TLayoutObject *circle : LayoutObjectsOfClass(layout, "TBoardHighlight")) {
            const std::string_view name = circle->Name;
            // The clock's name must match exactly, and if it occurred twice the later circle would
            // win. Highlights with any other name are skipped.
            if (name == kClockCircle) {
                out.clock = circleBox(*circle);
                clock = true;
            } else if (name.substr(0, kTerminationCircle.size()) == kTerminationCircle) {
                // name is only a view, so the suffix is copied into a string of its own. The
                // result can then outlive the parsed layout, which ends with this function.
                out.termination.emplace_back(std::string(name.substr(kTerminationCircle.size())), circleBox(*circle));
            }
        }
        if (!clock || out.termination.empty()) {
            std::fprintf(stderr, "make-card-photo: %s lacks the clock or the termination circles\n", path);
            return false;
        }
    } catch (const ELayoutError &e) {
        // A layout error is reported with the file's path and turned into a plain failure, so
        // main() only has to test the result.
        std::fprintf(stderr, "make-card-photo: %s: %s\n", path, e.what());
        return false;
    }
    return true;
}

// Cuts each corner of a route at 45 degrees, as a layout tool would.
std::vector<Pt> chamfered(const std::vector<Pt> &pts, float r = 4)
{
    // Without a middle point there is no corner to cut, so the route is returned as it is.
    if (pts.size() < 3)
        return pts;
    std::vector<Pt> out{pts.front()};
    for (size_t i = 1; i + 1 < pts.size(); ++i) {
        const Pt a = pts[i - 1], p = pts[i], b = pts[i + 1];
        // Both lengths are divisors below, so consecutive points of a route must differ.
        const float la = std::hypot(p.x - a.x, p.y - a.y), lb = std::hypot(b.x - p.x, b.y - p.y);
        // A cut takes at most half of each leg, so the cuts at the two ends of a short leg cannot
        // pass each other. With r 4, legs of 10 and 6 are cut by 4 and 3.
        const float ra = std::min(r, la / 2), rb = std::min(r, lb / 2);
        out.push_back({p.x - (p.x - a.x) / la * ra, p.y - (p.y - a.y) / la * ra});
        out.push_back({p.x + (b.x - p.x) / lb * rb, p.y + (b.y - p.y) / lb * rb});
    }
    out.push_back(pts.back());
    return out;
}

void route(Canvas &c, const std::vector<Pt> &pts, float width = 1.7f) { copperTrace(c, chamfered(pts), width); }

void stubToVia(Canvas &c, Pt from, Pt to)
{
    route(c, {from, to});
    via(c, to.x, to.y);
}

// Where things sit on the board, shared by the traces and the parts.
constexpr float kContactTop = 64 + 38, kContactPitch = 11.8f;
// Valid for the first contact row only, k from 0 to 18.
float contactY(int k) { return kContactTop + k * kContactPitch; }
// Centre of lead i, counted from the left, or from the top when a side's y range is passed. For
// U2, 146 to 196 with pitch 5, there are 8 leads and lead 0 lies at 171 - 17.5 = 153.5. i is not
// checked against the count.
float leadX(float x0, float x1, float pitch, int i)
{
    const int n = int((x1 - x0 - 6) / pitch);
    return (x0 + x1) / 2 - (n - 1) * pitch / 2 + i * pitch;
}
constexpr float kFingerLeft = 176, kFingerRight = 528, kNotch = 252, kFingerTop = 408;
constexpr float kFingerPitch = 5.2f, kFingerWidth = 3.4f;
std::vector<float> fingerCentres()
{
    // The centres come out in ascending order, and traces() relies on that when it reverses the
    // left group. The condition drops fingers that would touch the notch with a unit of margin on
    // its left: those starting at 250.8 and 256 go, and 65 remain.
    std::vector<float> xs;
    for (float x = kFingerLeft + 2; x + kFingerWidth < kFingerRight; x += kFingerPitch)
        if (!(x + kFingerWidth > kNotch - 1 && x < kNotch + 7))
            xs.push_back(x + kFingerWidth / 2);
    return xs;
}

struct Chip {
    float x0, y0, x1, y1, pitch;
};
// These boxes are used by traces(), silkscreen() and board() alike, so moving a chip here moves
// its leads, trace ends and label together. Fixed coordinates elsewhere, such as those of the
// capacitors, do not follow.
constexpr Chip kU2{146, 58, 196, 74, 5}, kU3{242, 58, 292, 74, 5}, kU4{238, 244, 288, 260, 5}, kU5{160, 340, 210, 356, 5};
constexpr Chip kUart{380, 96, 462, 178, 4.8f}, kBridge{300, 306, 372, 378, 3.6f};

void traces(Canvas &c)
{
    // Port B: the three upper contacts, along the top edge into the driver's upper leads.
    for (int k = 0; k < 3; ++k) {
        // The lead order is reversed because the topmost lane has to reach the farthest lead: k =
        // 0 runs at y 42 to lead 2, and k = 2 at y 49.2 to lead 0. Each route then turns down
        // without crossing the ones below it.
        const float lane = 42 + 3.6f * k, x = 106 + 4.0f * k, lead = leadX(kU3.x0, kU3.x1, 5, 2 - k);
        route(c, {{92, contactY(k)}, {x, contactY(k)}, {x, lane}, {lead, lane}, {lead, kU3.y0 - 2}});
    }
    // Port A: the next three, under the driver into its lower leads.
    for (int k = 0; k < 3; ++k) {
        // These come from below, so the order is not reversed: the topmost lane, nearest the
        // driver, turns up first into lead 0 and the lower lanes pass beneath it.
        const float lane = 83 + 3.6f * k, x = 118 + 4.0f * k, lead = leadX(kU2.x0, kU2.x1, 5, k);
        route(c, {{92, contactY(3 + k)}, {x, contactY(3 + k)}, {x, lane}, {lead, lane}, {lead, kU2.y1 + 2}});
    }
    // Drivers to the termination headers of their port.
    route(c, {{leadX(kU2.x0, kU2.x1, 5, 5), kU2.y1 + 2}, {leadX(kU2.x0, kU2.x1, 5, 5), 112}});
    // This function is not given the headers, so the ends at y 112 and at x 215.5 and 301.5 are
    // plain numbers. If the layout moves the termination circles, the headers move and these must
    // be adjusted by hand.
    route(c, {{leadX(kU2.x0, kU2.x1, 5, 7), kU2.y1 + 2}, {leadX(kU2.x0, kU2.x1, 5, 7), 92}, {215.5f, 92}, {215.5f, 112}});
    route(c, {{leadX(kU3.x0, kU3.x1, 5, 1), kU3.y1 + 2}, {leadX(kU3.x0, kU3.x1, 5, 1), 112}});
    route(c, {{leadX(kU3.x0, kU3.x1, 5, 4), kU3.y1 + 2}, {leadX(kU3.x0, kU3.x1, 5, 4), 92}, {301.5f, 92}, {301.5f, 112}});
    // Driver to the UART's left side.
    for (int k = 0; k < 2; ++k) {
        const float lane = 86 - 4.0f * k, lead = leadX(kU3.x0, kU3.x1, 5, 6 + k);
        // leadX() is used here on the chip's vertical side, so it returns a y.
        const float y = leadX(kUart.y0, kUart.y1, kUart.pitch, 1 - k);
        // The lane is left y - lane units early, so the drop to the lead is exactly 45 degrees.
        // For k = 0 the lead is at y 108.2 and the lane at 86, so the slope runs from x 353.8 to
        // 376. It needs the lane to lie above the lead.
        route(c, {{lead, kU3.y1 + 2}, {lead, lane}, {kUart.x0 - 4 - (y - lane), lane}, {kUart.x0 - 4, y}, {kUart.x0 - 1, y}});
    }
    // Port C: between the clock header and the termination headers, into the driver's upper leads.
    for (int k = 0; k < 3; ++k) {
        const float y = contactY(6 + k), lane = 212 + 4.0f * k, s = 110 + 5.8f * k;
        const float lead = leadX(kU4.x0, kU4.x1, 5, 2 - k);
        // Moving lane - y units both right and down gives a 45 degree slope. For k = 0 that is
        // 39.2 units, from y 172.8 to 212.
        copperTrace(c, chamfered({{92, y}, {s, y}, {s + (lane - y), lane}, {lead, lane}, {lead, kU4.y0 - 2}}));
    }
    for (int k = 0; k < 3; ++k)
        stubToVia(c, {92, contactY(9 + k)}, {112, contactY(9 + k) + 2});
    // Port D: down the left side, under its headers, into the driver's upper leads.
    for (int k = 0; k < 4; ++k) {
        const float y = contactY(12 + k), x = 120 - 4.0f * k, lane = 320 + 3.5f * k;
        const float lead = leadX(kU5.x0, kU5.x1, 5, k);
        route(c, {{92, y}, {x, y}, {x, lane}, {lead, lane}, {lead, kU5.y0 - 2}});
    }
    // The drivers' other sides go down to the inner layers.
    for (int i = 3; i < 8; i += 2) {
        const float x = leadX(kU4.x0, kU4.x1, 5, i);
        // i takes 3, 5 and 7, whose remainders by 4 are 3, 1 and 3, so neighbouring vias sit at
        // different depths instead of in one row.
        stubToVia(c, {x, kU4.y1 + 2}, {x, kU4.y1 + 12 + (i % 4) * 2});
        const float x5 = leadX(kU5.x0, kU5.x1, 5, i);
        stubToVia(c, {x5, kU5.y1 + 2}, {x5 - 4, kU5.y1 + 12});
    }
    // UART to the PCI bridge.
    for (int i = 0; i < 12; ++i) {
        const float u = leadX(kUart.x0, kUart.x1, kUart.pitch, i), b = leadX(kBridge.x0, kBridge.x1, kBridge.pitch, i + 3);
        // The sideways distance u - b is also the drop, which makes the slope 45 degrees and
        // requires each UART lead to lie right of its bridge lead. For i = 0 that is 387.4 - 316.2
        // = 71.2, so the slope ends at y 269.2, well above the bridge.
        copperTrace(c, chamfered({{u, kUart.y1 + 2}, {u, 198}, {b, 198 + (u - b)}, {b, kBridge.y0 - 2}}, 2));
    }
    // The bus to the edge fingers: straight down, and round from both sides.
    const std::vector<float> fingers = fingerCentres();
    auto nearest = [&](float x) {
        return *std::min_element(fingers.begin(), fingers.end(), [x](float a, float b) { return std::fabs(a - x) < std::fabs(b - x); });
    };
    for (int j = 1; j < 18; j += 2) {
        const float x = leadX(kBridge.x0, kBridge.x1, kBridge.pitch, j), f = nearest(x);
        // The finger may lie on either side of the lead, hence the absolute value: the drop equals
        // the sideways distance whichever way the trace leans.
        copperTrace(c, chamfered({{x, kBridge.y1 + 2}, {x, 386}, {f, 386 + std::fabs(f - x)}, {f, kFingerTop + 2}}, 2), 1.5f);
    }
    std::vector<float> left, right;
    for (float f : fingers) {
        if (f < kBridge.x0 - 6)
            left.push_back(f);
        if (f > kBridge.x1 + 6)
            right.push_back(f);
    }
    // Puts the finger nearest the bridge first, as in the right-hand list, so that one index m
    // serves both sides.
    std::reverse(left.begin(), left.end());
    for (int m = 0; m < 11; ++m) {
        // The lowest side lead goes to the nearest finger and each higher one a finger further
        // out, so the bends nest without crossing. Indices up to 10 are used unchecked; the
        // present constants leave 20 fingers on the left and 28 on the right, so check those
        // counts when moving the bridge or the finger row.
        const float y = leadX(kBridge.y0, kBridge.y1, kBridge.pitch, 17 - m);
        route(c, {{kBridge.x0 - 2, y}, {left[m], y}, {left[m], kFingerTop + 2}}, 1.5f);
        route(c, {{kBridge.x1 + 2, y}, {right[m], y}, {right[m], kFingerTop + 2}}, 1.5f);
    }
    // Supply fingers reach the planes through vias.
    for (size_t i = 0; i < fingers.size(); i += 2) {
        const float f = fingers[i];
        // Takes only fingers beyond the outermost ones routed above. The margin of 4 is less than
        // the finger pitch of 5.2, so the very next finger already qualifies.
        if (f < left[10] - 4 || f > right[10] + 4)
            stubToVia(c, {f, kFingerTop + 2}, {f, 396 - (i % 4) * 3.0f});
    }
    // Clock from the oscillator to the header and on to the UART.
    route(c, {{314, 164}, {304, 164}}, 2);
    route(c, {{364, 164}, {kUart.x0 - 1, 164}}, 2);
    // The UART's top and right sides.
    for (int i = 1; i < 15; i += 3)
        stubToVia(c, {leadX(kUart.x0, kUart.x1, kUart.pitch, i), kUart.y0 - 2}, {leadX(kUart.x0, kUart.x1, kUart.pitch, i), 84});
    for (int i = 0; i < 15; i += 2) {
        const float y = leadX(kUart.y0, kUart.y1, kUart.pitch, i);
        stubToVia(c, {kUart.x1 + 2, y}, {472 + (i % 4) * 2.0f, y});
    }
}

void silkText(Canvas &c, float x, float y, std::string_view s, float size = 1) { text(c, x, y, s, size, kSilk); }

// The name the guide gives a termination header: LD, the port, then O for the port's first place
// (the transmit side, the panel's left jumper LDxO) or I for its second (the receive side, LDxI).
std::string guideName(const std::string &place)
{
    // Too short to hold a port and a place number, so it is printed unchanged. Otherwise A1
    // becomes LDAO and A2 becomes LDAI; any second character other than 1 gives I.
    if (place.size() < 2)
        return place;
    return "LD" + place.substr(0, 1) + (place[1] == '1' ? "O" : "I");
}

void silkscreen(Canvas &c, const Headers &headers)
{
    for (const auto &entry : headers.termination) {
        const std::string &name = entry.first;
        const Box &b = entry.second;
        // The place right under the header; the guide's name above it, or under the place where
        // another header lies close above.
        const float cx = b.left + b.width / 2, bottom = b.top + b.height;
        // The header leaves itself out by address, which works because both references point into
        // the same vector. Another header blocks the space if it overlaps sideways and ends less
        // than 14 units above: with this top at 130, one ending at 120 blocks it and one ending at
        // 116 does not.
        const bool roomAbove = std::none_of(headers.termination.begin(), headers.termination.end(), [&](const auto &other) {
            const Box &o = other.second;
            return &o != &b && o.top + o.height <= b.top && o.top + o.height > b.top - 14 && o.left < b.left + b.width &&
                   o.left + o.width > b.left;
        });
        centredText(c, cx, bottom + 1.5f, name, 1, kSilk);
        // Below the header the first label fills the space from 1.5 to 8.5 units, so the second
        // starts at 10.5.
        centredText(c, cx, roomAbove ? b.top - 9.5f : bottom + 10.5f, guideName(name), 1, kSilk);
        // Pin one is marked beside the header.
        c.paint(b.left - 4, b.top, b.left, b.top + 6, rect(b.left - 2.5f, b.top + 2, b.left - 0.8f, b.top + 5), kSilk);
    }
    const Box &clock = headers.clock;
    silkText(c, clock.left - 27, clock.top + 3, "COMx");
    silkText(c, clock.left - 22, clock.top + 13, "CLK");
    silkText(c, clock.left + 5, clock.top + clock.height + 2, "1");
    silkText(c, clock.left + clock.width - 9, clock.top + clock.height + 2, "3");
    silkText(c, 108, 54, "J1");
    silkText(c, kU2.x0 - 15, kU2.y0 + 5, "U2");
    silkText(c, kU3.x0 - 15, kU3.y0 + 5, "U3");
    silkText(c, kU4.x1 + 6, kU4.y0 + 5, "U4");
    silkText(c, kU5.x1 + 6, kU5.y0 + 5, "U5");
    silkText(c, kUart.x1 - 11, kUart.y0 - 16, "U1");
    silkText(c, kBridge.x1 + 8, kBridge.y0 - 10, "U6");
    silkText(c, 352, 136, "Y1");
    silkText(c, 548, 152, "C9");
    silkText(c, 536, 172, "U7");

    // Maker and product.
    silkText(c, 464, 224, "VELUM-4", 3);
    silkText(c, 466, 252, "4-PORT RS-422/485");
    silkText(c, 466, 262, "PCI SERIAL ADAPTER");
    c.paint(488, 50, 584, 80, [](float x, float y) {
        const float d = roundRectDistance(x, y, 490, 52, 582, 78, 3);
        return d <= 0 && d > -1.6f;
    }, kSilk);
    silkText(c, 500, 58, "KORVEL", 2);
    silkText(c, 494, 84, "REV 2.1   2024");
    // Outline of the oscillator's footprint.
    c.paint(310, 143, 368, 185, [](float x, float y) {
        // This frame lies 3 units outside the oscillator's body on every side, so it stays visible
        // when the part is drawn over the silkscreen later.
        const float d = roundRectDistance(x, y, 311, 144, 367, 184, 2);
        return d <= 0 && d > -1.0f;
    }, kSilk);
}

void barcodeSticker(Canvas &c, float x0, float y0)
{
    const float w = 82, h = 30;
    softShadow(c, x0 + 1, y0 + 1.5f, x0 + w + 1, y0 + h + 1.5f, 1, 2, 0.35f);
    c.paint(x0, y0, x0 + w, y0 + h, rect(x0, y0, x0 + w, y0 + h),
            [](float x, float y) { return scale(rgb(240, 240, 232), 1 + 0.03f * grain(x, y, 71)); });
    float x = x0 + 5;
    for (int i = 0; x < x0 + w - 6; ++i) {
        // Widths are 0.8, 1.5 or 2.2, picked by the hash, so the bars are decoration and do not
        // encode the number printed below. A width is never zero, which is what ends the loop, and
        // the last bar stops at least 3.8 units before the sticker's edge.
        const float bw = 0.8f + std::floor(hash(i, 0, 73) * 3) * 0.7f;
        if (i % 2 == 0)
            c.paint(x, y0 + 3, x + bw, y0 + 19, rect(x, y0 + 3, x + bw, y0 + 19), rgb(24, 24, 26));
        x += bw;
    }
    centredText(c, x0 + w / 2, y0 + 21, "SN 4V0-21735", 1, rgb(40, 40, 44));
}

void chip(Canvas &c, const Chip &k, float lead, bool quad, std::vector<std::string> marking, float textSize = 1)
{
    // quad adds leads on the left and right; top and bottom always have them.
    drawPackage(c, {k.x0, k.y0, k.x1, k.y1, lead, k.pitch, true, true, quad, quad, std::move(marking), textSize});
}

void board(Canvas &c, const Headers &headers)
{
    const float bx0 = 22, by0 = 38, bx1 = 592, by1 = 404, fy1 = 440;
    softShadow(c, bx0 + 6, by0 + 9, bx1 + 6, by1 + 9, 4, 10, 0.75f);
    softShadow(c, kFingerLeft + 6, by1, kFingerRight + 6, fy1 + 8, 2, 8, 0.7f);
    // The board is a rounded rectangle joined with the tab that carries the edge fingers, and the
    // notch is cut out of the tab below y 418. The same test fills the mask and finds the bare
    // edge, so both follow one outline.
    const auto onBoard = [=](float x, float y) {
        if (roundRectDistance(x, y, bx0, by0, bx1, by1, 5) <= 0)
            return true;
        return y < fy1 && x >= kFingerLeft && x < kFingerRight && !(x >= kNotch && x < kNotch + 7 && y > 418);
    };
    c.paint(bx0, by0, bx1, fy1, onBoard, maskAt);
    // The bare edge of the laminate around the outline.
    c.paint(bx0, by0, bx1, fy1, [=](float x, float y) {
        if (!onBoard(x, y))
            return false;
        // A subsample belongs to the bare edge when it is on the board but a point 1.5 units to
        // its left, right, top or bottom is not.
        return !onBoard(x - 1.5f, y) || !onBoard(x + 1.5f, y) || !onBoard(x, y - 1.5f) || !onBoard(x, y + 1.5f);
    }, rgb(86, 118, 70));
    edgeFingers(c, fingerCentres(), kFingerWidth, kFingerTop, fy1 - 1.5f);

    // Later paint covers earlier paint, so the order matters here. Traces go over the finger tops,
    // silkscreen over the traces, and the packages come last to hide the trace ends that run under
    // their leads.
    traces(c);
    mountingHole(c, 570, 118);
    mountingHole(c, 570, 374);
    mountingHole(c, 132, 382);
    silkscreen(c, headers);
    bracketAndConnector(c);

    chip(c, kU2, 4, false, {"LTC491"});
    chip(c, kU3, 4, false, {"LTC491"});
    chip(c, kU4, 4, false, {"LTC491"});
    chip(c, kU5, 4, false, {"LTC491"});
    chip(c, kUart, 3, true, {"EXAR", "XR16C854", "CJ-F", "2318"});
    chip(c, kBridge, 4, true, {"KORVEL", "KV9050", "PQ208"});
    chip(c, {480, 174, 530, 190, 5}, 4, false, {"93C46"});
    oscillator(c, 314, 147, 364, 181);
    electrolytic(c, 526, 134, 17);
    barcodeSticker(c, 492, 292);

    // Decoupling capacitors and terminating resistors.
    for (auto [x, y, v, r] : std::vector<std::tuple<float, float, bool, bool>>{
             {206, 66, true, false}, {302, 66, true, false}, {296, 234, true, false}, {226, 372, true, false},
             {372, 120, true, false}, {372, 145, true, false}, {421, 88, false, false}, {476, 106, true, false},
             {476, 154, true, false}, {290, 296, true, false}, {404, 296, false, false}, {384, 388, false, false},
             {290, 388, false, false}, {140, 226, false, true}, {226, 226, true, true},
             {226, 274, true, true}, {500, 206, false, false}, {560, 190, true, false}, {560, 270, true, false},
             {455, 206, false, true}, {455, 214, false, true}, {330, 100, false, true}, {330, 108, false, true}}) {
        // The tuples hold centre x, centre y, vertical and resistor, in the order smdPart() takes
        // them.
        smdPart(c, x, y, v, r);
    }
}

void background(Canvas &c)
{
    // A grey anti-static mat under the card.
    c.paint(0, 0, float(c.width()), float(c.height()), [](float, float) { return true; }, [](float x, float y) {
        // Dividing by 9 makes the mottling much finer than the board's, which divides by 55, so
        // mat and card look like different materials.
        const float n = fbm(x / 9, y / 9, 81);
        return scale(rgb(74, 78, 84), 0.85f + 0.3f * n + 0.06f * grain(x, y, 83));
    });
}

// A real lens is never razor sharp: a light 3 x 3 blur, half strength.
void soften(std::vector<float> &img, int w, int h)
{
    // The blur reads from a copy; working in place would mix already blurred neighbours into the
    // pixels that follow.
    const std::vector<float> src = img;
    // The outermost pixels are skipped because they lack neighbours on one side, and they keep
    // their sharp value.
    for (int y = 1; y + 1 < h; ++y)
        for (int x = 1; x + 1 < w; ++x)
            for (int k = 0; k < 3; ++k) {
                float sum = 0;
                for (int j = -1; j <= 1; ++j)
                    for (int i = -1; i <= 1; ++i)
                        sum += src[(size_t(y + j) * w + (x + i)) * 4 + k] * float((2 - std::abs(i)) * (2 - std::abs(j)));
                float &p = img[(size_t(y) * w + x) * 4 + k];
                // The weights are 4 for the middle, 2 for the sides and 1 for the corners, 16 in
                // all. Mixed half and half with the original, the pixel itself keeps 0.5 + 0.125 =
                // 62.5% of its value.
                p = 0.5f * p + 0.5f * sum / 16;
            }
}

// Studio light from the upper left, a broad reflection on the lacquer, a warm white balance
// and lens vignetting.
// The light is laid over the scene: at `scale` pixels a unit it falls as at 1x.
void light(std::vector<float> &img, int w, int h, int scale)
{
    const float balance[3] = {1.03f, 1.0f, 0.95f};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float nx = x / float(w) - 0.5f, ny = y / float(h) - 0.5f;
            // 1 in the middle of the picture and 0.66 in the corners, where the two squares add up
            // to 0.5.
            const float vignette = 1 - 0.34f * (nx * nx + ny * ny) * 2;
            const float gradient = 1.1f - 0.22f * (x / float(w) * 0.6f + y / float(h) * 0.4f);
            // The reflection is placed in scene units, centred at (220, 120), so it needs the
            // division by scale. The vignette and the gradient use fractions of the width and
            // height and fit either size as they are.
            const float sx = (float(x) / float(scale) - 220) / 260.0f, sy = (float(y) / float(scale) - 120) / 150.0f;
            const float sheen = 0.04f * std::exp(-(sx * sx + sy * sy));
            float *p = &img[(size_t(y) * w + x) * 4];
            for (int k = 0; k < 3; ++k)
                p[k] = p[k] * vignette * gradient * balance[k] + sheen;
            // Sensor noise.
            const float n = (hash(x, y, 91) + hash(x, y, 92) - 1) * 0.012f;
            // n is shared by the three channels and gives brightness noise of up to 0.012 either
            // way, mostly near zero because it adds two hashes. This loop adds a smaller colour
            // noise of up to 0.003, with a seed for each channel. Results may leave 0 to 1;
            // writeJpeg clamps them.
            for (int k = 0; k < 3; ++k)
                p[k] += n + (hash(x, y, 93 + k) - 0.5f) * 0.006f;
        }
}

bool writeJpeg(const char *path, const std::vector<float> &img, int w, int h, int dpi)
{
    FILE *f = std::fopen(path, "wb");
    if (!f) {
        std::fprintf(stderr, "make-card-photo: cannot write %s: %s\n", path, std::strerror(errno));
        return false;
    }
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    // The error manager has to be in place before jpeg_create_compress, which can already report
    // errors. libjpeg's standard handler prints a message and ends the process, so the calls below
    // have no failure result to test.
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, f);
    cinfo.image_width = w;
    cinfo.image_height = h;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // Derives the component setup from in_color_space, so that must be set first. It also resets
    // the other parameters, so quality, sampling, density and progression must all come after it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 90, TRUE);
    // 4:2:0: full-resolution luma, chroma halved both ways.
    cinfo.comp_info[0].h_samp_factor = 2;
    cinfo.comp_info[0].v_samp_factor = 2;
    for (int i = 1; i < 3; ++i) {
        cinfo.comp_info[i].h_samp_factor = 1;
        cinfo.comp_info[i].v_samp_factor = 1;
    }
    cinfo.write_JFIF_header = TRUE;
    cinfo.JFIF_major_version = 1;
    cinfo.JFIF_minor_version = 1;
    // Unit 1 means dots per inch.
    cinfo.density_unit = 1;
    cinfo.X_density = UINT16(dpi);
    cinfo.Y_density = UINT16(dpi);
    // Builds the scan script from the component setup, so it belongs after the settings above and
    // before compression starts.
    jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<JSAMPLE> row(size_t(w) * 3);
    // jpeg_write_scanlines advances next_scanline itself, so the loop has no counter of its own.
    // The row buffer takes three of the four floats of a pixel; alpha is dropped.
    while (cinfo.next_scanline < cinfo.image_height) {
        const size_t y = cinfo.next_scanline;
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < 3; ++k)
                row[size_t(x) * 3 + k] = JSAMPLE(std::lround(clamp01(img[(y * w + x) * 4 + k]) * 255));
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // Data may still sit in the stdio buffer until now, so a full disk can show up only when the
    // file is closed. The finishing call above must come first, since it writes the end of the
    // image.
    const bool ok = std::fclose(f) == 0;
    if (!ok)
        std::fprintf(stderr, "make-card-photo: cannot finish %s\n", path);
    return ok;
}

// ---- The icon: a small card with a three-pin header and its shunt, on a transparent ground.

std::vector<float> drawIcon(int size)
{
    Canvas c(size, size, 4);
    // The icon is designed on a 64 x 64 grid and R converts grid units to pixels: at size 256 one
    // grid unit is 4 pixels. Use R for every new length, or it will be right at one size only.
    const float k = size / 64.0f;
    auto R = [k](float v) { return v * k; };
    softShadow(c, R(4.5f), R(12), R(60.5f), R(50), R(3), R(2), 0.35f);
    // The card and its finger tab are filled as one shape. The shader divides by k, so the mask
    // pattern is the same part of the noise at every icon size.
    c.paint(0, 0, float(size), float(size), [&](float x, float y) {
        if (roundRectDistance(x, y, R(3), R(10), R(59), R(48), R(3)) <= 0)
            return true;
        return x >= R(14) && x < R(52) && y < R(54) && y >= R(40);
    }, [k](float x, float y) { return maskAt(x / k * 1.5f, y / k * 1.5f); });
    for (float x = R(16); x < R(50); x += R(3))
        c.paint(x, R(49), x + R(2), R(53.5f), rect(x, R(49), x + R(2), R(53.5f)), [&](float px, float py) {
            return gold(0.5f + 0.4f * (1 - std::fabs((px - x) / R(2) - 0.4f)), px, py / k);
        });
    for (int i = 0; i < 4; ++i)
        polyline(c, {{R(6), R(14 + 3 * i)}, {R(26 - 2 * i), R(14 + 3 * i)}, {R(30 - 2 * i), R(18 + 3 * i)}, {R(35), R(18 + 3 * i)}}, R(1), [](float, float) { return kMaskCopper; });
    // The bracket on the left.
    c.paint(0, 0, R(4), float(size), rect(R(0.5f), R(6), R(3.5f), R(56)), [&](float x, float) {
        return steel(0.4f + 0.5f * (1 - std::fabs((x - R(1.5f)) / R(2))));
    });
    // A chip.
    c.paint(0, 0, float(size), float(size), roundRect(R(38), R(15), R(54), R(31), R(1)), rgb(26, 26, 30));
    for (int i = 0; i < 4; ++i) {
        const float y = R(17.5f + 4 * i);
        c.paint(R(35), y, R(57), y + R(1.5f), [&](float x, float py) {
            return py >= y && py < y + R(1.5f) && ((x >= R(35.5f) && x < R(38)) || (x >= R(54) && x < R(56.5f)));
        }, steel(0.8f));
    }
    // The header, large, with a red shunt over two of its pins.
    const float hx = R(8), hy = R(27), pitch = R(9);
    c.paint(0, 0, float(size), float(size), roundRect(hx, hy, hx + 3 * pitch, hy + pitch, R(1)), rgb(20, 20, 22));
    for (int i = 0; i < 3; ++i) {
        const float cx = hx + pitch * (i + 0.5f), cy = hy + pitch / 2, s = R(2.6f);
        c.paint(cx - s, cy - s, cx + s, cy + s, rect(cx - s, cy - s, cx + s, cy + s), [&](float x, float y) {
            return gold(clamp01(0.95f - 0.4f * std::max(std::fabs(x - cx), std::fabs(y - cy)) / s), x, y);
        });
    }
    // The shadow and the shunt come after the posts on purpose: they cover the first two pins,
    // from hx to hx + 2 * pitch, and leave the third in view.
    softShadow(c, hx - R(0.5f) + R(1.5f), hy - R(2) + R(2), hx + 2 * pitch + R(0.5f) + R(1.5f), hy + pitch + R(2) + R(2), R(1.5f), R(2), 0.5f);
    c.paint(0, 0, float(size), float(size), roundRect(hx - R(0.5f), hy - R(2), hx + 2 * pitch + R(0.5f), hy + pitch + R(2), R(1.5f)),
            [&](float x, float y) {
                const float t = clamp01((y - hy + R(2)) / (pitch + R(4)));
                return scale(rgb(214, 38, 36), 1.15f - 0.45f * t + 0.0f * x);
            });
    c.paint(0, 0, float(size), float(size), roundRect(hx + R(1.5f), hy - R(0.5f), hx + 2 * pitch - R(1.5f), hy + R(1.2f), R(0.8f)),
            rgb(246, 120, 110), 0.7f);
    // Nothing fills the ground, so pixels outside the drawing keep alpha 0. The colours are
    // straight, as PNG expects them.
    return c.resolve();
}

bool writeBytes(const char *path, const std::vector<uint8_t> &bytes)
{
    FILE *f = std::fopen(path, "wb");
    if (!f) {
        std::fprintf(stderr, "make-card-photo: cannot write %s: %s\n", path, std::strerror(errno));
        return false;
    }
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first in the condition so that the file is closed even after a short write.
    return std::fclose(f) == 0 && ok;
}

// A PNG with stored (uncompressed) deflate blocks: no library needed for one small icon.
uint32_t crc32(const uint8_t *data, size_t n, uint32_t crc = 0)
{
    // Inverting on entry and again on return lets a previous result be passed in as crc to
    // continue over more data; the default 0 starts afresh.
    crc = ~crc;
    for (size_t i = 0; i < n; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

// Most significant byte first, as PNG and the zlib checksum require: 256 becomes 00 00 01 00.
void put32(std::vector<uint8_t> &out, uint32_t v)
{
    for (int s = 24; s >= 0; s -= 8)
        out.push_back(uint8_t(v >> s));
}

// Least significant byte first, for the raw pixel file only.
void put32le(std::vector<uint8_t> &out, uint32_t v)
{
    for (int s = 0; s <= 24; s += 8)
        out.push_back(uint8_t(v >> s));
}

// The length counts the data alone, while the checksum covers the type and the data, hence the
// joined body. type must have at least four characters.
void chunk(std::vector<uint8_t> &png, const char *type, const std::vector<uint8_t> &data)
{
    put32(png, uint32_t(data.size()));
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    png.insert(png.end(), body.begin(), body.end());
    put32(png, crc32(body.data(), body.size()));
}

bool writePng(const char *path, const std::vector<float> &img, int w, int h)
{
    std::vector<uint8_t> raw;
    for (int y = 0; y < h; ++y) {
        // Each row starts with its filter byte, so a row takes 1 + 4 * w bytes; at 256 x 256 that
        // makes 262400 bytes in all.
        raw.push_back(0);  // no filter
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < 4; ++k)
                raw.push_back(uint8_t(std::lround(clamp01(img[(size_t(y) * w + x) * 4 + k]) * 255)));
    }
    std::vector<uint8_t> z = {0x78, 0x01};
    for (size_t pos = 0; pos < raw.size();) {
        // The length field of a stored block has 16 bits, so a block holds at most 65535 bytes.
        // The 256 x 256 icon needs five: four full ones and a last one of 260 bytes.
        const size_t n = std::min<size_t>(65535, raw.size() - pos);
        // The low bit marks the last block, and zeros above it mean stored. Since stored data
        // starts on a byte boundary, the block header fills exactly this one byte.
        z.push_back(pos + n == raw.size() ? 1 : 0);
        z.push_back(uint8_t(n));
        z.push_back(uint8_t(n >> 8));
        // The length is followed by its complement, low byte first like the length itself;
        // decoders reject the block if the two do not match.
        z.push_back(uint8_t(~n));
        z.push_back(uint8_t(~n >> 8));
        z.insert(z.end(), raw.begin() + long(pos), raw.begin() + long(pos + n));
        pos += n;
    }
    // The Adler-32 checksum that closes a zlib stream. It runs over the uncompressed rows, not
    // over the blocks in z, and the remainder is taken at every step so the sums cannot overflow.
    uint32_t a = 1, b = 0;
    for (uint8_t v : raw) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    put32(z, (b << 16) | a);

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> ihdr;
    put32(ihdr, uint32_t(w));
    put32(ihdr, uint32_t(h));
    // Bit depth 8 and colour type 6 (RGBA), then the standard compression and filter methods and
    // no interlacing.
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA
    chunk(png, "IHDR", ihdr);
    chunk(png, "IDAT", z);
    chunk(png, "IEND", {});

    return writeBytes(path, png);
}

// Decoding six small PNGs through the toolkit's image readers cost the guide's start about 2 ms
// before its first frame; these are copied as they are.
bool writePixels(const char *path, const std::vector<float> &img, int w, int h)
{
    std::vector<uint8_t> out;
    put32le(out, uint32_t(w));
    put32le(out, uint32_t(h));
    for (size_t i = 0; i < size_t(w) * size_t(h); ++i) {
        const auto channel = [&](int k) { return uint32_t(std::lround(clamp01(img[i * 4 + size_t(k)]) * 255)); };
        // Written low byte first, so the bytes in the file run blue, green, red, alpha. A 32 x 32
        // icon takes 8 + 4096 = 4104 bytes.
        put32le(out, channel(3) << 24 | channel(0) << 16 | channel(1) << 8 | channel(2));
    }
    return writeBytes(path, out);
}

int usage()
{
    // Wrong arguments end with 2, which sets them apart from the 1 that main() returns when
    // reading or writing fails.
    std::fprintf(stderr, "usage: make-card-photo [--layout <MainForm.lay.in>] [--double] <out.jpg>\n"
                         "       make-card-photo --icon <out.png> [size]\n"
                         "       make-card-photo --icon-pixels <out> <size>\n");
    return 2;
}

}  // namespace

int main(int argc, char **argv)
{
    // The size may be left out for --icon only; --icon-pixels needs all three arguments, or the
    // call falls through to the checks for the photograph and ends in usage().
    const bool png = (argc == 3 || argc == 4) && std::strcmp(argv[1], "--icon") == 0;
    if (png || (argc == 4 && std::strcmp(argv[1], "--icon-pixels") == 0)) {
        const int size = argc == 4 ? std::atoi(argv[3]) : 256;
        // atoi gives 0 for text that is not a number, so the lower limit rejects that as well.
        if (size < 16 || size > 1024)
            return usage();
        // Both writers must keep the same signature for this choice to compile.
        const auto write = png ? writePng : writePixels;
        return write(argv[2], drawIcon(size), size, size) ? 0 : 1;
    }
    const char *layout = CARD_LAYOUT_PATH;
    if (argc >= 4 && std::strcmp(argv[1], "--layout") == 0) {
        layout = argv[2];
        // Skips the option and its value, so that argv[1] is the next argument again. Because each
        // option is tested once and in this order, --layout has to come before --double.
        argv += 2;
        argc -= 2;
    }
    // The same card at twice the resolution, for screens at 2x: the same subsamples, resolved to
    // 2 x 2 pixels where the 1x picture makes one.
    int scale = 1;
    if (argc >= 3 && std::strcmp(argv[1], "--double") == 0) {
        scale = 2;
        ++argv;
        --argc;
    }
    // Exactly one argument must be left. Refusing a leading dash keeps a mistyped option from
    // becoming the name of the output file.
    if (argc != 2 || argv[1][0] == '-')
        return usage();
    Headers headers;
    if (!readHeaders(layout, headers))
        return 1;

    constexpr int kWidth = 600, kHeight = 451;
    // 4 subsamples divide evenly by either scale, as resolve() needs.
    Canvas c(kWidth, kHeight, 4, scale);
    // Has to come first: it covers the whole canvas with opaque paint, so every pixel ends with
    // alpha 1 and the JPEG loses nothing by dropping it.
    background(c);
    board(c, headers);
    // The headers are drawn after the board, so they cover the trace ends and the parts beneath
    // them.
    for (const auto &[name, b] : headers.termination)
        header(c, b.left, b.top, b.width, b.height, 2, false);
    header(c, headers.clock.left, headers.clock.top, headers.clock.width, headers.clock.height, 3, true);
    std::vector<float> img = c.resolve();
    const int w = kWidth * scale, h = kHeight * scale;
    // Blurring comes before the light, because light() also adds the sensor noise, which the blur
    // would otherwise smear.
    soften(img, w, h);
    light(img, w, h, scale);
    // The density grows with the scale, so both pictures have the same nominal size: 600 / 150 and
    // 1200 / 300 are both 4 inches wide.
    return writeJpeg(argv[1], img, w, h, 150 * scale) ? 0 : 1;
}
