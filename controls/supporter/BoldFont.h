#pragma once

#include "platform/graphics/Font.h"

// The bold face the supporter's header, help title and card list are set in.
inline TFont BoldFont(const char* name, int points, TColor color = clWindowText)
{
    TFont font;
    font.Name = name;
    font.SetSize(points);
    font.Style = TFontStyles(fsBold);
    font.Color = color;
    return font;
}
