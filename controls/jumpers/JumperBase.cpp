#include "controls/jumpers/JumperBase.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/DeviceScale.h"
#include "platform/controls/WinControl.h"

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
    const auto* group = dynamic_cast<const TJumperGroup*>(Parent());
    return group != nullptr ? group->JumperBackground() : clBtnFace;
}

void TJumperBase::Click()
{
    Toggle();
    if (auto* group = dynamic_cast<TJumperGroup*>(Parent()))
        group->JumperClicked(*this);
    TGraphicControl::Click();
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

// The figures are functions of the frame: at device scale k they are the rules applied to a frame of
// round(k * Wf) x round(k * Hf) device pixels, never a 1x picture enlarged.
void TJumperBase::RenderPicture(TBitmap& frame, TBitmap& output, int width, int height, double scale) const
{
    const bool vertical = IsVerticalAxis(FOrientation);
    const int wf = ToDevice(std::max(0, vertical ? height : width), scale);
    const int hf = ToDevice(std::max(0, vertical ? width : height), scale);
    frame.SetSize(wf, hf);
    TCanvas& canvas = frame.Canvas();
    canvas.Pen().Style = psSolid;
    canvas.Pen().Width = 1;
    const TColor background = BackgroundColor();
    canvas.Pen().Color = background;
    canvas.Brush().Style = bsSolid;
    canvas.Brush().Color = background;
    canvas.Rectangle(0, 0, wf, hf);
    DrawFigures(canvas, wf, hf);
    TurnFrame(frame, output, FOrientation);
}

void TJumperBase::DrawPicture(TBitmap& picture, double scale) const
{
    TBitmap frame;
    RenderPicture(frame, picture, Width(), Height(), scale);
}

void TJumperBase::Paint()
{
    TCanvas& canvas = *Canvas();
    RenderPicture(*FFrameBitmap, *FOutputBitmap, FPictureWidth, FPictureHeight, canvas.DeviceScale());
    canvas.DrawDevicePicture({0, 0}, *FOutputBitmap);
    PaintFocusRing();
}
