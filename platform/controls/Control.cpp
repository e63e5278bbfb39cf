/*
 * Holds the state of a control and carries out what follows from a change. A setter given the
 * value it already holds does nothing; otherwise it stores the value first and then runs its
 * hooks, realigning or repaint requests. Moves and resizes go through SetBounds, while anchoring
 * works from a snapshot that UpdateAnchorRules takes and ParentResized reads. Colour and font
 * follow the parent while their flags are set. Messages enter at Perform, pass through WndProc and
 * end in DefaultHandler unless handled on the way.
 */
#include "platform/controls/Control.h"

#include <algorithm>

#include "platform/core/Exceptions.h"
#include "platform/controls/FormFocus.h"
#include "platform/controls/WinControl.h"

TControl::TControl(TComponent* owner) : TComponent(owner)
{
    // Editing the font directly makes it the control's own, so it stops following the parent's.
    // ParentFontChanged mutes this handler while it copies.
    FFont.OnChange = [this] {
        FParentFont = false;
        FontChanged();
    };
}

TControl::~TControl()
{
    NotifyAccessible(TAccessibleChange::Destroyed);
    // What the bridge registered for the control goes with the end it was just told of, before the
    // control leaves its parent.
    FAccessibleRecord.reset();
    if (FParent != nullptr)
        FParent->RemoveControl(this);
}

void TControl::SetParent(TWinControl* parent)
{
    if (parent == FParent)
        return;
    if (parent == this)
        throw EInvalidOperation("A control cannot have itself as its parent");
    if (FParent != nullptr) {
        FParent->Invalidate();
        FParent->RemoveControl(this);
    }
    auto* windowed = dynamic_cast<TWinControl*>(this);
    // The widget goes while FParent still names the old parent. A new one is made below only if
    // the new parent already has its own and the control is visible.
    if (windowed != nullptr)
        windowed->DestroyHandle();
    FParent = parent;
    if (parent != nullptr) {
        // FParent is set by now because the colour and font steps below read it.
        parent->InsertControl(this);
        if (FParentColor)
            ParentColorChanged();
        if (FParentFont)
            ParentFontChanged();
        if (windowed != nullptr && parent->HandleAllocated() && Visible())
            windowed->HandleNeeded();
        // The distances recorded under the old parent mean nothing here, so they are taken afresh
        // before alignment can move the control.
        UpdateAnchorRules();
        if (FAlign != alNone)
            parent->Realign();
        Invalidate();
    }
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    // Zero means no limit. The maximum is applied last and so wins a conflict: with a minimum of
    // 100 and a maximum of 80, a request for 50 becomes 100 and then 80.
    if (FConstraints.MinWidth > 0)
        width = std::max(width, FConstraints.MinWidth);
    if (FConstraints.MinHeight > 0)
        height = std::max(height, FConstraints.MinHeight);
    if (FConstraints.MaxWidth > 0)
        width = std::min(width, FConstraints.MaxWidth);
    if (FConstraints.MaxHeight > 0)
        height = std::min(height, FConstraints.MaxHeight);
    // Compared after clamping, so a request that the constraints turn back into the present bounds
    // has no effect.
    if (left == FLeft && top == FTop && width == FWidth && height == FHeight)
        return;
    // A windowless control is drawn on its parent's surface, so the parent must also repaint the
    // place being left.
    if (FParent != nullptr && !IsWindowed())
        FParent->Invalidate();
    FLeft = left;
    FTop = top;
    FWidth = width;
    FHeight = height;
    // A move made by ParentResized keeps the old snapshot, so a series of parent resizes does not
    // add up rounding errors.
    if (!FAnchoring)
        UpdateAnchorRules();
    BoundsChanged();
    Invalidate();
}

TPoint TControl::ClientToScreen(TPoint p) const
{
    // Adds up offsets to the topmost parent. Point (5, 5) in a control at (10, 20), whose parent
    // stands at (100, 50) with client origin (2, 22), becomes (15, 25) and then (117, 97), given a
    // control origin of (0, 0).
    const TControl* c = this;
    while (c != nullptr) {
        TPoint origin = c->ClientOrigin();
        p.X += c->FLeft + origin.X;
        p.Y += c->FTop + origin.Y;
        c = c->FParent;
    }
    return p;
}

TPoint TControl::ScreenToClient(TPoint p) const
{
    // The mapping is a pure shift, so the screen position of the client's zero point is enough to
    // reverse it.
    TPoint zero = ClientToScreen({0, 0});
    return {p.X - zero.X, p.Y - zero.Y};
}

