#pragma once

#include <cstdint>
#include <vector>

#include "platform/graphics/JPEGImage.h"

// A decoded picture's pixels, row after row, to compare two decodings.
inline std::vector<uint32_t> JpegPixels(const TJPEGImage& image)
{
    std::vector<uint32_t> pixels;
    for (int y = 0; y < image.Height(); ++y)
        pixels.insert(pixels.end(), image.Bitmap().ScanLine(y), image.Bitmap().ScanLine(y) + image.Width());
    return pixels;
}
