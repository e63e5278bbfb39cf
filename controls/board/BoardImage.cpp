/*
 * Shows a picture on a panel, fits the panel to it and keeps the panel centred on its parent. A
 * change to the picture or to one of its display flags ends in HandlePictureChange, which works
 * out ratio, size and opacity afresh. The first Prepare records the layout position and only then
 * centres; size notifications centre again only once that record exists. Loading lets the child
 * circles add their menu entries, and the keyboard order is later sorted by the ranks of those
 * entries.
 */
#include "controls/board/BoardImage.h"

#include <algorithm>
#include <tuple>

#include "controls/board/BoardCircle.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Graphic.h"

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
    // The handler captures this panel, so it is cleared first: letting go of the picture must not
    // call back into a panel being destroyed.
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

bool TBoardImage::CanAutoSize(int& newWidth, int& newHeight)
{
    const int pw = FPicture->Width();
    const int ph = FPicture->Height();
    // An empty picture while designing leaves both sizes as they came in, so the panel does not
    // shrink to nothing.
    if (IsDesigning() && (pw <= 0 || ph <= 0))
        return true;
    // Only the directions that the alignment leaves free follow the picture: a panel aligned to
    // the top takes the picture's height and keeps its given width.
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
        // Height over width: a picture of 200 by 100 gives 0.5, from which Prepare makes a panel
        // 300 wide 150 high. An empty picture keeps the last ratio, which also avoids dividing by
        // zero.
        FAspectRatio = static_cast<double>(ph) / static_cast<double>(pw);
        if (AutoSize())
            SetBounds(Left(), Top(), pw, ph);
    }
    if (TGraphic* g = FPicture->Graphic()) {
        if (!g->IsMetafileOrIcon())
            g->SetTransparent(FTransparent);
        // Opaque only if the picture covers the whole panel. An unstretched graphic of 100 by 100
        // on a panel of 105 by 105 leaves an edge where the parent must still be drawn.
        SetOpaque(!g->Transparent() && (FStretch || (g->Width() >= Width() && g->Height() >= Height())));
    } else {
        SetOpaque(false);
    }
    // A change reported while Paint is drawing must not ask for another paint, or painting could
    // keep itself going.
    if (!FPainting)
        Invalidate();
}

// Before the first paint: where the layout put the panel, kept for the popups, and then its place on
// the parent.
void TBoardImage::Prepare()
{
    if (!FDesignPosSaved) {
        FDesignLeft = Left();
        FDesignTop = Top();
        FDesignPosSaved = true;
        CentreOnParent();
    }
    if (IsDesigning() && FScale)
        SetHeight(RoundHalfEven(Width() * FAspectRatio));
    FPicture->PrepareFor(DeviceScale());
}

// Centred by the parent's outer size, halves truncated toward zero.
void TBoardImage::CentreOnParent()
{
    TWinControl* parent = Parent();
    if (!FCenterOnForm || IsDesigning() || parent == nullptr)
        return;
    // Noted before SetBounds, so that BoundsChanged finds the sizes equal and does not centre
    // again from within this call.
    FCentredWidth = Width();
    FCentredHeight = Height();
    SetBounds((parent->Width() - Width()) / 2, (parent->Height() - Height()) / 2, Width(), Height());
}

void TBoardImage::ParentSizeChanged()
{
    TCustomPanel::ParentSizeChanged();
    // Centring before the first Prepare would overwrite the layout position that is still to be
    // recorded.
    if (FDesignPosSaved)
        CentreOnParent();
}

void TBoardImage::BoundsChanged()
{
    TCustomPanel::BoundsChanged();
    // A new picture sizes the panel: it takes its place on the parent again.
    if (FDesignPosSaved && (Width() != FCentredWidth || Height() != FCentredHeight))
        CentreOnParent();
}

void TBoardImage::Loaded()
{
    TCustomPanel::Loaded();
    AddMenuEntries();
}

void TBoardImage::AddMenuEntries()
{
    // Runs over a copy of the child list, so a change to the list during the calls cannot upset
    // the loop.
    for (TControl* c : std::vector<TControl*>(ControlList()))
        if (auto* circle = dynamic_cast<IBoardCircle*>(c))
            circle->AddMenuEntries(FMenu);
}

void TBoardImage::Notification(TComponent* component)
{
    TCustomPanel::Notification(component);
    // The notice may name a component that is no menu entry; erasing an absent key does nothing.
    FMenuEntries.Remove(component);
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
    // The former value is put back, not plain false, so a nested paint does not clear the flag for
    // the outer one. It is restored on an exception too, since a flag left on would stop later
    // picture changes from repainting.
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
    FFirst->Tour(message);
}

namespace {

// Where the layout created the component: its place among its owner's components.
int LayoutIndex(const TComponent* c)
{
    const TComponent* owner = c->Owner();
    if (owner == nullptr)
        return 0;
    for (int i = 0; i < owner->ComponentCount(); ++i)
        if (owner->Components(i) == c)
            return i;
    // A component its owner does not list sorts after those it does.
    return owner->ComponentCount();
}

} // namespace

std::vector<TControl*> TBoardImage::KeyFocusOrder() const
{
    // The child list changes as circles come to the front, so the order is worked out afresh.
    std::vector<TControl*> order = TCustomPanel::KeyFocusOrder();
    // Rank is compared first and layout index second, so circles of equal rank follow their
    // creation order.
    auto key = [](const TControl* c) {
        const auto* circle = dynamic_cast<const IBoardCircle*>(c);
        return std::make_tuple(circle != nullptr ? circle->MenuRank() : kNoMenuRank, LayoutIndex(c));
    };
    std::stable_sort(order.begin(), order.end(), [&](const TControl* a, const TControl* b) { return key(a) < key(b); });
    return order;
}
