#pragma once

#include <QPagedPaintDevice>
#include <QPainter>

#include "platform/graphics/PageCanvas.h"

// The page canvas on a printer or PDF writer: millimetres on the paper become the device's pixels,
// text stays text and figures stay figures.
class TQtPageCanvas : public IPageCanvas {
public:
    // The painter is active on a paged device whose page has no margins (the paper's corner is 0, 0).
    // Han characters and kana are drawn in `cjkFamily` where it is given (TCjkSheetFont).
    TQtPageCanvas(QPainter& painter, QPagedPaintDevice& device, const QString& cjkFamily);

    double PageWidth() const override { return FPageWidth; }
    double PageHeight() const override { return FPageHeight; }
    double Resolution() const override { return FResolution; }
    void NewPage() override;
    double TextHeight(const std::string& text, double width, const TPageFont& font) override;
    double TextWidth(const std::string& text, const TPageFont& font) override;
    void Text(const TPageRect& place, const std::string& text, const TPageFont& font, TColor color,
              TPageTextAlign align) override;
    void Picture(const TPageRect& place, const TBitmap& picture, TPictureKind kind) override;
    void Ellipse(const TPageRect& place, TColor pen, double penWidth, TColor fill, double fillOpacity) override;
    void Rectangle(const TPageRect& place, TColor pen, double penWidth, TColor fill, double fillOpacity) override;
    void Line(double x1, double y1, double x2, double y2, TColor pen, double penWidth) override;

private:
    QRectF Device(const TPageRect& place) const;
    QFont Font(const TPageFont& font) const;
    void SetPenAndBrush(TColor pen, double penWidth, TColor fill, double fillOpacity);

    QPainter& FPainter;
    QPagedPaintDevice& FDevice;
    QString FCjkFamily;
    double FPageWidth;
    double FPageHeight;
    double FResolution;
    double FScale; // device pixels per millimetre
};
