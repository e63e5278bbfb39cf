#pragma once

#include <cstdint>

enum TFormBorderStyle : uint8_t { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
// Controls other than forms use only bsNone and bsSingle.
using TBorderStyle = TFormBorderStyle;
