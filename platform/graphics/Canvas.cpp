/*
 * Draws figures, pixels, pictures and text into a bitmap the canvas only points to. Logical
 * coordinates pass through Dev to become device pixels, then FOrigin is added to give bitmap
 * coordinates, and EffectiveClip limits what is written. Outlined shapes all go through Figure,
 * which decides pixel by pixel and writes with Put, while fills and pictures clip a whole
 * rectangle first and then write row by row. The bitmap must outlive the canvas, and pen, brush,
 * font, origin and clip stay in force until changed.
 */
#include "platform/graphics/Canvas.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/DeviceScale.h"
#include "platform/graphics/Graphic.h"
#include "platform/graphics/Resample.h"
#include "platform/graphics/TextRendering.h"

namespace {

// Pixel centres inside the ellipse inscribed in [left, left + w) x [top, top + h).
bool InEllipse(double px, double py, double left, double top, double w, double h)
{
    const double rx = w / 2, ry = h / 2;
    // An empty box has no inside, and leaving here also avoids dividing by a zero radius below.
    if (rx <= 0 || ry <= 0)
        return false;
    const double dx = (px - (left + rx)) / rx, dy = (py - (top + ry)) / ry;
    // In a 4 x 4 box at (0, 0), pixel (0, 0) has its centre at 0.5, 0.5 and gives 0.5625 + 0.5625
    // = 1.125, so it is outside; pixel (1, 0) gives 0.0625 + 0.5625 = 0.625 and is inside.
    return dx * dx + dy * dy <= 1.0;
}

bool DashOn(TPenStyle style, int x, int y)
{
    switch (style) {
    case psDash:
        // Along a horizontal or vertical edge this gives six pixels on and three off. Using x + y
        // lets one rule serve both directions.
        return (x + y) % 9 < 6;
    case psDot:
        return (x + y) % 2 == 0;
    default:
        return true;
    }
}

} // namespace

// A scale that is zero, negative or not a number becomes 1.0, so later code can rely on a positive
// one.
TCanvas::TCanvas(TBitmap* bitmap, double deviceScale) : FBitmap(bitmap), FScale(deviceScale > 0 ? deviceScale : 1.0) {}

int TCanvas::Dev(int v) const
{
    return ToDevice(v, FScale);
}

TRect TCanvas::DeviceRect(const TRect& r) const
{
    return Rect(Dev(r.Left), Dev(r.Top), Dev(r.Right), Dev(r.Bottom));
}

TRect TCanvas::DeviceBlock(int x, int y) const
{
    // The far edge is the next pixel's near edge, so neighbouring blocks meet without gap or
    // overlap even when their sizes differ. At scale 1.4, pixel 0 covers device column 0 and pixel
    // 1 covers columns 1 and 2.
    return Rect(Dev(x), Dev(y), Dev(x + 1), Dev(y + 1));
}

void TCanvas::SetDevicePixel(int x, int y, TColor color)
{
    x += FOrigin.X;
    y += FOrigin.Y;
    if (EffectiveClip().Contains({x, y}))
        FBitmap->ScanLine(y)[x] = ColorToPixel(color);
}

void TCanvas::SetClipRect(const TRect& clip)
{
    FClip = clip;
    FClipSet = true;
}

TRect TCanvas::EffectiveClip() const
{
    const TRect whole = Rect(0, 0, FBitmap->Width(), FBitmap->Height());
    // Even a clip that was set is cut to the bitmap. The writers depend on this, because ScanLine
    // checks only the row and nothing checks the column.
    return FClipSet ? Intersect(whole, FClip) : whole;
}

// One pixel in the coordinates the figures are worked out in: device pixels, relative to Origin.
void TCanvas::Put(int x, int y, uint32_t pixel)
{
    x += FOrigin.X;
    y += FOrigin.Y;
    if (EffectiveClip().Contains({x, y}))
        FBitmap->ScanLine(y)[x] = pixel;
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    Figure(TShape::Box, x1, y1, x2, y2, 0, 0);
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int w, int h)
{
    Figure(TShape::Rounded, x1, y1, x2, y2, w, h);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    Figure(TShape::Ellipse, x1, y1, x2, y2, 0, 0);
}

