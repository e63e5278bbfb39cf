#pragma once

#include <memory>

class TGraphic;

// Starts decoding the card photograph at 2x on a second thread, so that a window on a screen above
// 1x has it by its first paint. Call it from the main thread (it reads the resource there).
void PrepareDoublePhotograph();
// The photograph at 2x: the one prepared, once, or else decoded now. Throws when it cannot be read.
std::unique_ptr<TGraphic> DoublePhotograph();
