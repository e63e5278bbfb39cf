#pragma once

#include <QFont>

class TFont;

// The toolkit font for a platform font: family by name (fontconfig substitutes missing ones),
// pixel size from the font's height, style bits.
QFont ToQFont(const TFont& font);
