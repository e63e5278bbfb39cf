#pragma once

#include <optional>
#include <string>

#include "platform/controls/BorderStyle.h"
#include "platform/controls/FormFocus.h"
#include "platform/controls/WinControl.h"
#include "platform/forms/FrameModel.h"

class TMainMenu;
class TButton;

enum TFormStyle : uint8_t { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TPosition : uint8_t {
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter
};
enum TWindowState : uint8_t { wsNormal, wsMinimized, wsMaximized };
enum TBorderIcon : uint8_t { biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8 };
using TBorderIcons = uint8_t;

// A top-level window. Width and Height are the outer size; the client size follows from the frame
// model. Closing a secondary window hides it; closing the main window ends the program.
class TForm : public TWinControl, public IFormFocus {
public:
    // A form created without a stored layout gets the platform's defaults: 0, 0, 320 x 240 outer,
    // sizeable frame with system menu, minimise and maximise boxes.
    explicit TForm(TComponent* owner);
    ~TForm() override;

    int ClientWidth() const override;
    int ClientHeight() const override;
    void SetClientWidth(int v) override;
    void SetClientHeight(int v) override;
    TPoint ClientOrigin() const override;

    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle style);
    TBorderIcons BorderIcons() const { return FBorderIcons; }
    void SetBorderIcons(TBorderIcons icons) { FBorderIcons = icons; }
    TFormStyle FormStyle() const { return FFormStyle; }
    void SetFormStyle(TFormStyle style);
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition position) { FPosition = position; }
    TWindowState WindowState() const { return FWindowState; }
    void SetWindowState(TWindowState state);
    bool AutoScroll() const { return FAutoScroll; }
    void SetAutoScroll(bool v) { FAutoScroll = v; }
    bool KeyPreview() const { return FKeyPreview; }
    void SetKeyPreview(bool v) { FKeyPreview = v; }
    int PixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(int v) { FPixelsPerInch = v; }
    int TextHeight() const { return FTextHeight; }
    void SetTextHeight(int v) { FTextHeight = v; }

    // The frame around the client area: the window manager's real one once reported, until then the
    // one described for the border style. The menu bar's height likewise.
    TFrameExtents Frame() const { return FFrameKnown ? FFrame : DescribedFrame(FBorderStyle); }
    bool FrameKnown() const { return FFrameKnown; }
    int MenuBarHeight() const { return FMenuBarHeight; }
    // The realisation reports the real frame and menu bar: the client area keeps its size, the outer
    // size (and the size constraints, which are outer sizes) follow.
    void FrameReported(const TFrameExtents& frame, int menuBarHeight);
    // The menu bar measured before the window manager has framed the window.
    void MenuBarMeasured(int menuBarHeight);

    TMainMenu* Menu() const { return FMenu; }
    void SetMenu(TMainMenu* menu);
    // The menu bar takes client height only when it shows items.
    bool HasMenuBar() const;
    // The menu tells its window when its items change.
    void MenuChanged();

    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TCloseEvent OnClose;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnCreate;

    // Makes the form visible and brings it to the front; the first showing places it.
    void ShowForm();
    void Close();
    // Whether the frame offers a minimise box: not a tool window or dialog, and not a secondary
    // window kept above the main window, which is minimised with it.
    bool OffersMinimize() const;
    // The window system minimised the window on its own request. A secondary window without a
    // minimise box has no minimised state: the minimise closes it, as its close box does. Returns
    // whether it was taken as a close.
    bool MinimizedBySystem();
    bool Active() const override { return FActive; }
    // Makes this the active window (the previously active one is deactivated first).
    void Activate();

    TWinControl* ActiveControl() const override { return FActiveControl; }
    void SetActiveControl(TWinControl* control) { FocusControl(control); }
    // Moves the keyboard focus, raising OnExit and OnEnter along the parent chains. A container
    // passes the focus on to its first child in tab order, so that the focus shows.
    void FocusControl(TWinControl* control) override;
    // Puts the focus back where a window shown again starts, without OnExit or OnEnter: nothing
    // was left or entered by the user.
    void RestoreFocus(TWinControl* control);
    // Called by the realisation when the toolkit moved the focus.
    void FocusMovedTo(TWinControl* control);
    void ControlRemoved(TControl* control) override;
    void ControlHidden(TWinControl* control) override;

    // Activation as the window system reports it (WM_ACTIVATE's state in WParam).
    void WindowActivated(bool active);

    // Enter and Esc: the default and cancel buttons.
    bool DialogKey(bool escape);

    // Fits the client area to the bounding box of the visible children, moving them so the box's
    // top-left corner becomes the client origin.
    void FitClientToChildren();


    // The main window is a window, every other form a dialog; each is named by its caption.
    TAccessibleRole AccessibleRole() const override;
    std::string AccessibleName() const override { return Caption(); }

protected:
    TForm* AsForm() const override { return const_cast<TForm*>(this); }
    std::unique_ptr<TWidgetHandle> CreateHandle() override;
    void VisibleChanged() override;
    void WndProc(TMessage& message) override;
    // The platform's activation handling: raises OnActivate/OnDeactivate.
    virtual void WMActivate(TMessage& message);
    void TextChanged() override;
    void BoundsChanged() override;
    // The frame or the menu bar changed, and the outer size and the size constraints with them.
    virtual void FrameChanged() {}
    // A form paints nothing of its own: its windowless children on its colour.
    bool DrawsOnlyChildren() const override { return true; }

private:
    void ApplyPlacement();
    void PlaceWhereTheSystemPutsNewWindows();
    void Reframe(const TFrameExtents& frame, bool known, int menuBarHeight);

    TFormBorderStyle FBorderStyle = bsSizeable;
    TBorderIcons FBorderIcons = biSystemMenu | biMinimize | biMaximize;
    TFormStyle FFormStyle = fsNormal;
    TPosition FPosition = poDesigned;
    TWindowState FWindowState = wsNormal;
    bool FAutoScroll = true;
    bool FKeyPreview = false;
    int FPixelsPerInch = 96;
    int FTextHeight = 13;
    TFrameExtents FFrame;
    bool FFrameKnown = false;
    int FMenuBarHeight = kDescribedMenuBarHeight;
    TMainMenu* FMenu = nullptr;
    TWinControl* FActiveControl = nullptr;
    // While a focus move runs its OnExit/OnEnter handlers: how far the focus has got.
    std::optional<TWinControl*> FFocusReached;
    bool FActive = false;
    bool FPlaced = false;
    bool FClosing = false;
    bool FMenuBarShown = false;
    int FLastOuterWidth = 0;
    int FLastOuterHeight = 0;
};
