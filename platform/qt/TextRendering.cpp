/*
 * Measures text and paints it into a bitmap with Qt's font engine. Measuring and painting both
 * take their font from ToQFont, so a measured width matches the painted one. Painting goes
 * straight onto the QImage that WrapBitmap gives for the target, and nothing is copied back
 * afterwards.
 */
#include "platform/qt/Realisations.h"

#include <QFontMetrics>
#include <cmath>
#include <QPainter>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Font.h"
#include "platform/qt/BitmapImage.h"
#include "platform/qt/QtFont.h"

namespace {

QColor ToQColor(TColor c)
{
    const TColor rgb = ColorToRGB(c);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

QString ToQString(std::string_view text)
{
    // The size is passed because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

int TQtTextRenderer::MeasureTextWidth(const TFont& font, std::string_view text)
{
    return QFontMetrics(ToQFont(font)).horizontalAdvance(ToQString(text));
}

int TQtTextRenderer::MeasureTextHeight(const TFont& font)
{
    // As the classic desktop measures a line: ascent and descent each rounded up.
    const QFontMetricsF metrics(ToQFont(font));
    // An ascent of 11.2 and a descent of 2.6 give 12 + 3 = 15, where rounding their sum of 13.8 up
    // would give 14.
    return static_cast<int>(std::ceil(metrics.ascent()) + std::ceil(metrics.descent()));
}

void TQtTextRenderer::RenderText(TBitmap& target, const TRect& clip, int x, int y, const TFont& font,
                                 std::string_view text, const TColor* background, double deviceScale)
{
    if (text.empty() || clip.IsEmpty())
        return;
    QImage image = WrapBitmap(target);
    if (image.isNull())
        return;
    const QFont qfont = ToQFont(font);
    const QFontMetrics metrics(qfont);
    const QString string = ToQString(text);
    if (deviceScale == 1.0) {
        QPainter painter(&image);
        painter.setClipRect(QRect(clip.Left, clip.Top, clip.Width(), clip.Height()));
        painter.setFont(qfont);
        if (background != nullptr)
            painter.fillRect(QRect(x, y, metrics.horizontalAdvance(string), metrics.height()), ToQColor(*background));
        painter.setPen(ToQColor(font.Color));
        // drawText takes the baseline, while y is the top of the line, so the ascent is added.
        painter.drawText(QPoint(x, y + metrics.ascent()), string);
        return;
    }
    // The painter works in logical pixels on an image that holds deviceScale device pixels to each,
    // so the toolkit lays the glyphs out as at 1x and rasterises them at the device resolution.
    image.setDevicePixelRatio(deviceScale);
    // Opened only after the ratio is set, since the painter takes its scale from the image.
    QPainter painter(&image);
    painter.setClipRect(QRectF(clip.Left / deviceScale, clip.Top / deviceScale, clip.Width() / deviceScale,
                               clip.Height() / deviceScale));
    // Position and clip come in device pixels. At a scale of 2, x = 31 becomes 15.5 logical and
    // lands on device pixel 31 again.
    painter.translate(x / deviceScale, y / deviceScale);
    painter.setFont(qfont);
    if (background != nullptr)
        painter.fillRect(QRect(0, 0, metrics.horizontalAdvance(string), metrics.height()), ToQColor(*background));
    painter.setPen(ToQColor(font.Color));
    painter.drawText(QPointF(0, metrics.ascent()), string);
}
