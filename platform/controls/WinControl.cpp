/*
 * Manages the children of a windowed control: their order, layout, focus, painting and mouse
 * input. The child list is the shared backbone: painting walks it forwards and hit testing
 * backwards, so the child painted last is the first to be hit. State lives in the control and is
 * pushed to the handle when there is one; HandleNeeded creates handles down the tree, parent
 * before children. Windowless children have no surface here, so PaintLayers draws them onto this
 * control's, and the mouse entry points translate coordinates for them. Many loops walk a copy of
 * the list, because the calls they make may change it.
 */
#include "platform/controls/WinControl.h"

#include <algorithm>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/DeviceScale.h"
#include "platform/controls/FormFocus.h"
#include "platform/controls/HandleFactory.h"

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl()
{
    // Children go with their parent, whoever owns them.
    while (!FControls.empty()) {
        // Leaving the list before the delete shortens it on each round and clears the mouse, press
        // and focus pointers to the child.
        TControl* last = FControls.back();
        RemoveControl(last);
        delete last;
    }
    DestroyHandle();
}

void TWinControl::InsertControl(TControl* control)
{
    FControls.push_back(control);
    // A control without a tab order goes last among its windowed siblings: the third one gets 2.
    // An order set beforehand is kept.
    if (auto* w = dynamic_cast<TWinControl*>(control); w != nullptr && w->FTabOrder < 0) {
        int count = 0;
        for (TControl* c : FControls)
            if (c != control && c->IsWindowed())
                ++count;
        w->FTabOrder = count;
    }
    if (control->IsWindowed())
        static_cast<TWinControl*>(control)->SetDeviceScale(FDeviceScale);
}

// Detaches the child without deleting it; a control that is not in the list is ignored.
void TWinControl::RemoveControl(TControl* control)
{
    auto it = std::find(FControls.begin(), FControls.end(), control);
    if (it == FControls.end())
        return;
    FControls.erase(it);
    control->FParent = nullptr;
    // These pointers do not own the child, so they must be dropped here, or a later mouse event
    // would reach a control that has left.
    if (FMouseControl == control)
        FMouseControl = nullptr;
    if (FPressedControl == control)
        FPressedControl = nullptr;
    if (FFocusedChild == control)
        FFocusedChild = nullptr;
    if (IFormFocus* form = ParentFormFocus())
        form->ControlRemoved(control);
}

void TWinControl::MoveControl(TControl* control, int newIndex)
{
    auto it = std::find(FControls.begin(), FControls.end(), control);
    if (it == FControls.end())
        return;
    FControls.erase(it);
    // Clamped after the erase, so the index counts the other children only. With four children,
    // index 10 becomes 3, the end of the list, which is painted on top.
    newIndex = std::clamp(newIndex, 0, static_cast<int>(FControls.size()));
    FControls.insert(FControls.begin() + newIndex, control);
    Invalidate();
}

void TWinControl::SetTabOrder(int order)
{
    TWinControl* parent = Parent();
    // With no parent there are no siblings to renumber, and a negative order means unset, which
    // InsertControl later replaces by a place at the end.
    if (parent == nullptr || order < 0) {
        FTabOrder = order;
        return;
    }
    // As the original platform does: the control moves to that place among its windowed siblings,
    // and the others close up behind it.
    std::vector<TWinControl*> list;
    for (TControl* c : parent->FControls)
        if (c != this && c->IsWindowed())
            list.push_back(static_cast<TWinControl*>(c));
    // The siblings are sorted without this control, which is then put in at its place, and all are
    // numbered afresh from 0. With A, B, C at 0, 1, 2, moving C to 0 gives C 0, A 1, B 2. An order
    // past the end means last.
    std::stable_sort(list.begin(), list.end(), [](const TWinControl* a, const TWinControl* b) { return a->FTabOrder < b->FTabOrder; });
    list.insert(list.begin() + std::min<size_t>(order, list.size()), this);
    for (size_t i = 0; i < list.size(); ++i)
        list[i]->FTabOrder = static_cast<int>(i);
    if (parent->FHandle)
        parent->FHandle->SyncTabOrder();
}

