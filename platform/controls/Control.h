#pragma once

#include <memory>
#include <string>

#include "platform/controls/Accessibility.h"
#include "platform/controls/AccessibleRecord.h"
#include "platform/controls/Anchors.h"
#include "platform/graphics/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Events.h"
#include "platform/graphics/Font.h"
#include "platform/core/Messages.h"
#include "platform/core/Types.h"

class TWinControl;
class TCanvas;
class TForm;
class IFormFocus;

// A control: a component with a parent, a place, a size and the mouse notifications.
// The object holds the state; a realisation (if any) is told about every change.
class TControl : public TComponent {
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    TWinControl* Parent() const { return FParent; }
    virtual void SetParent(TWinControl* parent);

    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetLeft(int v) { SetBounds(v, FTop, FWidth, FHeight); }
    void SetTop(int v) { SetBounds(FLeft, v, FWidth, FHeight); }
    void SetWidth(int v) { SetBounds(FLeft, FTop, v, FHeight); }
    void SetHeight(int v) { SetBounds(FLeft, FTop, FWidth, v); }
    virtual void SetBounds(int left, int top, int width, int height);
    TRect BoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }

    virtual int ClientWidth() const { return FWidth; }
    virtual int ClientHeight() const { return FHeight; }
    virtual void SetClientWidth(int v) { SetWidth(v); }
    virtual void SetClientHeight(int v) { SetHeight(v); }
    TRect ClientRect() const { return Rect(0, 0, ClientWidth(), ClientHeight()); }
    // Position of the client origin within the control's outer rectangle.
    virtual TPoint ClientOrigin() const { return {0, 0}; }
    TPoint ClientToScreen(TPoint p) const;
    TPoint ScreenToClient(TPoint p) const;

    bool Visible() const { return FVisible; }
    virtual void SetVisible(bool v);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible here and in every parent.
    bool Showing() const;

    bool Enabled() const { return FEnabled; }
    virtual void SetEnabled(bool v);

    TAnchors Anchors() const { return FAnchors; }
    virtual void SetAnchors(TAnchors anchors);
    TAlign Align() const { return FAlign; }
    virtual void SetAlign(TAlign align);
    TSizeConstraints& Constraints() { return FConstraints; }

    TColor Color() const { return FColor; }
    virtual void SetColor(TColor c);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool v);
    TFont& Font() { return FFont; }
    const TFont& Font() const { return FFont; }
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool v);

    const std::string& Caption() const { return FText; }
    void SetCaption(const std::string& text) { SetText(text); }
    const std::string& Text() const { return FText; }
    virtual void SetText(const std::string& text);

    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool v) { FShowHint = v; }
    bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool v) { FParentShowHint = v; }
    bool AutoSize() const { return FAutoSize; }
    virtual void SetAutoSize(bool v);

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TComponent* PopupMenu = nullptr;

    // The click step that a press and release on the control runs; raises OnClick.
    virtual void Click();
    virtual void DblClick();

    // Message dispatch by number.
    intptr_t Perform(uint32_t msg, intptr_t wparam, intptr_t lparam);
    virtual void WndProc(TMessage& message);
    virtual void DefaultHandler(TMessage& message);

    // Keyboard focus of a windowless control, carried by its windowed parent (see TWinControl).
    virtual bool KeyFocusable() const { return false; }
    // The control is its parent's focused child while the parent is the focused control of the
    // active window.
    bool KeyFocused() const;
    // A key pressed while the control has the keyboard focus; returns whether it was used.
    virtual bool KeyDown(uint16_t key);
    // Enter or Space on the focused control, and an assistive technology's default action.
    virtual void ActivateByKey() { Click(); }
    // The control gained or lost the keyboard focus; it repaints its focus ring.
    virtual void KeyFocusChanged(bool focused);

    // What assistive technology is told about the control.
    virtual TAccessibleRole AccessibleRole() const { return FAccessibleRole; }
    void SetAccessibleRole(TAccessibleRole role) { FAccessibleRole = role; }
    // A name given to the control, else the caption of the label that names it, else empty.
    virtual std::string AccessibleName() const;
    void SetAccessibleName(const std::string& name) { FAccessibleName = name; }
    // What the control does or holds beyond its name and role, read after them; empty by default.
    virtual std::string AccessibleDescription() const { return FAccessibleDescription; }
    // A new text is told to assistive technology: a focused control's description is spoken again.
    void SetAccessibleDescription(const std::string& text);
    virtual TAccessibleState AccessibleState() const;
    // The label on the same parent that stands right beside the control, or null.
    const TControl* LabelledBy() const;
    // Tells assistive technology what changed (nothing happens unless one is listening).
    void NotifyAccessible(TAccessibleChange change) const;
    // The bridge's record of the control, or null until the bridge keeps one. It is the bridge's
    // bookkeeping rather than the control's state, so the bridge keeps it from a const control too.
    IAccessibleRecord* AccessibleRecord() const { return FAccessibleRecord.get(); }
    void KeepAccessibleRecord(std::unique_ptr<IAccessibleRecord> record) const { FAccessibleRecord = std::move(record); }

    // Paint requests. The layer counts them so that tests can see which setters asked for one.
    virtual void Invalidate();
    void Repaint();
    int RepaintRequests() const { return FRepaintRequests; }
    // The canvas of the paint in progress; null outside Paint.
    TCanvas* Canvas() const { return FPaintCanvas; }
    virtual void Paint() {}
    // Brings up to date what depends on where and over what the control is painted (a board image
    // centring itself, a circle's shaded images, a jumper's size). Whoever paints the control calls
    // it right before Paint, so that Paint only draws; see TWinControl::PaintTo and PrepareControls.
    virtual void Prepare() {}
    // Device pixels per logical pixel of the surface the control is painted on (the screen of its
    // window at 1x or 2x, a printer): a windowless control's is its parent's. Geometry stays logical.
    virtual double DeviceScale() const;
    virtual bool IsWindowed() const { return false; }
    // Paints the whole area; nothing beneath needs painting.
    bool Opaque() const { return FOpaque; }
    void SetOpaque(bool v) { FOpaque = v; }

    // Moves the control to the end of its parent's child list (drawn last, hit first).
    void BringToFront();
    void SendToBack();

    // The form that contains the control (itself for a form), or null.
    TForm* ParentForm() const;
    // The same form's keeping of the keyboard focus, as the controls use it.
    IFormFocus* ParentFormFocus() const;

    virtual bool CanAutoSize(int& newWidth, int& newHeight);
    void AdjustSize();

    // Called by the parent when its client area changes: applies anchors.
    void ParentResized(int oldWidth, int oldHeight, int newWidth, int newHeight);
    // Records where the control stands relative to its parent, for the anchors.
    void UpdateAnchorRules();

    // Paint pipeline hook: set by the painting parent for the duration of Paint.
    void SetPaintCanvas(TCanvas* canvas) { FPaintCanvas = canvas; }

