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
    return static_cast<int>(std::ceil(metrics.ascent()) + std::ceil(metrics.descent()));
}

void TQtTextRenderer::RenderText(TBitmap& target, const TRect& clip, int x, int y, const TFont& font,
                                 std::string_view text, const TColor* background)
{
    if (text.empty() || clip.IsEmpty())
        return;
    QImage image = WrapBitmap(target);
    if (image.isNull())
        return;
    QPainter painter(&image);
    painter.setClipRect(QRect(clip.Left, clip.Top, clip.Width(), clip.Height()));
    const QFont qfont = ToQFont(font);
    painter.setFont(qfont);
    const QFontMetrics metrics(qfont);
    const QString string = ToQString(text);
    if (background != nullptr)
        painter.fillRect(QRect(x, y, metrics.horizontalAdvance(string), metrics.height()), ToQColor(*background));
    painter.setPen(ToQColor(font.Color));
    painter.drawText(QPoint(x, y + metrics.ascent()), string);
}