// Every figure is a mask over its box: the outline is the mask's pixels with a 4-neighbour outside
// it, the fill is the rest. At a device scale other than 1 the box and corners are taken to device
// pixels first and the same rules drawn there.
void TCanvas::Figure(TShape shape, int x1, int y1, int x2, int y2, int w, int h)
{
    if (FScale != 1.0) {
        x1 = Dev(x1);
        y1 = Dev(y1);
        x2 = Dev(x2);
        y2 = Dev(y2);
        w = Dev(w);
        h = Dev(h);
    }
    // Corners may come in either order. They are sorted before the clear-pen step so that the
    // shortening falls on the right and bottom.
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    const bool outline = FPen.Style != psClear;
    // With a clear pen, a box from 0 to 10 fills pixels 0 to 8.
    if (!outline) {
        --x2;
        --y2;
    }
    const int bw = x2 - x1, bh = y2 - y1;
    if (bw <= 0 || bh <= 0)
        return;
    // Only the part of the box that can reach the bitmap is worked out.
    const TRect clip = EffectiveClip();
    // The clip is in bitmap coordinates, so the origin is subtracted to compare it with the box.
    // The extra pixel on each side is only slack; Put still applies the exact clip.
    const TRect visible = Intersect(Rect(x1 - 1, y1 - 1, x2 + 1, y2 + 1),
                                    Rect(clip.Left - FOrigin.X - 1, clip.Top - FOrigin.Y - 1,
                                         clip.Right - FOrigin.X + 1, clip.Bottom - FOrigin.Y + 1));
    if (visible.IsEmpty())
        return;
    // Corner sizes lose their sign and cannot exceed the box, so a corner ellipse stays within it.
    w = std::min(std::abs(w), bw);
    h = std::min(std::abs(h), bh);
    auto inside = [&](int x, int y) {
        if (x < x1 || x >= x2 || y < y1 || y >= y2)
            return false;
        const double px = x + 0.5, py = y + 0.5;
        switch (shape) {
        case TShape::Box:
            return true;
        case TShape::Ellipse:
            return InEllipse(px, py, x1, y1, bw, bh);
        case TShape::Rounded: {
            if (w == 0 || h == 0)
                return true;
            // Only pixels in a corner area, near a side and also near the top or bottom, are
            // tested against an ellipse. With x1 = 0, x2 = 10 and w = 4, centres below 2 are left
            // and those above 8 are right, where the ellipse starts at x = 6.
            const bool left = px < x1 + w / 2.0, right = px > x2 - w / 2.0;
            const bool top = py < y1 + h / 2.0, bottom = py > y2 - h / 2.0;
            if (!(left || right) || !(top || bottom))
                return true;
            return InEllipse(px, py, left ? x1 : x2 - w, top ? y1 : y2 - h, w, h);
        }
        }
        return false;
    };
    const uint32_t pen = ColorToPixel(FPen.Color), brush = ColorToPixel(FBrush.Color);
    const bool fill = FBrush.Style != bsClear;
    for (int y = std::max(y1, visible.Top); y < std::min(y2, visible.Bottom); ++y)
        for (int x = std::max(x1, visible.Left); x < std::min(x2, visible.Right); ++x) {
            if (!inside(x, y))
                continue;
            // Positions beyond the box count as outside, so the box's own border pixels always
            // qualify as edge when there is a pen.
            const bool edge = outline && (!inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1));
            if (edge) {
                // The gaps of a dashed or dotted outline show the brush, or keep the old pixel
                // when the brush is clear.
                if (DashOn(FPen.Style, x, y))
                    Put(x, y, pen);
                else if (fill)
                    Put(x, y, brush);
            } else if (fill) {
                Put(x, y, brush);
            }
        }
}

void TCanvas::FillRect(const TRect& r)
{
    if (FBrush.Style == bsClear)
        return;
    const uint32_t brush = ColorToPixel(FBrush.Color);
    const TRect d = DeviceRect(r);
    const TRect area = Intersect(Rect(d.Left + FOrigin.X, d.Top + FOrigin.Y, d.Right + FOrigin.X, d.Bottom + FOrigin.Y),
                                 EffectiveClip());
    for (int y = area.Top; y < area.Bottom; ++y)
        std::fill_n(FBitmap->ScanLine(y) + area.Left, std::max(0, area.Width()), brush);
}

TColor TCanvas::Pixel(int x, int y) const
{
    x = Dev(x) + FOrigin.X;
    y = Dev(y) + FOrigin.Y;
    // Reading is bounded by the bitmap and not by the clip, so pixels that cannot be written can
    // still be read. At a larger scale the result is the top-left device pixel of the block.
    if (x < 0 || y < 0 || x >= FBitmap->Width() || y >= FBitmap->Height())
        return -1;
    return PixelToColor(FBitmap->ScanLine(y)[x]);
}

void TCanvas::SetPixel(int x, int y, TColor color)
{
    if (FScale == 1.0) {
        Put(x, y, ColorToPixel(color));
        return;
    }
    const TRect block = DeviceBlock(x, y);
    for (int dy = block.Top; dy < block.Bottom; ++dy)
        for (int dx = block.Left; dx < block.Right; ++dx)
            Put(dx, dy, ColorToPixel(color));
}

