#pragma once

#include "platform/core/Types.h"

// Geometry is in logical pixels; a surface at device scale k holds k device pixels per logical pixel
// (a screen at 2x, a printer at its resolution). A length of v logical pixels covers round(k * v)
// device pixels, halves to even; at k = 1 every length is its own.
inline int ToDevice(int v, double scale)
{
    return scale == 1.0 ? v : RoundHalfEven(static_cast<double>(v) * scale);
}

// A control's area on a device surface: its corner and its size each taken to device pixels, so
// that a control w logical pixels wide is round(k * w) device pixels wide wherever it stands.
inline TRect ToDevice(const TRect& r, double scale)
{
    return Bounds(ToDevice(r.Left, scale), ToDevice(r.Top, scale), ToDevice(r.Width(), scale),
                  ToDevice(r.Height(), scale));
}
