#pragma once

#include <string>
#include <vector>

#include "controls/sheet/BenchSheet.h"
#include "platform/graphics/PageCanvas.h"

// Where the first page puts the photograph, the circles' labels and the lines from each label to its
// circle. Worked out from the circles' rectangles alone, for any card: labels in a column on each
// side, in the order of their circles' heights, and each leader routed with elbows round the other
// circles.

struct TPagePoint {
    double X = 0;
    double Y = 0;
};

struct TSheetCallout {
    size_t Circle = 0;   // in the sheet's circles
    TPageRect Ellipse;   // the circle on the page
    std::vector<std::string> Lines; // the label: setting and place, the jumper's name, its note
    TPageRect Label;
    bool Left = true;
    std::vector<TPagePoint> Leader; // from beside the label to the circle's edge
    double Rank = 0;     // its place in its column, top first: its circle's height unless swapped
};

struct TPhotoLayout {
    TPageRect Photo;
    std::vector<TSheetCallout> Callouts;
};

// The photograph as large as the width (less the label columns) and `maxHeight` allow, its top at
// `top`, centred between `left` and `left + width`.
TPhotoLayout LayOutPhoto(IPageCanvas& canvas, const TBenchSheet& sheet, double left, double top, double width,
                         double maxHeight);

// Whether the segment comes nearer than `margin` to the inside of the ellipse inscribed in `box`.
bool SegmentMeetsEllipse(TPagePoint a, TPagePoint b, const TPageRect& box, double margin);

// A label's lines: the setting and place, the jumper's name in bold, what tells it apart.
inline TPageFont CalloutFont(size_t line) { return {8, line == 1}; }
