/*
 * Draws pages through a QPainter, taking places and pen widths in millimetres and font sizes in
 * points. The constructor works out one scale from the device's resolution; drawing multiplies by
 * it and the text measures divide by it. Painter settings last from one call to the next, so each
 * drawing method sets the pen and brush it needs first. Measuring and drawing share Font and
 * Flags, so a height measured by TextHeight wraps as Text will.
 */
#include "platform/qt/PageCanvas.h"

#include <QFontMetricsF>

#include "platform/graphics/Bitmap.h"
#include "platform/qt/BitmapImage.h"

namespace {

QColor ToQColor(TColor color, double opacity = 1.0)
{
    // Red is in the low byte and blue in the third: an rgb of 0xFF8000 gives red 0, green 128,
    // blue 255.
    const TColor rgb = ColorToRGB(color);
    QColor c(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
    c.setAlphaF(static_cast<float>(opacity));
    return c;
}

int Flags(TPageTextAlign align)
{
    const int horizontal = align == TPageTextAlign::Centre  ? Qt::AlignHCenter
                           : align == TPageTextAlign::Right ? Qt::AlignRight
                                                            : Qt::AlignLeft;
    return horizontal | Qt::AlignTop | Qt::TextWordWrap;
}

} // namespace

TQtPageCanvas::TQtPageCanvas(QPainter& painter, QPagedPaintDevice& device, const QString& cjkFamily)
    : FPainter(painter), FDevice(device), FCjkFamily(cjkFamily)
{
    // The full sheet with its margins, to match an origin at the paper's corner.
    const QSizeF paper = device.pageLayout().fullRect(QPageLayout::Millimeter).size();
    FPageWidth = paper.width();
    FPageHeight = paper.height();
    FResolution = device.logicalDpiX();
    // There are 25.4 mm to the inch: at 1200 dpi the scale is about 47.24, so 10 mm become about
    // 472 pixels. The horizontal resolution serves both axes.
    FScale = FResolution / 25.4;
    FPainter.setRenderHint(QPainter::Antialiasing, true);
    FPainter.setRenderHint(QPainter::TextAntialiasing, true);
}

void TQtPageCanvas::NewPage()
{
    FDevice.newPage();
}

QRectF TQtPageCanvas::Device(const TPageRect& place) const
{
    return QRectF(place.Left * FScale, place.Top * FScale, place.Width * FScale, place.Height * FScale);
}

QFont TQtPageCanvas::Font(const TPageFont& font) const
{
    // The face the layouts' sans-serif fonts map to, at its size on the paper.
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    // Han characters in the translation's own shapes; Latin text stays in the face above.
    if (!FCjkFamily.isEmpty())
        f.setFamilies({QStringLiteral("Liberation Sans"), FCjkFamily});
    // Points are turned into pixels by the device's own resolution, so FScale must not be applied
    // here.
    f.setPointSizeF(font.Points);
    f.setBold(font.Bold);
    return f;
}

double TQtPageCanvas::TextHeight(const std::string& text, double width, const TPageFont& font)
{
    // The metrics are tied to the paged device; without it they would be those of the screen's
    // resolution, and dividing by FScale would give wrong millimetres.
    const QFontMetricsF metrics(Font(font), &FDevice);
    // Only the width limits the text, which wraps at it; the huge height just leaves room for any
    // number of lines.
    const QRectF area(0, 0, width * FScale, 1e6);
    return metrics.boundingRect(area, Flags(TPageTextAlign::Left), QString::fromStdString(text)).height() / FScale;
}

double TQtPageCanvas::TextWidth(const std::string& text, const TPageFont& font)
{
    const QFontMetricsF metrics(Font(font), &FDevice);
    // The advance of the text on a single line, with no wrapping.
    return metrics.horizontalAdvance(QString::fromStdString(text)) / FScale;
}

void TQtPageCanvas::Text(const TPageRect& place, const std::string& text, const TPageFont& font, TColor color,
                         TPageTextAlign align)
{
    FPainter.setFont(Font(font));
    FPainter.setBrush(Qt::NoBrush);
    FPainter.setPen(ToQColor(color));
    FPainter.drawText(Device(place), Flags(align), QString::fromStdString(text));
}

void TQtPageCanvas::Picture(const TPageRect& place, const TBitmap& picture, TPictureKind kind)
{
    // An empty picture is left out before any painter setting changes.
    if (picture.Width() <= 0 || picture.Height() <= 0)
        return;
    const bool drawing = kind == TPictureKind::Drawing;
    // A drawing keeps its hard pixel edges and is stored without loss; other pictures are
    // smoothed. Both hints are set every time, or a photo after a drawing would inherit the
    // drawing's.
    FPainter.setRenderHint(QPainter::SmoothPixmapTransform, !drawing);
    FPainter.setRenderHint(QPainter::LosslessImageRendering, drawing);
    // The PDF engine lays the brush's opacity over a picture too; a picture is always opaque.
    FPainter.setPen(Qt::NoPen);
    FPainter.setBrush(Qt::NoBrush);
    // A copy: a print preview keeps the pictures it is given and draws them after the sheet is gone.
    FPainter.drawImage(Device(place), WrapBitmap(picture).copy());
}

void TQtPageCanvas::SetPenAndBrush(TColor pen, double penWidth, TColor fill, double fillOpacity)
{
    // Width 0 means no outline here. It needs Qt::NoPen, because a QPen of width 0 still draws a
    // line one pixel wide.
    if (penWidth > 0)
        FPainter.setPen(QPen(ToQColor(pen), penWidth * FScale));
    else
        FPainter.setPen(Qt::NoPen);
    if (fillOpacity > 0)
        FPainter.setBrush(ToQColor(fill, fillOpacity));
    else
        FPainter.setBrush(Qt::NoBrush);
}

void TQtPageCanvas::Ellipse(const TPageRect& place, TColor pen, double penWidth, TColor fill, double fillOpacity)
{
    SetPenAndBrush(pen, penWidth, fill, fillOpacity);
    FPainter.drawEllipse(Device(place));
}

void TQtPageCanvas::Rectangle(const TPageRect& place, TColor pen, double penWidth, TColor fill, double fillOpacity)
{
    SetPenAndBrush(pen, penWidth, fill, fillOpacity);
    FPainter.drawRect(Device(place));
}

void TQtPageCanvas::Line(double x1, double y1, double x2, double y2, TColor pen, double penWidth)
{
    FPainter.setBrush(Qt::NoBrush);
    // Unlike the outline of a shape, a line of width 0 is still drawn, as Qt's thinnest line; a
    // negative width is raised to 0.
    FPainter.setPen(QPen(ToQColor(pen), std::max(penWidth, 0.0) * FScale));
    FPainter.drawLine(QPointF(x1 * FScale, y1 * FScale), QPointF(x2 * FScale, y2 * FScale));
}
