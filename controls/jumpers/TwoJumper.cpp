/*
 * Draws a two-pin jumper, open or closed, and repaints and announces it when its state changes.
 */
#include "controls/jumpers/TwoJumper.h"

#include "platform/graphics/Canvas.h"

TTwoJumper::TTwoJumper(TComponent* owner) : TJumperBase(owner)
{
    SetWidth(34);
    SetHeight(18);
}

void TTwoJumper::SetClosed(bool v)
{
    // TRadioPanel::SelectJumper calls this for jumpers that already have the right state;
    // returning here keeps them from being repainted and announced.
    if (v == FClosed)
        return;
    FClosed = v;
    Invalidate();
    StateChanged();
}

void TTwoJumper::DrawFigures(TCanvas& frame, int wf, int hf) const
{
    frame.Pen().Style = psSolid;
    frame.Brush().Style = bsSolid;
    if (FClosed) {
        frame.Pen().Color = FBorderStyle == bsSingle ? clBlack : FJumperColor;
        frame.Brush().Color = FJumperColor;
        frame.Rectangle(0, 0, wf, hf);
    } else {
        frame.Pen().Color = FBorderStyle == bsSingle ? clBlack : FBaseColor;
        frame.Brush().Color = FBaseColor;
        frame.RoundRect(1, 1, wf - 1, hf - 1, hf / 2, hf / 2);
    }
    const int a = RoundHalfEven(wf / 3.5);
    const int cx = a + 1;
    const int cy = hf / 2;
    // At 34 x 18, a = 10 and r = min(3, 4) = 3, as 4.5 rounds to the even 4; the pins are centred
    // at 11 and 23.
    const int r = std::min(a / 3, RoundHalfEven(hf / 4.0));
    frame.Pen().Style = psClear;
    frame.Brush().Color = FPinColor;
    frame.Ellipse(cx - r, cy - r, cx + r, cy + r);
    frame.Ellipse(wf - cx - r, cy - r, wf - cx + r, cy + r);
}
