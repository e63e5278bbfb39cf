/*
 * Copies a landscape drawing pixel by pixel into a picture turned for its orientation; the two
 * vertical orientations swap width and height.
 */
#include "controls/jumpers/Orientation.h"

void TurnFrame(const TBitmap& frame, TBitmap& output, TOrientationType orientation)
{
    const int wf = frame.Width();
    const int hf = frame.Height();
    if (orientation == otUp || orientation == otDown)
        output.SetSize(wf, hf);
    else
        output.SetSize(hf, wf);
    for (int y = 0; y < hf; ++y) {
        const uint32_t* row = frame.ScanLine(y);
        for (int x = 0; x < wf; ++x) {
            switch (orientation) {
            case otUp:
                output.ScanLine(y)[x] = row[x];
                break;
            case otDown:
                output.ScanLine(hf - 1 - y)[wf - 1 - x] = row[x];
                break;
            case otLeft:
                // The frame's left end lands at the bottom here and at the top for otRight: in a
                // 43 x 18 frame, pixel (0, 0) goes to row 42, column 0, or to row 0, column 17.
                output.ScanLine(wf - 1 - x)[y] = row[x];
                break;
            case otRight:
                output.ScanLine(x)[hf - 1 - y] = row[x];
                break;
            }
        }
    }
}
