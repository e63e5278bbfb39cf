#pragma once

#include <QImage>

class TBitmap;

// A QImage sharing the bitmap's pixels (no copy); valid while the bitmap keeps its size.
QImage WrapBitmap(const TBitmap& bitmap);
QImage WrapBitmap(TBitmap& bitmap);
