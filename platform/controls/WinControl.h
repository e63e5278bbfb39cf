#pragma once

#include <memory>
#include <vector>

#include "platform/controls/Control.h"
#include "platform/controls/WidgetHandle.h"

class TBitmap;

// A control with a window of its own: it parents other controls, takes the focus and paints its
// windowless children onto its own surface.
class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* owner);
    ~TWinControl() override;

    bool IsWindowed() const override { return true; }

    int ControlCount() const { return static_cast<int>(FControls.size()); }
    TControl* Controls(int index) const { return FControls.at(index); }
    const std::vector<TControl*>& ControlList() const { return FControls; }
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    // Moves a child within the child list (used by BringToFront/SendToBack).
    void MoveControl(TControl* control, int newIndex);

    int TabOrder() const { return FTabOrder; }
    void SetTabOrder(int order);
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool v) { FTabStop = v; }

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TNotifyEvent OnResize;

    // The windowless child that holds the keyboard focus while this control is focused: it draws
    // the focus ring, and the keys this control gets go to it.
    TControl* FocusedChild() const { return FFocusedChild; }
    void SetFocusedChild(TControl* child);
    // The windowless children that take the focus, in the order the keys move through them.
    virtual std::vector<TControl*> KeyFocusOrder() const;
    // Moves the focus to the next or previous child in that order; at either end it wraps round or
    // returns false. With no child focused it starts at the first or the last.
    bool FocusNextChild(bool forward, bool wrap);
    // This control gained or lost the form's focus: its focused child is told.
    void KeyChildFocus(bool focused);
    // Whether the control takes Enter itself (a multi-line text), so Enter is not the default button's.
    virtual bool WantsReturns() const { return false; }

    bool Focused() const;
    // The first windowed child in tab order that can take the focus, or null.
    TWinControl* FirstTabChild() const;
    virtual bool CanFocus() const;
    virtual void SetFocus();
    // Whether the control contains the given one (itself included).
    bool ContainsControl(const TControl* control) const;

    void SetBounds(int left, int top, int width, int height) override;
    void Invalidate() override;

    // Realisation. Handles are created when the form is shown; state never lives only in them.
    TWidgetHandle* Handle() const { return FHandle.get(); }
    bool HandleAllocated() const { return FHandle != nullptr; }
    void HandleNeeded();
    void DestroyHandle();

    double DeviceScale() const override { return FDeviceScale; }
    // The realisation tells the control the device scale of the screen its window is on (and again
    // when the window moves to a screen of another); it passes to the windowed children, and a
    // repaint is requested. What a windowless child prepared for another scale its Prepare makes
    // again. At 1 until told; a windowed control put into a parent takes the parent's.
    void SetDeviceScale(double scale);

    // Paints this control and its visible windowless children into a surface of the client size at
    // the control's device scale (round(k * width) x round(k * height) device pixels), preparing each
    // right before it paints: the control first, then each child in child-list order.
    void PaintTo(TBitmap& surface);
    // Paints the part of the client area where this control shows more than its colour (DrawnArea,
    // found once the control is prepared) into a surface of that part's size, and returns the part
    // in device pixels of the client area; the rest of the client area is the control's colour.
    TRect PaintDrawnArea(TBitmap& surface);
    // The part of the client area, in device pixels at the control's scale, where painting shows more
    // than the control's colour: all of it, unless the control draws nothing of its own
    // (DrawsOnlyChildren), then the smallest rectangle holding its visible windowless children.
    TRect DrawnArea() const;
    // Prepares this control and its visible controls, windowed ones with theirs, in child-list order,
    // as their paints would: a window does it before it is first shown, so that its first frame
    // already shows the controls as prepared (a board image centred, painted once).
    void PrepareControls();
    // What this control paints beneath the given windowless child, in the child's coordinates, at the
    // device scale: the window and the visible windowless children before it in the child list;
    // black where the child reaches outside the client area.
    void PaintBeneath(const TControl* child, TBitmap& out);
    // The surface painted last (what a windowless child sees beneath itself).
    virtual void PaintWindow(TCanvas& canvas);

    // Input entry points, used by the realisation and by tests; coordinates are client coordinates.
    void MouseMoveAt(int x, int y);
    void MouseDownAt(TMouseButton button, int x, int y);
    void MouseUpAt(TMouseButton button, int x, int y);
    void MouseEntered();
    void MouseLeft();
    TControl* ControlAtPos(TPoint p, bool allowDisabled) const;
    // A key pressed while this control has the focus: arrows, Home and End move among the focusable
    // windowless children, other keys go to the focused one. Returns whether the key was used.
    bool KeyDownAt(uint16_t key);
    TControl* MouseControl() const { return FMouseControl; }

    // Lays out aligned children and applies anchors after a change of the client area.
    void Realign();

    virtual void DoEnter();
    virtual void DoExit();

protected:
    virtual std::unique_ptr<TWidgetHandle> CreateHandle();
    void VisibleChanged() override;
    void EnabledChanged() override;
    void ColorChanged() override;
    void FontChanged() override;
    void TextChanged() override;
    virtual void ClientResized(int oldWidth, int oldHeight);
    // True for a control whose own painting is its colour alone (when not opaque).
    virtual bool DrawsOnlyChildren() const { return false; }

private:
    // Paints the window, then its visible windowless children up to (not including) `upTo`, onto a
    // device surface whose (0, 0) is the device point `at` of the client area, within `area` (surface
    // coordinates); with `prepare` each child is prepared right before its paint.
    void PaintLayers(TBitmap& surface, TPoint at, const TRect& area, const TControl* upTo, bool prepare);

private:
    std::vector<TControl*> FControls;
    std::unique_ptr<TWidgetHandle> FHandle;
    int FTabOrder = -1;
    bool FTabStop = false;
    bool FAligning = false;
    TControl* FMouseControl = nullptr;
    TControl* FPressedControl = nullptr;
    TControl* FFocusedChild = nullptr;
    int FLastClientWidth = 0;
    int FLastClientHeight = 0;
    double FDeviceScale = 1.0;
};
