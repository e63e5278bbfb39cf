#include "controls/board/BoardImage.h"

#include "controls/board/BoardHighlight.h"
#include "platform/graphics/Canvas.h"
#include "platform/forms/Form.h"
#include "platform/graphics/Graphic.h"
#include "platform/forms/Screen.h"

TBoardImage::TBoardImage(TComponent* owner) : TCustomPanel(owner), FPicture(std::make_unique<TPicture>())
{
    FPicture->OnChange = [this] { HandlePictureChange(); };
    SetHeight(105);
    SetWidth(105);
    FAspectRatio = 1.0;
    InitAutoSize(true);
    FScale = true;
    FMenu = nullptr;
    FCenterOnForm = true;
    FDesignPosSaved = false;
    FSetCaptionFromName = false;
}

TBoardImage::~TBoardImage()
{
    FPicture->OnChange = nullptr;
    FPicture.reset();
}

void TBoardImage::SetScale(bool v)
{
    if (v == FScale)
        return;
    FScale = v;
    HandlePictureChange();
}

void TBoardImage::SetCenter(bool v)
{
    if (v == FCenter)
        return;
    FCenter = v;
    HandlePictureChange();
}

void TBoardImage::SetStretch(bool v)
{
    if (v == FStretch)
        return;
    FStretch = v;
    HandlePictureChange();
}

void TBoardImage::SetTransparent(bool v)
{
    if (v == FTransparent)
        return;
    FTransparent = v;
    HandlePictureChange();
}

void TBoardImage::SetPicture(const TPicture* picture)
{
    FPicture->Assign(picture);
}

TRect TBoardImage::DestinationRect() const
{
    const int pw = FPicture->Width();
    const int ph = FPicture->Height();
    if (FStretch)
        return Rect(0, 0, ClientWidth(), ClientHeight());
    if (FCenter)
        return Bounds((Width() - pw) / 2, (Height() - ph) / 2, pw, ph);
    return Rect(0, 0, pw, ph);
}

const TGraphic* TBoardImage::GetPalette() const
{
    const TGraphic* g = FPicture->Graphic();
    return g != nullptr && g->HasPalette() ? g : nullptr;
}

bool TBoardImage::CanAutoSize(int& newWidth, int& newHeight)
{
    const int pw = FPicture->Width();
    const int ph = FPicture->Height();
    if (IsDesigning() && (pw <= 0 || ph <= 0))
        return true;
    if (Align() == alNone || Align() == alLeft || Align() == alRight)
        newWidth = pw;
    if (Align() == alNone || Align() == alTop || Align() == alBottom)
        newHeight = ph;
    return true;
}

void TBoardImage::HandlePictureChange()
{
    const int pw = FPicture->Width();
    const int ph = FPicture->Height();
    if (pw > 0 && ph > 0) {
        try {
            FAspectRatio = static_cast<double>(ph) / static_cast<double>(pw);
        } catch (...) {
            FAspectRatio = 1.0;
        }
        if (AutoSize())
            SetBounds(Left(), Top(), pw, ph);
    }
    if (TGraphic* g = FPicture->Graphic()) {
        if (!g->IsMetafileOrIcon())
            g->SetTransparent(FTransparent);
        SetOpaque(!g->Transparent() && (FStretch || (g->Width() >= Width() && g->Height() >= Height())));
        if (UpdatePalette() && FPainting)
            Repaint();
    } else {
        SetOpaque(false);
    }
    if (!FPainting)
        Invalidate();
}

// Realising a palette only matters on palette-based displays; the graphics here are true colour,
// so this asks the form only when a graphic really carries a modified palette.
bool TBoardImage::UpdatePalette()
{
    TGraphic* g = FPicture->Graphic();
    if (!Visible() || IsLoading() || g == nullptr || !g->PaletteModified())
        return false;
    if (!g->HasPalette()) {
        g->SetPaletteModified(false);
        return false;
    }
    TForm* form = ParentForm();
    if (form == nullptr || !form->Active() || !form->HandleAllocated())
        return false;
    form->Perform(WM_QUERYNEWPALETTE, 0, 0);
    g->SetPaletteModified(false);
    return true;
}

// Before every paint: the first records where the layout put the panel, and each centres it.
void TBoardImage::Prepare()
{
    if (!FDesignPosSaved) {
        FDesignLeft = Left();
        FDesignTop = Top();
        FDesignPosSaved = true;
    }
    TWinControl* parent = Parent();
    if (FCenterOnForm && !IsDesigning() && parent != nullptr)
        SetBounds((parent->Width() - Width()) / 2, (parent->Height() - Height()) / 2, Width(), Height());
    if (IsDesigning() && FScale)
        SetHeight(RoundHalfEven(Width() * FAspectRatio));
    FPicture->PrepareFor(DeviceScale());
}

void TBoardImage::Paint()
{
    TCanvas& canvas = *Canvas();
    if (IsDesigning()) {
        canvas.Pen().Style = psDash;
        canvas.Pen().Color = clBlack;
        canvas.Brush().Style = bsClear;
        canvas.Rectangle(0, 0, Width(), Height());
    }
    const bool wasPainting = FPainting;
    FPainting = true;
    try {
        // Above 1x the picture's double resolution where it has one: the photograph at device resolution.
        if (const TGraphic* g = FPicture->GraphicFor(canvas.DeviceScale()))
            canvas.StretchDraw(DestinationRect(), *g);
    } catch (...) {
        FPainting = wasPainting;
        throw;
    }
    FPainting = wasPainting;
}

void TBoardImage::WndProc(TMessage& message)
{
    if (message.Msg == WM_STARTTOUR) {
        StartTour(message);
        return;
    }
    TCustomPanel::WndProc(message);
}

// The guided tour: as if the user moved onto the First circle, clicked it and moved away.
void TBoardImage::StartTour(TMessage& message)
{
    if (FFirst == nullptr)
        return;
    FFirst->MouseEnterNotification(message);
    FFirst->Click();
    FFirst->MouseLeaveNotification(message);
}
