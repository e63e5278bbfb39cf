#pragma once

#include <string>

#include "controls/sheet/BenchSheet.h"

class IPageCanvas;

// What the foot of every page says.
struct TSheetFooter {
    std::string Program; // the program's name as people know it
    std::string Version;
    std::string Date;
};

// The size on paper of one of the layout's pixels in a jumper drawing.
constexpr double kJumperMillimetres = 0.5;
// Device pixels per layout pixel for the jumper drawings on a device of this many pixels per inch.
inline double JumperScale(double resolution) { return kJumperMillimetres * resolution / 25.4; }

// Lays the sheet out on pages: the photograph with its circles and their legend first, then each
// setting with a table of its options to tick.
void PaintBenchSheet(IPageCanvas& canvas, const TBenchSheet& sheet, const TSheetFooter& footer);
