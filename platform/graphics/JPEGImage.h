#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Graphic.h"

// What the headers of a JPEG stream say, read without decoding the image.
struct TJpegInfo {
    int Width = 0;
    int Height = 0;
    int Components = 0;
    bool Progressive = false;
    int LumaHSampling = 0; // 2 and 2 for 4:2:0
    int LumaVSampling = 0;
    bool HasJfif = false;
    int JfifMajor = 0, JfifMinor = 0;
    int DensityUnit = 0; // 1: dots per inch
    int XDensity = 0, YDensity = 0;
};

// Throws EInvalidGraphic when the data is not a readable JPEG.
TJpegInfo ReadJpegInfo(const uint8_t* data, size_t size);

// More scans than this refuse a picture before its decoding goes on: each scan is a pass over the
// whole picture.
inline constexpr int MaxJpegScans = 100;

// A JPEG picture, decoded with libjpeg-turbo when loaded. Broken data is an EInvalidGraphic.
class TJPEGImage : public TGraphic {
public:
    TJPEGImage();
    TJPEGImage(const TJPEGImage& other);

    void LoadFromBytes(const uint8_t* data, size_t size);

    int Width() const override { return FBitmap.Width(); }
    int Height() const override { return FBitmap.Height(); }
    const TBitmap& Bitmap() const { return FBitmap; }

    void Draw(TCanvas& canvas, const TRect& dest) const override;
    std::unique_ptr<TGraphic> Clone() const override;
    const char* ClassName() const override { return "TJPEGImage"; }

private:
    TBitmap FBitmap;
    // The picture resampled for the last device size it was drawn at other than its own, so that a
    // repaint at a fractional scale copies instead of resampling again.
    mutable TBitmap FScaled;
};