bool TWinControl::Focused() const
{
    IFormFocus* form = ParentFormFocus();
    return form != nullptr && form->ActiveControl() == this;
}

TWinControl* TWinControl::FirstTabChild() const
{
    TWinControl* first = nullptr;
    // On equal tab orders the child earlier in the list wins, because the comparison is strict.
    for (TControl* c : FControls)
        if (auto* w = dynamic_cast<TWinControl*>(c); w != nullptr && w->CanFocus())
            if (first == nullptr || w->FTabOrder < first->FTabOrder)
                first = w;
    return first;
}

bool TWinControl::CanFocus() const
{
    // One hidden or disabled ancestor is enough to refuse the focus, even if the control itself is
    // visible and enabled.
    for (const TControl* c = this; c != nullptr; c = c->Parent())
        if (!c->Visible() || !c->Enabled())
            return false;
    return true;
}

void TWinControl::SetFocus()
{
    // Outside a form there is nobody to hand the focus to, and the call does nothing.
    if (IFormFocus* form = ParentFormFocus())
        form->FocusControl(this);
}

bool TWinControl::ContainsControl(const TControl* control) const
{
    for (const TControl* c = control; c != nullptr; c = c->Parent())
        if (c == this)
            return true;
    return false;
}

void TWinControl::SetBounds(int left, int top, int width, int height)
{
    // The old sizes have to be read before the base class stores the new bounds; ClientResized
    // hands them to the children.
    const int oldClientWidth = ClientWidth();
    const int oldClientHeight = ClientHeight();
    const TRect before = BoundsRect();
    TControl::SetBounds(left, top, width, height);
    // The base class may settle on other bounds than those asked for, so the result is compared,
    // not the arguments.
    if (BoundsRect() == before)
        return;
    if (FHandle)
        FHandle->SyncBounds();
    if (ClientWidth() != oldClientWidth || ClientHeight() != oldClientHeight)
        ClientResized(oldClientWidth, oldClientHeight);
    if (Width() != before.Width() || Height() != before.Height())
        for (TControl* c : std::vector<TControl*>(FControls))
            c->ParentSizeChanged();
}

void TWinControl::ClientResized(int oldWidth, int oldHeight)
{
    const int w = ClientWidth();
    const int h = ClientHeight();
    // Children first react to the size change, then the aligned ones are placed, and OnResize
    // comes last, so its handler sees the finished layout.
    for (TControl* c : std::vector<TControl*>(FControls))
        c->ParentResized(oldWidth, oldHeight, w, h);
    Realign();
    Raise(OnResize, this);
}

void TWinControl::Realign()
{
    // Placing a child can lead back here; the nested call returns at once and the outer one
    // finishes the layout.
    if (FAligning)
        return;
    FAligning = true;
    TRect area = ClientRect();
    auto place = [](TControl* c, int l, int t, int w, int h) {
        // Marks the child for the length of the call, so that these bounds can be told from ones
        // set by other callers.
        c->FAnchoring = true;
        c->SetBounds(l, t, w, h);
        c->FAnchoring = false;
    };
    // Each pass cuts its strip off the remaining area, so the order decides who gets the corners.
    // In a client area of 200 by 100, a top child 20 high takes the full width, and a left child
    // then gets the 80 below it. Within one pass the list order counts.
    for (TAlign pass : {alTop, alBottom, alLeft, alRight, alClient}) {
        for (TControl* c : std::vector<TControl*>(FControls)) {
            if (c->Align() != pass || !c->Visible())
                continue;
            switch (pass) {
            case alTop:
                place(c, area.Left, area.Top, area.Width(), c->Height());
                // The height is read again after placing, so the strip matches the size the child
                // really took.
                area.Top += c->Height();
                break;
            case alBottom:
                place(c, area.Left, area.Bottom - c->Height(), area.Width(), c->Height());
                area.Bottom -= c->Height();
                break;
            case alLeft:
                place(c, area.Left, area.Top, c->Width(), area.Height());
                area.Left += c->Width();
                break;
            case alRight:
                place(c, area.Right - c->Width(), area.Top, c->Width(), area.Height());
                area.Right -= c->Width();
                break;
            case alClient:
                // The area is not reduced here: several such children get the same rectangle and
                // lie on top of each other.
                place(c, area.Left, area.Top, area.Width(), area.Height());
                break;
            default:
                break;
            }
        }
    }
    FAligning = false;
}

