/*
 * Converts between point sizes and stored pixel heights, and copies fonts without their OnChange
 * handler; plain copying raises no event, unlike Assign.
 */
#include "platform/graphics/Font.h"

#include <cmath>

#include "platform/core/Events.h"

namespace {
constexpr int kPixelsPerInch = 96;
}

int TFont::Size() const
{
    return -static_cast<int>(std::lround(Height * 72.0 / kPixelsPerInch));
}

void TFont::SetSize(int points)
{
    // 8 points gives 10.67, stored as -11; Size turns that into 8.25 and returns 8.
    const int height = -static_cast<int>(std::lround(points * static_cast<double>(kPixelsPerInch) / 72.0));
    if (height == Height)
        return;
    Height = height;
    Changed();
}

void TFont::Assign(const TFont& other)
{
    if (&other == this)
        return;
    CopyFields(other);
    Changed();
}

void TFont::CopyFields(const TFont& other)
{
    Name = other.Name;
    Height = other.Height;
    Style = other.Style;
    Color = other.Color;
}

void TFont::Changed()
{
    Raise(OnChange);
}
