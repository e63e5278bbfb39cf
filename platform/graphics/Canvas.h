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
//
// The bitmap holds device pixels; the canvas's device scale k says how many there are to a logical
// pixel (2 on a screen at 2x). Origin and ClipRect are in device pixels; the figures, pixels, text
// and pictures are given in logical pixels and reach the bitmap at k, a logical x at Origin.X +
// round(k * x). At k = 1 a logical pixel is a device pixel.
class TCanvas {
public:
    explicit TCanvas(TBitmap* bitmap, double deviceScale = 1.0);

    TPen& Pen() { return FPen; }
    TBrush& Brush() { return FBrush; }
    TFont& Font() { return FFont; }
    TBitmap& Bitmap() const { return *FBitmap; }

    double DeviceScale() const { return FScale; }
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
    // Used by graphics to put their pixels: `pixels` scaled into `dest`. At k = 1 each device pixel
    // takes the nearest source pixel; at another k the pixels are resampled smoothly (averaged over
    // the area each device pixel covers, interpolated where they are enlarged).
    void DrawPixels(const TRect& dest, const TBitmap& pixels);
    // A picture already at this canvas's device resolution (a control's own drawing made for k), put
    // pixel for pixel with its top-left corner at the logical point `at`.
    void DrawDevicePicture(TPoint at, const TBitmap& picture);

    // The device pixels, relative to Origin, that the logical rectangle covers at this canvas's k.
    TRect DeviceRect(const TRect& r) const;
    // One device pixel, relative to Origin (for drawings made at device resolution).
    void SetDevicePixel(int x, int y, TColor color);

    // Text with the canvas font; the brush fills the text cell unless it is clear.
    void TextOut(int x, int y, std::string_view text);
    int TextWidth(std::string_view text) const;
    int TextHeight(std::string_view text) const;

private:
    enum class TShape { Box, Ellipse, Rounded };
    void Figure(TShape shape, int x1, int y1, int x2, int y2, int w, int h);
    void Put(int x, int y, uint32_t pixel);
    // Device pixels put 1:1 with their top-left corner at the device point `at` (relative to Origin).
    void PutDevicePixels(TPoint at, const TBitmap& pixels);
    TRect EffectiveClip() const;
    int Dev(int v) const;
    // Device block of the logical pixel (x, y), relative to Origin.
    TRect DeviceBlock(int x, int y) const;

    TBitmap* FBitmap;
    double FScale = 1.0;
    TPen FPen;
    TBrush FBrush;
    TFont FFont;
    TPoint FOrigin;
    TRect FClip;
    bool FClipSet = false;
};
