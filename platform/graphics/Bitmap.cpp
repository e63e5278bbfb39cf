#include "platform/graphics/Bitmap.h"

#include <algorithm>
#include <string>

#include "platform/graphics/Canvas.h"
#include "platform/core/Exceptions.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {
constexpr uint32_t kBlack = 0xFF000000u;
// Keeps a corrupt size from asking for gigabytes.
constexpr int64_t kMaxPixels = int64_t(1) << 28;

// Pixels for a bitmap of `count` pixels, all black. A large one (a window's surface, the more so at
// 2x) asks for huge pages where the system gives them on request: touching megabytes of fresh memory
// a 4 KB page at a time is most of a first paint's cost otherwise.
std::vector<uint32_t> NewPixels(size_t count)
{
    std::vector<uint32_t> pixels;
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr size_t kHugePage = size_t(2) << 20;
    if (count * sizeof(uint32_t) >= kHugePage) {
        pixels.reserve(count);
        const auto begin = reinterpret_cast<uintptr_t>(pixels.data());
        const uintptr_t first = (begin + kHugePage - 1) & ~(kHugePage - 1);
        const uintptr_t end = (begin + count * sizeof(uint32_t)) & ~(kHugePage - 1);
        if (end > first)
            madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
    }
#endif
    pixels.assign(count, kBlack);
    return pixels;
}
} // namespace

TBitmap::TBitmap() = default;

TBitmap::TBitmap(const TBitmap& other)
    : TGraphic(other), FWidth(other.FWidth), FHeight(other.FHeight), FPixels(other.FPixels)
{
}

TBitmap& TBitmap::operator=(const TBitmap& other)
{
    if (&other != this) {
        FWidth = other.FWidth;
        FHeight = other.FHeight;
        FPixels = other.FPixels;
        Changed();
    }
    return *this;
}

TBitmap::~TBitmap() = default;

void TBitmap::Swap(TBitmap& other)
{
    std::swap(FWidth, other.FWidth);
    std::swap(FHeight, other.FHeight);
    FPixels.swap(other.FPixels);
    Changed();
    other.Changed();
}

void TBitmap::SetSize(int width, int height)
{
    width = std::max(0, width);
    height = std::max(0, height);
    if (width == FWidth && height == FHeight)
        return;
    if (int64_t(width) * height > kMaxPixels)
        throw EOutOfResources("bitmap of " + std::to_string(width) + " x " + std::to_string(height) + " is too large");
    std::vector<uint32_t> pixels = NewPixels(size_t(width) * height);
    const int w = std::min(width, FWidth), h = std::min(height, FHeight);
    for (int y = 0; y < h; ++y)
        std::copy_n(FPixels.begin() + size_t(y) * FWidth, w, pixels.begin() + size_t(y) * width);
    FPixels.swap(pixels);
    FWidth = width;
    FHeight = height;
    Changed();
}

uint32_t* TBitmap::ScanLine(int y)
{
    if (y < 0 || y >= FHeight)
        throw EInvalidGraphic("scan line " + std::to_string(y) + " out of range");
    return FPixels.data() + size_t(y) * FWidth;
}

const uint32_t* TBitmap::ScanLine(int y) const
{
    return const_cast<TBitmap*>(this)->ScanLine(y);
}

TCanvas& TBitmap::Canvas()
{
    if (!FCanvas)
        FCanvas = std::make_unique<TCanvas>(this);
    return *FCanvas;
}

void TBitmap::Draw(TCanvas& canvas, const TRect& dest) const
{
    canvas.DrawPixels(dest, *this);
}

std::unique_ptr<TGraphic> TBitmap::Clone() const
{
    return std::make_unique<TBitmap>(*this);
}