void TWinControl::Invalidate()
{
    TControl::Invalidate();
    if (FHandle)
        FHandle->Update(nullptr);
}

// May be called again: an existing handle is kept, while visible children still lacking one get
// theirs.
void TWinControl::HandleNeeded()
{
    if (!FHandle) {
        FHandle = CreateHandle();
        if (FHandle) {
            FHandle->SyncBounds();
            FHandle->SyncState();
            FHandle->SyncEnabled();
        }
    }
    // Hidden children get their widgets when they are first shown.
    for (TControl* c : FControls)
        if (auto* w = dynamic_cast<TWinControl*>(c); w != nullptr && w->Visible())
            w->HandleNeeded();
    // Tab order and visibility wait until the children have been through their own HandleNeeded,
    // as the tab order concerns their widgets.
    if (FHandle) {
        FHandle->SyncTabOrder();
        FHandle->SyncVisible();
    }
}

void TWinControl::DestroyHandle()
{
    // Handles go from the innermost outwards, so no child's handle outlives its parent's.
    for (TControl* c : FControls)
        if (auto* w = dynamic_cast<TWinControl*>(c))
            w->DestroyHandle();
    FHandle.reset();
}

std::unique_ptr<TWidgetHandle> TWinControl::CreateHandle()
{
    return HandleFactory().CreateControlHandle(this);
}

void TWinControl::VisibleChanged()
{
    TControl::VisibleChanged();
    // First showing of a control that was hidden when its parent was realised: HandleNeeded passed
    // it over then, so its handle is made now.
    if (Visible() && !FHandle && Parent() != nullptr && Parent()->HandleAllocated())
        HandleNeeded();
    if (FHandle)
        FHandle->SyncVisible();
    // The form is told so that it can deal with the focus; a form that is itself hidden does not
    // report this.
    if (!Visible()) {
        if (IFormFocus* form = ParentFormFocus(); form != nullptr && AsForm() == nullptr)
            form->ControlHidden(this);
    }
}

void TWinControl::EnabledChanged()
{
    TControl::EnabledChanged();
    if (FHandle)
        FHandle->SyncEnabled();
}

void TWinControl::ColorChanged()
{
    TControl::ColorChanged();
    // Only children that follow the parent's colour are told; one with a colour of its own stops
    // the change there.
    for (TControl* c : FControls)
        if (c->ParentColor())
            c->ParentColorChanged();
    if (FHandle)
        FHandle->SyncState();
}

void TWinControl::FontChanged()
{
    TControl::FontChanged();
    for (TControl* c : FControls)
        if (c->ParentFont())
            c->ParentFontChanged();
    if (FHandle)
        FHandle->SyncState();
}

void TWinControl::TextChanged()
{
    if (FHandle)
        FHandle->SyncText();
}

void TWinControl::PaintWindow(TCanvas& canvas)
{
    // An opaque control covers its whole area itself, so filling it first would be wasted.
    if (!Opaque()) {
        canvas.Brush().Color = Color();
        canvas.Brush().Style = bsSolid;
        canvas.FillRect(ClientRect());
    }
    SetPaintCanvas(&canvas);
    // The canvas belongs to the caller and may be gone after this call, so the pointer is cleared
    // even when Paint throws.
    try {
        Paint();
    } catch (...) {
        SetPaintCanvas(nullptr);
        throw;
    }
    SetPaintCanvas(nullptr);
}

