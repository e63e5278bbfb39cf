#pragma once

#include <string>

#include "platform/graphics/Color.h"

class TBitmap;

// A place on a printed page, in millimetres from the page's top-left corner.
struct TPageRect {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;

    double Right() const { return Left + Width; }
    double Bottom() const { return Top + Height; }
};

enum class TPageTextAlign { Left, Centre, Right };

// A photograph may be stored compressed with loss and smoothed when scaled; a drawing made pixel by
// pixel is kept exact.
enum class TPictureKind { Photograph, Drawing };

// Text on paper: the desktop's sans-serif face at a size in points.
struct TPageFont {
    double Points = 10;
    bool Bold = false;
};

// The surface of a printed document (a printer or a PDF file): real text and vector figures in
// millimetres, pictures placed at a size on the page. The toolkit realises it (platform/qt); what goes
// on the pages is the model's.
class IPageCanvas {
public:
    virtual ~IPageCanvas() = default;

    // The paper, whole, in millimetres.
    virtual double PageWidth() const = 0;
    virtual double PageHeight() const = 0;
    // Device pixels per inch: what a drawing made pixel by pixel is made at.
    virtual double Resolution() const = 0;
    // Ends the page and starts the next one.
    virtual void NewPage() = 0;

    // The height the text takes when wrapped at words to the width.
    virtual double TextHeight(const std::string& text, double width, const TPageFont& font) = 0;
    // The width of the text on one line.
    virtual double TextWidth(const std::string& text, const TPageFont& font) = 0;
    // Text wrapped at words inside the rectangle, as text (searchable), not as a picture.
    virtual void Text(const TPageRect& place, const std::string& text, const TPageFont& font, TColor color,
                      TPageTextAlign align = TPageTextAlign::Left) = 0;
    // A picture scaled to the rectangle.
    virtual void Picture(const TPageRect& place, const TBitmap& picture, TPictureKind kind) = 0;
    // Figures. A pen width of 0 draws no outline; a fill opacity of 0 fills nothing.
    virtual void Ellipse(const TPageRect& place, TColor pen, double penWidth, TColor fill, double fillOpacity) = 0;
    virtual void Rectangle(const TPageRect& place, TColor pen, double penWidth, TColor fill, double fillOpacity) = 0;
    virtual void Line(double x1, double y1, double x2, double y2, TColor pen, double penWidth) = 0;
};