void TControl::SetVisible(bool v)
{
    if (v == FVisible)
        return;
    FVisible = v;
    VisibleChanged();
}

void TControl::VisibleChanged()
{
    if (FParent != nullptr) {
        if (FAlign != alNone)
            FParent->Realign();
        // The parent is asked directly, because the control's own Invalidate passes nothing on
        // once FVisible is false.
        FParent->Invalidate();
    }
}

bool TControl::Showing() const
{
    for (const TControl* c = this; c != nullptr; c = c->FParent)
        if (!c->FVisible)
            return false;
    return true;
}

void TControl::SetEnabled(bool v)
{
    if (v == FEnabled)
        return;
    FEnabled = v;
    EnabledChanged();
    Invalidate();
}

void TControl::SetAnchors(TAnchors anchors)
{
    if (anchors == FAnchors)
        return;
    FAnchors = anchors;
    // The new anchors count from where the control stands now, not from an earlier snapshot.
    UpdateAnchorRules();
}

void TControl::SetAlign(TAlign align)
{
    if (align == FAlign)
        return;
    FAlign = align;
    if (FParent != nullptr)
        FParent->Realign();
}

void TControl::SetColor(TColor c)
{
    if (c == FColor)
        return;
    FColor = c;
    FParentColor = false;
    ColorChanged();
}

void TControl::ColorChanged()
{
    Invalidate();
}

void TControl::SetParentColor(bool v)
{
    if (v == FParentColor)
        return;
    FParentColor = v;
    if (v)
        ParentColorChanged();
}

void TControl::ParentColorChanged()
{
    if (FParent == nullptr)
        return;
    // Written straight to the field: SetColor would clear FParentColor and end the following.
    FColor = FParent->Color();
    ColorChanged();
}

void TControl::SetParentFont(bool v)
{
    if (v == FParentFont)
        return;
    FParentFont = v;
    if (v)
        ParentFontChanged();
}

void TControl::ParentFontChanged()
{
    if (FParent == nullptr)
        return;
    // With the handler left in place, Assign could clear FParentFont through it. FontChanged is
    // therefore called by hand afterwards.
    auto keep = FFont.OnChange;
    FFont.OnChange = nullptr;
    FFont.Assign(FParent->Font());
    FFont.OnChange = keep;
    FontChanged();
}

void TControl::FontChanged()
{
    if (FAutoSize)
        AdjustSize();
    Invalidate();
}

void TControl::SetText(const std::string& text)
{
    if (text == FText)
        return;
    FText = text;
    TextChanged();
    if (FAutoSize)
        AdjustSize();
    Invalidate();
}

void TControl::SetAutoSize(bool v)
{
    if (v == FAutoSize)
        return;
    FAutoSize = v;
    if (v)
        AdjustSize();
}

// An override receives the current size, changes it and returns true to have AdjustSize apply it;
// false leaves the bounds alone.
bool TControl::CanAutoSize(int&, int&)
{
    return false;
}

void TControl::AdjustSize()
{
    int w = FWidth;
    int h = FHeight;
    if (CanAutoSize(w, h))
        SetBounds(FLeft, FTop, w, h);
}

void TControl::Click()
{
    Raise(OnClick, this);
}

void TControl::DblClick()
{
    Raise(OnDblClick, this);
}

intptr_t TControl::Perform(uint32_t msg, intptr_t wparam, intptr_t lparam)
{
    // The message is handled before Perform returns, without a queue, and the result is zero
    // unless a handler sets it.
    TMessage message{msg, wparam, lparam, 0};
    WndProc(message);
    return message.Result;
}

void TControl::WndProc(TMessage& message)
{
    switch (message.Msg) {
    case CM_MOUSEENTER:
        CMMouseEnter(message);
        break;
    case CM_MOUSELEAVE:
        CMMouseLeave(message);
        break;
    default:
        DefaultHandler(message);
    }
}

void TControl::DefaultHandler(TMessage& message)
{
    message.Result = 0;
}

// The platform passes enter and leave on to the parent, naming the control in LParam, so that a
// form hears about its controls.
void TControl::CMMouseEnter(TMessage& message)
{
    // Zero in LParam means the mouse entered this control itself. For a button on a panel in a
    // form, the button sends its own address to the panel, which hands it on unchanged to the
    // form.
    if (FParent != nullptr && message.LParam == 0)
        FParent->Perform(CM_MOUSEENTER, 0, reinterpret_cast<intptr_t>(this));
    else if (FParent != nullptr)
        FParent->Perform(CM_MOUSEENTER, 0, message.LParam);
}