protected:
    // A form answers for itself (TForm overrides it), so that finding a control's form needs no
    // knowledge of forms here.
    virtual TForm* AsForm() const { return nullptr; }
    // Draws the focus ring over what Paint drew, while the control has the keyboard focus.
    void PaintFocusRing();
    virtual void CMMouseEnter(TMessage& message);
    virtual void CMMouseLeave(TMessage& message);
    virtual void BoundsChanged() {}
    // The parent's outer size changed; its anchors and alignment have been applied.
    virtual void ParentSizeChanged() {}
    virtual void VisibleChanged();
    // After Enabled changed: a windowed control tells its widget.
    virtual void EnabledChanged() {}
    virtual void TextChanged() {}
    virtual void ColorChanged();
    virtual void FontChanged();
    // Stores AutoSize without sizing at once (for constructors).
    void InitAutoSize(bool v) { FAutoSize = v; }
    // Parent changes colour or font: a control that follows it takes it over.
    void ParentColorChanged();
    void ParentFontChanged();
    friend class TWinControl;

    std::string FText;

private:
    TWinControl* FParent = nullptr;
    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 0;
    bool FVisible = true;
    bool FEnabled = true;
    bool FShowHint = false;
    bool FParentShowHint = true;
    bool FAutoSize = false;
    bool FOpaque = false;
    TAnchors FAnchors = kDefaultAnchors;
    TAlign FAlign = alNone;
    TSizeConstraints FConstraints;
    TColor FColor = clBtnFace;
    bool FParentColor = false;
    TFont FFont;
    bool FParentFont = true;
    TCanvas* FPaintCanvas = nullptr;
    int FRepaintRequests = 0;
    TAccessibleRole FAccessibleRole = TAccessibleRole::Default;
    std::string FAccessibleName;
    std::string FAccessibleDescription;
    mutable std::unique_ptr<IAccessibleRecord> FAccessibleRecord;
    // Anchor rules: the control's place when anchors were last recorded and the parent's size then.
    TRect FAnchorOrigin;
    int FAnchorParentWidth = 0;
    int FAnchorParentHeight = 0;
    bool FAnchoring = false;
};
