// A page canvas that keeps what is drawn on it, page by page, with text measured by a fixed rule.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/PageCanvas.h"

// Stands in for a real page so that tests can ask afterwards what was drawn and where. Each text,
// picture, ellipse and rectangle is appended to its list with the current page number, which
// NewPage raises, so the lists keep drawing order. Text sizes follow from the text's length and
// the font's points alone, so layouts do not depend on installed fonts.
class TRecordingCanvas : public IPageCanvas {
public:
    struct TText {
        int Page;
        TPageRect Place;
        std::string Text;
        TPageFont Font;
    };
    struct TFigure {
        int Page;
        TPageRect Place;
        TColor Pen, Fill;
        double FillOpacity;
    };
    struct TDrawnPicture {
        int Page;
        TPageRect Place;
        int Width, Height;
        TPictureKind Kind;
    };

    // The defaults are an A4 sheet in millimetres.
    TRecordingCanvas(double width = 210, double height = 297, double resolution = 300)
        : FWidth(width), FHeight(height), FResolution(resolution)
    {
    }
    double PageWidth() const override { return FWidth; }
    double PageHeight() const override { return FHeight; }
    double Resolution() const override { return FResolution; }
    void NewPage() override { ++Pages; }
    // Half a point per character per point of size; lines 1.2 times the size.
    double TextWidth(const std::string& text, const TPageFont& font) override
    {
        // Ten characters at 12 points take 10 * 12 * 0.5 = 60 points, or about 21.2 mm. size()
        // counts bytes, so a multi-byte character counts more than once.
        return text.size() * font.Points * 0.5 * 25.4 / 72;
    }
    double TextHeight(const std::string& text, double width, const TPageFont& font) override
    {
        // A text 21.2 mm wide in a 10 mm column takes ceil(2.12) = 3 lines. Empty text still takes
        // one line, and widths below 1 count as 1, which avoids dividing by zero.
        const double lines = std::max(1.0, std::ceil(TextWidth(text, font) / std::max(width, 1.0)));
        return lines * font.Points * 1.2 * 25.4 / 72;
    }
    void Text(const TPageRect& place, const std::string& text, const TPageFont& font, TColor, TPageTextAlign) override
    {
        Texts.push_back({Pages, place, text, font});
    }
    void Picture(const TPageRect& place, const TBitmap& picture, TPictureKind kind) override
    {
        Pictures.push_back({Pages, place, picture.Width(), picture.Height(), kind});
    }
    void Ellipse(const TPageRect& place, TColor pen, double, TColor fill, double opacity) override
    {
        Ellipses.push_back({Pages, place, pen, fill, opacity});
    }
    void Rectangle(const TPageRect& place, TColor pen, double, TColor fill, double opacity) override
    {
        Rectangles.push_back({Pages, place, pen, fill, opacity});
    }
    void Line(double, double y1, double, double y2, TColor, double) override { LowestLine = std::max({LowestLine, y1, y2}); }

    // The texts drawn, in order; the first one equal to `text`, or null.
    const TText* Find(const std::string& text) const
    {
        // The pointer leads into Texts, so a later Text call may invalidate it.
        for (const TText& t : Texts)
            if (t.Text == text)
                return &t;
        return nullptr;
    }
    int Count(const std::string& text) const
    {
        int n = 0;
        for (const TText& t : Texts)
            n += t.Text == text ? 1 : 0;
        return n;
    }

    int Pages = 1;
    std::vector<TText> Texts;
    std::vector<TDrawnPicture> Pictures;
    std::vector<TFigure> Ellipses;
    std::vector<TFigure> Rectangles;
    // The largest y of any line on any page.
    double LowestLine = 0;

private:
    double FWidth, FHeight, FResolution;
};
