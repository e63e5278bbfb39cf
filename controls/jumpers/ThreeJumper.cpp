/*
 * Draws a three-pin jumper and moves its shunt from state to state. Clicks, stored numbers and the
 * AllowOpen rule pass through SetJumperState, which repaints and announces a real change.
 */
#include "controls/jumpers/ThreeJumper.h"

#include "platform/graphics/Canvas.h"

TThreeJumper::TThreeJumper(TComponent* owner) : TJumperBase(owner)
{
    SetWidth(43);
    SetHeight(18);
}

void TThreeJumper::SetJumperState(TJumperState state)
{
    if (state == FJumperState || (state == jsOpen && !FAllowOpen))
        return;
    FJumperState = state;
    Invalidate();
    StateChanged();
}

void TThreeJumper::SetAllowOpen(bool v)
{
    if (v == FAllowOpen)
        return;
    FAllowOpen = v;
    // FAllowOpen is already false here, so the shunt must go somewhere: an open jumper moves to
    // the left pair.
    if (!v && FJumperState == jsOpen)
        SetJumperState(jsLeft);
    Invalidate();
}

void TThreeJumper::DrawFigures(TCanvas& frame, int wf, int hf) const
{
    const int a = RoundHalfEven((wf - 2) / 4.5);
    const int cx = a + 1;
    const int r = std::min(a / 3, RoundHalfEven((hf - 2) / 4.0));
    const int cy = hf / 2;
    const int mx = wf / 2;
    // Half the gap between two pins, plus one, is how far the shunt reaches past the middle pin.
    // At 43 x 18: a = 9, cx = 10, r = 3, mx = 21, h = 6, so a left shunt ends at 27, short of the
    // right pin, which starts at 30.
    const int h = (mx - cx + 2) / 2;

    frame.Pen().Style = psSolid;
    frame.Brush().Style = bsSolid;
    frame.Pen().Color = FBorderStyle == bsSingle ? clBlack : FBaseColor;
    frame.Brush().Color = FBaseColor;
    frame.RoundRect(1, 1, wf - 1, hf - 1, hf / 2, hf / 2);

    frame.Pen().Color = clBlack;
    frame.Brush().Color = FJumperColor;
    if (FJumperState == jsLeft)
        frame.Rectangle(0, 0, mx + h, hf);
    else if (FJumperState == jsRight)
        frame.Rectangle(mx - h, 0, wf, hf);

    frame.Pen().Style = psClear;
    frame.Brush().Color = FPinColor;
    // Drawn last, so that the pins stay visible on top of the shunt.
    for (int c : {cx, mx, wf - cx})
        frame.Ellipse(c - r, cy - r, c + r, cy + r);
}

void TThreeJumper::Toggle()
{
    switch (FJumperState) {
    case jsOpen:
        SetJumperState(jsLeft);
        break;
    case jsLeft:
        SetJumperState(jsRight);
        break;
    case jsRight:
        SetJumperState(FAllowOpen ? jsOpen : jsLeft);
        break;
    }
}
