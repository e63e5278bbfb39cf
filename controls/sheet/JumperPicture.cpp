#include "controls/sheet/JumperPicture.h"

#include "controls/jumpers/JumperBase.h"
#include "platform/graphics/Canvas.h"

// The jumper is one of a window never shown, so it is drawn at the device's size by being made that
// size for the drawing; its figures are functions of the frame.
TBitmap JumperPicture(TJumperBase& jumper, double scale)
{
    const int width = jumper.Width();
    const int height = jumper.Height();
    const int deviceWidth = std::max(1, RoundHalfEven(scale * width));
    const int deviceHeight = std::max(1, RoundHalfEven(scale * height));
    TBitmap picture;
    picture.SetSize(deviceWidth, deviceHeight);
    jumper.SetBounds(jumper.Left(), jumper.Top(), deviceWidth, deviceHeight);
    jumper.Prepare();
    // Prepare may have turned a jumper whose orientation changed axis since its last paint.
    picture.SetSize(jumper.Width(), jumper.Height());
    jumper.SetPaintCanvas(&picture.Canvas());
    jumper.Paint();
    jumper.SetPaintCanvas(nullptr);
    jumper.SetBounds(jumper.Left(), jumper.Top(), width, height);
    return picture;
}
