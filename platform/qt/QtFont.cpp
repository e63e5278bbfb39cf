#include "platform/qt/QtFont.h"

#include "platform/graphics/Font.h"
#include "platform/qt/FontMapping.h"

QFont ToQFont(const TFont& font)
{
    QFont f(ScreenFamily(QString::fromStdString(font.Name)));
    const int height = font.Height;
    // A negative height is the character height; a positive one the cell height with leading.
    f.setPixelSize(std::max(1, height < 0 ? -height : height * 4 / 5));
    f.setBold(font.Style.Contains(fsBold));
    f.setItalic(font.Style.Contains(fsItalic));
    f.setUnderline(font.Style.Contains(fsUnderline));
    f.setStrikeOut(font.Style.Contains(fsStrikeOut));
    return f;
}
