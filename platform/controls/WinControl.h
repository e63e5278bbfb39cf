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

    bool Focused() const;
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

    // Paints this control and its windowless children into a surface of the client size.
    void PaintTo(TBitmap& surface);
    // The surface painted last (what a windowless child sees beneath itself).
    virtual void PaintWindow(TCanvas& canvas);

    // Input entry points, used by the realisation and by tests; coordinates are client coordinates.
    void MouseMoveAt(int x, int y);
    void MouseDownAt(TMouseButton button, int x, int y);
    void MouseUpAt(TMouseButton button, int x, int y);
    void MouseEntered();
    void MouseLeft();
    TControl* ControlAtPos(TPoint p, bool allowDisabled) const;
    TControl* MouseControl() const { return FMouseControl; }

    // Lays out aligned children and applies anchors after a change of the client area.
    void Realign();

    virtual void DoEnter();
    virtual void DoExit();

protected:
    virtual std::unique_ptr<TWidgetHandle> CreateHandle();
    void VisibleChanged() override;
    void ColorChanged() override;
    void FontChanged() override;
    void TextChanged() override;
    virtual void ClientResized(int oldWidth, int oldHeight);

private:
    std::vector<TControl*> FControls;
    std::unique_ptr<TWidgetHandle> FHandle;
    int FTabOrder = -1;
    bool FTabStop = false;
    bool FAligning = false;
    TControl* FMouseControl = nullptr;
    TControl* FPressedControl = nullptr;
    int FLastClientWidth = 0;
    int FLastClientHeight = 0;
};
