#pragma once

#include "platform/graphics/Bitmap.h"

class TJumperBase;

// The jumper as its own rules draw it, at `scale` device pixels per layout pixel: the rules applied
// to a frame of round(scale * w) x round(scale * h) device pixels, in its current state.
TBitmap JumperPicture(TJumperBase& jumper, double scale);
