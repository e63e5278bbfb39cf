#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/graphics/Color.h"

enum TFontStyle : uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

class TFontStyles {
public:
    TFontStyles() = default;
    explicit TFontStyles(uint8_t bits) : FBits(bits) {}
    bool Contains(TFontStyle s) const { return (FBits & s) != 0; }
    uint8_t Bits() const { return FBits; }
    friend bool operator==(const TFontStyles&, const TFontStyles&) = default;

private:
    uint8_t FBits = 0;
};

// Font description; the toolkit turns it into a real font when text is drawn or measured.
// Height < 0 is the character height in pixels, as the stored layouts give it.
class TFont {
public:
    TFont() = default;
    TFont(const TFont& other) { CopyFields(other); }
    TFont& operator=(const TFont& other)
    {
        CopyFields(other);
        return *this;
    }

    std::string Name = "MS Sans Serif";
    int Height = -11;
    TFontStyles Style;
    TColor Color = clWindowText;

    // Raised after Assign or SetSize change the font; the owning control re-lays itself out.
    std::function<void()> OnChange;

    // Point size at 96 pixels per inch.
    int Size() const;
    void SetSize(int points);
    void Assign(const TFont& other);
    friend bool operator==(const TFont& a, const TFont& b)
    {
        return a.Name == b.Name && a.Height == b.Height && a.Style == b.Style && a.Color == b.Color;
    }

private:
    void CopyFields(const TFont& other);
    void Changed();
};
