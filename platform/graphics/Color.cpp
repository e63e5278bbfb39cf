#include "platform/graphics/Color.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The classic scheme, until the desktop's palette replaces it.
constexpr std::array<TColor, 25> kClassicColors = {
    RGB(200, 200, 200), // scroll bar
    RGB(0, 0, 0),       // desktop background
    RGB(153, 180, 209), // active caption
    RGB(191, 205, 219), // inactive caption
    RGB(240, 240, 240), // menu
    RGB(255, 255, 255), // window
    RGB(100, 100, 100), // window frame
    RGB(0, 0, 0),       // menu text
    RGB(0, 0, 0),       // window text
    RGB(0, 0, 0),       // caption text
    RGB(180, 180, 180), // active border
    RGB(244, 247, 252), // inactive border
    RGB(171, 171, 171), // application workspace
    RGB(51, 153, 255),  // highlight
    RGB(255, 255, 255), // highlight text
    RGB(240, 240, 240), // button face
    RGB(160, 160, 160), // button shadow
    RGB(109, 109, 109), // grey text
    RGB(0, 0, 0),       // button text
    RGB(67, 78, 84),    // inactive caption text
    RGB(255, 255, 255), // button highlight
    RGB(105, 105, 105), // 3D dark shadow
    RGB(227, 227, 227), // 3D light
    RGB(0, 0, 0),       // tooltip text
    RGB(255, 255, 225), // tooltip background
};

std::array<TColor, 25> gSystemColors = kClassicColors;

// Relative luminance as the web's contrast rules define it.
double Luminance(TColor c)
{
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(GetRValue(c)) + 0.7152 * channel(GetGValue(c)) + 0.0722 * channel(GetBValue(c));
}

double Contrast(TColor a, TColor b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

void SetSystemColors(const std::array<TColor, 25>& colors)
{
    gSystemColors = colors;
}

void ResetSystemColors()
{
    gSystemColors = kClassicColors;
}

namespace {

// The contrast that text must reach on its background, as the web's rules ask of body text.
constexpr double kReadable = 4.5;

struct THsl {
    double H, S, L;
};

THsl ToHsl(TColor c)
{
    const double r = GetRValue(c) / 255.0, g = GetGValue(c) / 255.0, b = GetBValue(c) / 255.0;
    const double hi = std::max({r, g, b}), lo = std::min({r, g, b});
    THsl out{0, 0, (hi + lo) / 2};
    const double d = hi - lo;
    if (d == 0)
        return out;
    out.S = out.L > 0.5 ? d / (2 - hi - lo) : d / (hi + lo);
    if (hi == r)
        out.H = (g - b) / d + (g < b ? 6 : 0);
    else if (hi == g)
        out.H = (b - r) / d + 2;
    else
        out.H = (r - g) / d + 4;
    out.H /= 6;
    return out;
}

TColor FromHsl(const THsl& c)
{
    const auto hue = [](double p, double q, double t) {
        if (t < 0)
            t += 1;
        if (t > 1)
            t -= 1;
        if (t < 1.0 / 6)
            return p + (q - p) * 6 * t;
        if (t < 0.5)
            return q;
        if (t < 2.0 / 3)
            return p + (q - p) * (2.0 / 3 - t) * 6;
        return p;
    };
    const double q = c.L < 0.5 ? c.L * (1 + c.S) : c.L + c.S - c.L * c.S;
    const double p = 2 * c.L - q;
    const auto byte = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    return RGB(byte(hue(p, q, c.H + 1.0 / 3)), byte(hue(p, q, c.H)), byte(hue(p, q, c.H - 1.0 / 3)));
}

} // namespace

TColor ReadableOn(TColor text, TColor background)
{
    const TColor t = ColorToRGB(text), b = ColorToRGB(background);
    if (Contrast(t, b) >= kReadable)
        return text;
    const THsl hsl = ToHsl(t);
    // Grey has no hue to keep: black or white, whichever reads better.
    if (hsl.S == 0)
        return Contrast(clBlack, b) >= Contrast(clWhite, b) ? clBlack : clWhite;
    // A coloured text keeps its hue and saturation and becomes just as much darker (on a light
    // background) or lighter (on a dark one) as it must.
    const bool darker = Contrast(clBlack, b) >= Contrast(clWhite, b);
    double keep = darker ? 0.0 : 1.0, move = hsl.L;
    for (int i = 0; i < 24; ++i) {
        const double mid = (keep + move) / 2;
        if (Contrast(FromHsl({hsl.H, hsl.S, mid}), b) >= kReadable)
            keep = mid;
        else
            move = mid;
    }
    const TColor result = FromHsl({hsl.H, hsl.S, keep});
    if (Contrast(result, b) >= kReadable)
        return result;
    return darker ? clBlack : clWhite;
}

TColor ColorToRGB(TColor color)
{
    if (color < 0) {
        const uint32_t index = static_cast<uint32_t>(color) & 0xFFu;
        return index < gSystemColors.size() ? gSystemColors[index] : clBlack;
    }
    if (color == clNone)
        return clBlack;
    if (color == clDefault)
        return gSystemColors[5];
    return color & 0xFFFFFF;
}

uint32_t ColorToPixel(TColor color)
{
    const TColor c = ColorToRGB(color);
    return 0xFF000000u | (static_cast<uint32_t>(GetRValue(c)) << 16) | (static_cast<uint32_t>(GetGValue(c)) << 8)
           | static_cast<uint32_t>(GetBValue(c));
}

TColor PixelToColor(uint32_t pixel)
{
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

const std::vector<std::pair<const char*, TColor>>& ColorNames()
{
    static const std::vector<std::pair<const char*, TColor>> names = {
        {"clBlack", clBlack},
        {"clMaroon", clMaroon},
        {"clGreen", clGreen},
        {"clOlive", clOlive},
        {"clNavy", clNavy},
        {"clPurple", clPurple},
        {"clTeal", clTeal},
        {"clGray", clGray},
        {"clSilver", clSilver},
        {"clRed", clRed},
        {"clLime", clLime},
        {"clYellow", clYellow},
        {"clBlue", clBlue},
        {"clFuchsia", clFuchsia},
        {"clAqua", clAqua},
        {"clWhite", clWhite},
        {"clMoneyGreen", clMoneyGreen},
        {"clSkyBlue", clSkyBlue},
        {"clCream", clCream},
        {"clMedGray", clMedGray},
        {"clNone", clNone},
        {"clDefault", clDefault},
        {"clScrollBar", clScrollBar},
        {"clBackground", clBackground},
        {"clActiveCaption", clActiveCaption},
        {"clInactiveCaption", clInactiveCaption},
        {"clMenu", clMenu},
        {"clWindow", clWindow},
        {"clWindowFrame", clWindowFrame},
        {"clMenuText", clMenuText},
        {"clWindowText", clWindowText},
        {"clCaptionText", clCaptionText},
        {"clActiveBorder", clActiveBorder},
        {"clInactiveBorder", clInactiveBorder},
        {"clAppWorkSpace", clAppWorkSpace},
        {"clHighlight", clHighlight},
        {"clHighlightText", clHighlightText},
        {"clBtnFace", clBtnFace},
        {"clBtnShadow", clBtnShadow},
        {"clGrayText", clGrayText},
        {"clBtnText", clBtnText},
        {"clInactiveCaptionText", clInactiveCaptionText},
        {"clBtnHighlight", clBtnHighlight},
        {"cl3DDkShadow", cl3DDkShadow},
        {"cl3DLight", cl3DLight},
        {"clInfoText", clInfoText},
        {"clInfoBk", clInfoBk},
    };
    return names;
}