void TCanvas::CopyRect(const TRect& dest, TCanvas& source, const TRect& sourceRect)
{
    // Read the source first so a copy within one bitmap sees the old pixels.
    TBitmap block;
    // The area is converted with the source's own scale and origin, which may differ from this
    // canvas's.
    const TRect sourceArea = source.DeviceRect(sourceRect);
    const int sw = std::max(0, sourceArea.Width()), sh = std::max(0, sourceArea.Height());
    block.SetSize(sw, sh);
    const TBitmap& from = source.Bitmap();
    for (int y = 0; y < sh; ++y) {
        uint32_t* row = block.ScanLine(y);
        const int fy = sourceArea.Top + source.FOrigin.Y + y;
        for (int x = 0; x < sw; ++x) {
            const int fx = sourceArea.Left + source.FOrigin.X + x;
            // Positions beyond the source bitmap read as opaque black, so the block is always
            // completely filled.
            row[x] = (fx >= 0 && fy >= 0 && fx < from.Width() && fy < from.Height()) ? from.ScanLine(fy)[fx] : 0xFF000000u;
        }
    }
    DrawPixels(dest, block);
}

void TCanvas::Draw(int x, int y, const TGraphic& graphic)
{
    graphic.Draw(*this, Bounds(x, y, graphic.Width(), graphic.Height()));
}

void TCanvas::StretchDraw(const TRect& dest, const TGraphic& graphic)
{
    graphic.Draw(*this, dest);
}

void TCanvas::DrawPixels(const TRect& dest, const TBitmap& pixels)
{
    if (FScale != 1.0) {
        const TRect device = DeviceRect(dest);
        if (device.Width() <= 0 || device.Height() <= 0 || pixels.Width() <= 0 || pixels.Height() <= 0)
            return;
        // A picture that already has the device size skips resampling and keeps its exact pixels,
        // as when CopyRect copies 10 x 10 logical pixels between two canvases at 2x through a 20 x
        // 20 block.
        if (device.Width() == pixels.Width() && device.Height() == pixels.Height()) {
            PutDevicePixels({device.Left, device.Top}, pixels);
            return;
        }
        TBitmap scaled;
        ResampleSmooth(pixels, scaled, device.Width(), device.Height());
        PutDevicePixels({device.Left, device.Top}, scaled);
        return;
    }
    const int dw = dest.Width(), dh = dest.Height();
    if (dw <= 0 || dh <= 0 || pixels.Width() <= 0 || pixels.Height() <= 0)
        return;
    const TRect target = Rect(dest.Left + FOrigin.X, dest.Top + FOrigin.Y, dest.Right + FOrigin.X, dest.Bottom + FOrigin.Y);
    const TRect area = Intersect(target, EffectiveClip());
    if (area.IsEmpty())
        return;
    const bool sameSize = dw == pixels.Width() && dh == pixels.Height();
    for (int y = area.Top; y < area.Bottom; ++y) {
        uint32_t* out = FBitmap->ScanLine(y) + area.Left;
        // Offsets are measured from the unclipped target, so clipping hides part of the picture
        // without shifting it. Stretching 2 rows to 4 takes source rows 0, 0, 1, 1; the 64-bit
        // product keeps large sizes from overflowing.
        const int sy = sameSize ? y - target.Top : int(int64_t(y - target.Top) * pixels.Height() / dh);
        const uint32_t* in = pixels.ScanLine(sy);
        if (sameSize) {
            std::memcpy(out, in + (area.Left - target.Left), sizeof(uint32_t) * area.Width());
            continue;
        }
        for (int x = area.Left; x < area.Right; ++x)
            *out++ = in[int64_t(x - target.Left) * pixels.Width() / dw];
    }
}

void TCanvas::DrawDevicePicture(TPoint at, const TBitmap& picture)
{
    PutDevicePixels({Dev(at.X), Dev(at.Y)}, picture);
}

void TCanvas::PutDevicePixels(TPoint at, const TBitmap& pixels)
{
    const TRect target = Bounds(at.X + FOrigin.X, at.Y + FOrigin.Y, pixels.Width(), pixels.Height());
    const TRect area = Intersect(target, EffectiveClip());
    if (area.IsEmpty())
        return;
    // The area lies within both the bitmap and the picture, so every row copied exists in each.
    for (int y = area.Top; y < area.Bottom; ++y)
        std::memcpy(FBitmap->ScanLine(y) + area.Left, pixels.ScanLine(y - target.Top) + (area.Left - target.Left),
                    sizeof(uint32_t) * area.Width());
}

// The toolkit draws the text at the canvas's device scale, from the device pixel where the logical
// point lands: never a 1x picture of it enlarged.
void TCanvas::TextOut(int x, int y, std::string_view text)
{
    // A local copy gives RenderText an address to read the cell colour from; a null pointer stands
    // for a clear brush.
    const TColor background = FBrush.Color;
    const TRect clip = EffectiveClip();
    RenderText(*FBitmap, clip, Dev(x) + FOrigin.X, Dev(y) + FOrigin.Y, FFont, text,
               FBrush.Style == bsClear ? nullptr : &background, FScale);
}

int TCanvas::TextWidth(std::string_view text) const
{
    // FScale is not passed, so the width does not depend on the canvas's device scale.
    return MeasureTextWidth(FFont, text);
}

int TCanvas::TextHeight(std::string_view) const
{
    // The height comes from the font alone, whatever the text.
    return MeasureTextHeight(FFont);
}
