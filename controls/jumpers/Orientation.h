#pragma once

#include <cstdint>

#include "platform/graphics/Bitmap.h"

enum TOrientationType : uint8_t { otUp, otDown, otLeft, otRight };
enum TJumperState : uint8_t { jsOpen, jsLeft, jsRight };

inline bool IsVerticalAxis(TOrientationType o)
{
    return o == otLeft || o == otRight;
}

// Turns the landscape frame into the output picture for the orientation.
void TurnFrame(const TBitmap& frame, TBitmap& output, TOrientationType orientation);