void TWinControl::SetDeviceScale(double scale)
{
    // Written as a negated comparison so that NaN is refused along with zero and negative scales.
    if (!(scale > 0) || scale == FDeviceScale)
        return;
    FDeviceScale = scale;
    for (TControl* c : std::vector<TControl*>(FControls))
        if (c->IsWindowed())
            static_cast<TWinControl*>(c)->SetDeviceScale(scale);
    Invalidate();
}

void TWinControl::PaintTo(TBitmap& surface)
{
    Prepare();
    surface.SetSize(ToDevice(std::max(0, ClientWidth()), FDeviceScale), ToDevice(std::max(0, ClientHeight()), FDeviceScale));
    PaintLayers(surface, {0, 0}, Rect(0, 0, surface.Width(), surface.Height()), nullptr, true);
}

TRect TWinControl::PaintDrawnArea(TBitmap& surface)
{
    Prepare();
    // Read after Prepare and in device pixels. Its corner becomes the origin of the surface, so a
    // part starting at (40, 10) is painted from (0, 0). An empty part leaves nothing to paint.
    const TRect area = DrawnArea();
    surface.SetSize(area.Width(), area.Height());
    if (!area.IsEmpty())
        PaintLayers(surface, {area.Left, area.Top}, Rect(0, 0, area.Width(), area.Height()), nullptr, true);
    return area;
}

TRect TWinControl::DrawnArea() const
{
    const double k = FDeviceScale;
    const TRect client = Rect(0, 0, ToDevice(std::max(0, ClientWidth()), k), ToDevice(std::max(0, ClientHeight()), k));
    if (Opaque() || !DrawsOnlyChildren())
        return client;
    TRect drawn;
    for (TControl* c : FControls) {
        if (c->IsWindowed() || !c->Visible())
            continue;
        // Cut to the client area first, so a child lying wholly outside adds nothing. Children at
        // 10..30 and 50..60 across give 10..60, the gap included.
        const TRect d = Intersect(ToDevice(c->BoundsRect(), k), client);
        if (d.IsEmpty())
            continue;
        drawn = drawn.IsEmpty() ? d
                                : Rect(std::min(drawn.Left, d.Left), std::min(drawn.Top, d.Top),
                                       std::max(drawn.Right, d.Right), std::max(drawn.Bottom, d.Bottom));
    }
    return drawn;
}

void TWinControl::PrepareControls()
{
    Prepare();
    for (TControl* c : std::vector<TControl*>(FControls)) {
        if (!c->Visible())
            continue;
        if (c->IsWindowed())
            static_cast<TWinControl*>(c)->PrepareControls();
        else
            c->Prepare();
    }
}

void TWinControl::PaintBeneath(const TControl* child, TBitmap& out)
{
    const double k = FDeviceScale;
    out.SetSize(ToDevice(std::max(0, child->Width()), k), ToDevice(std::max(0, child->Height()), k));
    // The client area is expressed in the child's coordinates: at scale 1, a child at (10, 5) in a
    // client area of 100 by 50 sees it as (-10, -5) to (90, 45).
    const TPoint at{ToDevice(child->Left(), k), ToDevice(child->Top(), k)};
    const TRect client = Rect(-at.X, -at.Y, ToDevice(ClientWidth(), k) - at.X, ToDevice(ClientHeight(), k) - at.Y);
    // Fresh pixels are black; pixels kept from an earlier use are blackened outside the client area.
    for (int y = 0; y < out.Height(); ++y)
        for (int x = 0; x < out.Width(); ++x)
            if (!client.Contains({x, y}))
                out.ScanLine(y)[x] = 0xFF000000u;
    // Stops before the child itself, and paints the siblings as they stand, without preparing
    // them.
    PaintLayers(out, at, client, child, false);
}