void TControl::CMMouseLeave(TMessage& message)
{
    if (FParent != nullptr && message.LParam == 0)
        FParent->Perform(CM_MOUSELEAVE, 0, reinterpret_cast<intptr_t>(this));
    else if (FParent != nullptr)
        FParent->Perform(CM_MOUSELEAVE, 0, message.LParam);
}

void TControl::Invalidate()
{
    // Counted even when the request goes no further, as for a hidden control or one without a
    // parent.
    ++FRepaintRequests;
    if (FParent != nullptr && !IsWindowed() && FVisible)
        FParent->Invalidate();
}

void TControl::Repaint()
{
    Invalidate();
    // The cast relies on IsWindowed being true only for TWinControl descendants. A windowless
    // control repaints through its parent's widget.
    TWinControl* surface = IsWindowed() ? static_cast<TWinControl*>(this) : FParent;
    if (surface != nullptr && surface->Handle() != nullptr)
        surface->Handle()->RepaintNow();
}

void TControl::BringToFront()
{
    if (FParent != nullptr)
        FParent->MoveControl(this, FParent->ControlCount() - 1);
    if (auto* w = dynamic_cast<TWinControl*>(this); w != nullptr && w->Handle() != nullptr)
        w->Handle()->BringToFront();
}

void TControl::SendToBack()
{
    if (FParent != nullptr)
        FParent->MoveControl(this, 0);
}

double TControl::DeviceScale() const
{
    return FParent != nullptr ? FParent->DeviceScale() : 1.0;
}

TForm* TControl::ParentForm() const
{
    for (const TControl* c = this; c != nullptr; c = c->FParent)
        if (TForm* form = c->AsForm())
            return form;
    return nullptr;
}

IFormFocus* TControl::ParentFormFocus() const
{
    // The search starts at the control itself, so a form finds its own focus keeping. The
    // const_cast is needed because the walk uses const pointers.
    for (const TControl* c = this; c != nullptr; c = c->FParent)
        if (auto* focus = dynamic_cast<const IFormFocus*>(c))
            return const_cast<IFormFocus*>(focus);
    return nullptr;
}

void TControl::UpdateAnchorRules()
{
    FAnchorOrigin = BoundsRect();
    if (FParent != nullptr) {
        FAnchorParentWidth = FParent->ClientWidth();
        FAnchorParentHeight = FParent->ClientHeight();
    }
}

// Takes the old size from the snapshot rather than the arguments. For a control at left 10, width
// 80, in a parent growing from 200 to 260, dw is 60: both side anchors give width 140, right alone
// gives left 70, and neither moves the centre from 50 to 65, so left is 25.
void TControl::ParentResized(int, int, int newWidth, int newHeight)
{
    // Aligned controls get their place from the parent's Realign instead.
    if (FAlign != alNone || FParent == nullptr)
        return;
    int left = FLeft, top = FTop, width = FWidth, height = FHeight;
    const int dw = newWidth - FAnchorParentWidth;
    const int dh = newHeight - FAnchorParentHeight;
    const bool l = FAnchors & akLeft, r = FAnchors & akRight;
    const bool t = FAnchors & akTop, b = FAnchors & akBottom;
    if (l && r) {
        left = FAnchorOrigin.Left;
        width = FAnchorOrigin.Width() + dw;
    } else if (r) {
        left = FAnchorOrigin.Left + dw;
    } else if (!l) {
        // A parent that had no width when the anchors were taken gives no proportion: the centre stays.
        int centre = FAnchorOrigin.Left + FAnchorOrigin.Width() / 2;
        left = (FAnchorParentWidth != 0 ? MulDiv(centre, newWidth, FAnchorParentWidth) : centre) - FWidth / 2;
    }
    if (t && b) {
        top = FAnchorOrigin.Top;
        height = FAnchorOrigin.Height() + dh;
    } else if (b) {
        top = FAnchorOrigin.Top + dh;
    } else if (!t) {
        int centre = FAnchorOrigin.Top + FAnchorOrigin.Height() / 2;
        top = (FAnchorParentHeight != 0 ? MulDiv(centre, newHeight, FAnchorParentHeight) : centre) - FHeight / 2;
    }
    // Tells SetBounds to leave the snapshot as it is during this move.
    FAnchoring = true;
    SetBounds(left, top, width, height);
    FAnchoring = false;
}
