/*
 * Presents a bitmap's pixel memory as a QImage with rows of width * 4 bytes; an empty bitmap gives
 * a null image.
 */
#include "platform/qt/BitmapImage.h"

#include "platform/graphics/Bitmap.h"

QImage WrapBitmap(const TBitmap& bitmap)
{
    if (bitmap.Width() <= 0 || bitmap.Height() <= 0)
        return QImage();
    // Given a const pointer, QImage copies the pixels before any write, so the bitmap stays
    // unchanged.
    return QImage(reinterpret_cast<const uchar*>(bitmap.Bits()), bitmap.Width(), bitmap.Height(),
                  bitmap.Width() * 4, QImage::Format_RGB32);
}

QImage WrapBitmap(TBitmap& bitmap)
{
    if (bitmap.Width() <= 0 || bitmap.Height() <= 0)
        return QImage();
    return QImage(reinterpret_cast<uchar*>(bitmap.Bits()), bitmap.Width(), bitmap.Height(), bitmap.Width() * 4,
                  QImage::Format_RGB32);
}
