#include "controls/jumpers/JumperBase.h"

#include "controls/jumpers/RadioPanel.h"
#include "platform/graphics/Canvas.h"

TJumperBase::TJumperBase(TComponent* owner)
    : TGraphicControl(owner),
      FFrameBitmap(std::make_unique<TBitmap>()),
      FOutputBitmap(std::make_unique<TBitmap>()),
      FBaseColor(clGray),
      FPinColor(clYellow),
      FJumperColor(clMaroon)
{
    SetReplicatable(true);
}

TJumperBase::~TJumperBase() = default;

void TJumperBase::SetBaseColor(TColor c)
{
    if (c == FBaseColor)
        return;
    FBaseColor = c;
    Invalidate();
}

void TJumperBase::SetPinColor(TColor c)
{
    if (c == FPinColor)
        return;
    FPinColor = c;
    Invalidate();
}

void TJumperBase::SetJumperColor(TColor c)
{
    if (c == FJumperColor)
        return;
    FJumperColor = c;
    Invalidate();
}

void TJumperBase::SetBorderStyle(TBorderStyle s)
{
    if (s == FBorderStyle)
        return;
    FBorderStyle = s;
    Invalidate();
}

void TJumperBase::SetOrientation(TOrientationType o)
{
    if (o == FOrientation)
        return;
    if (IsVerticalAxis(o) != IsVerticalAxis(FOrientation))
        FSwapPending = true;
    FOrientation = o;
    Invalidate();
}

TColor TJumperBase::BackgroundColor() const
{
    return IsExactly<TRadioPanel>(Parent()) ? Parent()->Color() : clBtnFace;
}

// A stored layout gives the size already in the final orientation, so an axis change before the
// first paint keeps it; after that, the paint following an axis change turns the control over. That
// paint still shows the picture made for the size before the turn; the turn's own repaint request
// brings the picture at the new size.
void TJumperBase::Prepare()
{
    FPictureWidth = Width();
    FPictureHeight = Height();
    if (FSwapPending) {
        FSwapPending = false;
        if (FPainted) {
            const int oldWidth = Width();
            const int oldHeight = Height();
            SetWidth(oldHeight);
            SetHeight(oldWidth);
        }
    }
    FPainted = true;
}

void TJumperBase::Paint()
{
    const bool vertical = IsVerticalAxis(FOrientation);
    const int wf = vertical ? FPictureHeight : FPictureWidth;
    const int hf = vertical ? FPictureWidth : FPictureHeight;
    FFrameBitmap->SetSize(std::max(0, wf), std::max(0, hf));
    TCanvas& frame = FFrameBitmap->Canvas();
    frame.Pen().Style = psSolid;
    frame.Pen().Width = 1;
    const TColor background = BackgroundColor();
    frame.Pen().Color = background;
    frame.Brush().Style = bsSolid;
    frame.Brush().Color = background;
    frame.Rectangle(0, 0, wf, hf);
    DrawFigures(frame, wf, hf);
    TurnFrame(*FFrameBitmap, *FOutputBitmap, FOrientation);
    const int w = std::min(Width(), FOutputBitmap->Width());
    const int h = std::min(Height(), FOutputBitmap->Height());
    Canvas()->CopyRect(Rect(0, 0, w, h), FOutputBitmap->Canvas(), Rect(0, 0, w, h));
    PaintFocusRing();
}
