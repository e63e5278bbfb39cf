#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/graphics/Graphic.h"

// A 32-bit true-colour bitmap. Each pixel is one uint32_t 0xAARRGGBB (the alpha byte is ignored
// when drawn); rows are reachable directly through ScanLine.
class TBitmap : public TGraphic {
public:
    TBitmap();
    TBitmap(const TBitmap& other);
    TBitmap& operator=(const TBitmap& other);
    // Exchanges pixels and size without copying.
    void Swap(TBitmap& other);
    ~TBitmap() override;

    int Width() const override { return FWidth; }
    int Height() const override { return FHeight; }
    // Resizing keeps the overlapping pixels; new pixels are black.
    void SetSize(int width, int height);

    uint32_t* ScanLine(int y);
    const uint32_t* ScanLine(int y) const;
    const uint32_t* Bits() const { return FPixels.data(); }
    uint32_t* Bits() { return FPixels.data(); }

    TCanvas& Canvas();

    void Draw(TCanvas& canvas, const TRect& dest) const override;
    std::unique_ptr<TGraphic> Clone() const override;
    const char* ClassName() const override { return "TBitmap"; }

private:
    int FWidth = 0;
    int FHeight = 0;
    std::vector<uint32_t> FPixels;
    std::unique_ptr<TCanvas> FCanvas;
};
