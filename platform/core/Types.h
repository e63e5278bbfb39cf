#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

struct TPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// A rectangle covers Left <= x < Right and Top <= y < Bottom.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool Contains(TPoint p) const { return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom; }
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    friend bool operator==(const TRect&, const TRect&) = default;
};

inline TRect Rect(int left, int top, int right, int bottom) { return {left, top, right, bottom}; }
inline TRect Bounds(int left, int top, int width, int height) { return {left, top, left + width, top + height}; }
// The area both rectangles cover; empty (IsEmpty) when they do not meet.
inline TRect Intersect(const TRect& a, const TRect& b)
{
    return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom)};
}

// Fractional values become whole pixels with halves going to the even neighbour.
inline int RoundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

// a * b / c with the product in 64 bits, rounded to the nearest integer with halves away from zero,
// as the Windows call of that name: -1 when c is 0 or the result does not fit an int.
inline int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const long long n = static_cast<long long>(a) * b;
    const long long q = (n >= 0 ? n + c / 2 : n - c / 2) / c;
    if (q < INT32_MIN || q > INT32_MAX)
        return -1;
    return static_cast<int>(q);
}
