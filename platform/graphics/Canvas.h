#pragma once

#include <string>
#include <string_view>

#include "platform/graphics/Color.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/PenBrush.h"
#include "platform/core/Types.h"

class TBitmap;
class TGraphic;

// Drawing surface over a TBitmap. Figures follow the classic GDI rules: the rectangle
// (x1, y1)-(x2, y2) covers x1 <= x < x2 and y1 <= y < y2; with a pen the one-pixel outline runs
// along the edge of that area and the brush fills the inside; with a clear pen the filled area
// ends one pixel short on the right and at the bottom.
//
// Coordinates are relative to Origin and every write is clipped to ClipRect (bitmap coordinates),
// so a parent can hand a windowless child a canvas of its own surface.
class TCanvas {
public:
    explicit TCanvas(TBitmap* bitmap);

    TPen& Pen() { return FPen; }
    TBrush& Brush() { return FBrush; }
    TFont& Font() { return FFont; }
    TBitmap& Bitmap() const { return *FBitmap; }

    TPoint Origin() const { return FOrigin; }
    void SetOrigin(TPoint origin) { FOrigin = origin; }
    void SetClipRect(const TRect& clip);

    void Rectangle(int x1, int y1, int x2, int y2);
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    // Corners are quarters of an ellipse `w` wide and `h` high.
    void RoundRect(int x1, int y1, int x2, int y2, int w, int h);
    void Ellipse(int x1, int y1, int x2, int y2);
    // Fills with the brush and no outline, the area x1 <= x < x2, y1 <= y < y2.
    void FillRect(const TRect& r);

    // An invalid colour (-1) outside the bitmap.
    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor color);

    // One block transfer of `source`'s area `sourceRect` into `dest`, scaled when the sizes differ.
    void CopyRect(const TRect& dest, TCanvas& source, const TRect& sourceRect);
    void Draw(int x, int y, const TGraphic& graphic);
    void StretchDraw(const TRect& dest, const TGraphic& graphic);
    // Used by graphics to put their pixels: `pixels` scaled into `dest`.
    void DrawPixels(const TRect& dest, const TBitmap& pixels);

    // Text with the canvas font; the brush fills the text cell unless it is clear.
    void TextOut(int x, int y, std::string_view text);
    int TextWidth(std::string_view text) const;
    int TextHeight(std::string_view text) const;

private:
    enum class TShape { Box, Ellipse, Rounded };
    void Figure(TShape shape, int x1, int y1, int x2, int y2, int w, int h);
    void Put(int x, int y, uint32_t pixel);
    TRect EffectiveClip() const;

    TBitmap* FBitmap;
    TPen FPen;
    TBrush FBrush;
    TFont FFont;
    TPoint FOrigin;
    TRect FClip;
    bool FClipSet = false;
};