void TWinControl::PaintLayers(TBitmap& surface, TPoint at, const TRect& area, const TControl* upTo, bool prepare)
{
    const double k = FDeviceScale;
    {
        // The inner block ends the window's canvas before the children get theirs on the same
        // surface.
        TCanvas canvas(&surface, k);
        canvas.SetOrigin({-at.X, -at.Y});
        canvas.SetClipRect(area);
        canvas.Font().Assign(Font());
        PaintWindow(canvas);
    }
    for (TControl* c : std::vector<TControl*>(FControls)) {
        if (c == upTo)
            break;
        if (c->IsWindowed() || !c->Visible())
            continue;
        if (prepare)
            c->Prepare();
        const TRect device = ToDevice(c->BoundsRect(), k);
        TCanvas canvas(&surface, k);
        // Each child paints from its own (0, 0). With the surface starting at device point (30,
        // 10), a child at (40, 20) has its origin at (10, 10). The clip keeps it within both its
        // bounds and the requested area.
        canvas.SetOrigin({device.Left - at.X, device.Top - at.Y});
        canvas.SetClipRect(Intersect(area, Bounds(device.Left - at.X, device.Top - at.Y, device.Width(), device.Height())));
        canvas.Font().Assign(c->Font());
        c->SetPaintCanvas(&canvas);
        try {
            c->Paint();
        } catch (...) {
            c->SetPaintCanvas(nullptr);
            throw;
        }
        c->SetPaintCanvas(nullptr);
    }
}

TControl* TWinControl::ControlAtPos(TPoint p, bool allowDisabled) const
{
    // From the back, as later children are painted over earlier ones. Windowed children are
    // skipped because they have their own input entry points.
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
        TControl* c = *it;
        if (c->IsWindowed() || !c->Visible() || (!allowDisabled && !c->Enabled()))
            continue;
        if (c->BoundsRect().Contains(p))
            return c;
    }
    return nullptr;
}

void TWinControl::MouseMoveAt(int x, int y)
{
    // Disabled children count here, so they still get enter and leave, though presses pass them
    // by.
    TControl* over = ControlAtPos({x, y}, true);
    if (over != FMouseControl) {
        TControl* old = FMouseControl;
        FMouseControl = over;
        if (old != nullptr)
            old->Perform(CM_MOUSELEAVE, 0, 0);
        // The leave handler may have removed the new child or moved the mouse on, which changes
        // FMouseControl; then the enter message is dropped.
        if (over != nullptr && over == FMouseControl)
            over->Perform(CM_MOUSEENTER, 0, 0);
    }
    TControl* target = over != nullptr ? over : this;
    // Handlers get coordinates relative to their own control: x 42 over a child at 30 arrives as
    // 12.
    Raise(target->OnMouseMove, target, x - (over ? over->Left() : 0), y - (over ? over->Top() : 0));
}

void TWinControl::MouseDownAt(TMouseButton button, int x, int y)
{
    TControl* over = ControlAtPos({x, y}, false);
    TControl* target = over != nullptr ? over : this;
    // Remembered for MouseUpAt, which clicks only if the button is released over the same target.
    FPressedControl = target;
    Raise(target->OnMouseDown, target, button, x - (over ? over->Left() : 0), y - (over ? over->Top() : 0));
}

void TWinControl::MouseUpAt(TMouseButton button, int x, int y)
{
    TControl* over = ControlAtPos({x, y}, false);
    TControl* target = over != nullptr ? over : this;
    // Taken and cleared before the handler runs, so a press counts for one release. If the pressed
    // child was removed meanwhile, this is null and no click follows.
    TControl* pressed = FPressedControl;
    FPressedControl = nullptr;
    Raise(target->OnMouseUp, target, button, x - (over ? over->Left() : 0), y - (over ? over->Top() : 0));
    if (button == mbLeft && pressed == target && target->Enabled())
        target->Click();
}

void TWinControl::MouseEntered()
{
    Perform(CM_MOUSEENTER, 0, 0);
}

void TWinControl::MouseLeft()
{
    // The child is left before the control around it, and the pointer is cleared first, so its
    // handler already finds no control under the mouse.
    if (TControl* old = FMouseControl) {
        FMouseControl = nullptr;
        old->Perform(CM_MOUSELEAVE, 0, 0);
    }
    Perform(CM_MOUSELEAVE, 0, 0);
}

void TWinControl::DoEnter()
{
    Raise(OnEnter, this);
}

void TWinControl::DoExit()
{
    Raise(OnExit, this);
}
