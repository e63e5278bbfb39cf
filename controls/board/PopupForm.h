#pragma once

#include <cstdint>
#include <string>

#include "platform/forms/Form.h"

class IPopupOwner;
class TRadioPanel;
class TButton;
class TStatusBar;

// The smallest outer size of a popup, with whatever frame the window manager draws.
constexpr int kPopupMinOuterWidth = 194;
constexpr int kPopupMinOuterHeight = 122;

// The small tool window a circle opens: the circle's radio panel, its explanation, Previous, Next,
// Done and a status strip. Hidden, never destroyed, when it closes; it tells the circle that opened
// it through IPopupOwner.
class TPopupForm : public TForm {
public:
    TPopupForm(TComponent* owner, IPopupOwner& popupOwner);

    // Builds the window around the panel (a default size without one), places it at `at` kept on the
    // screen, shows it and focuses the panel or Done. The panel moves into the popup for good.
    void Open(const std::string& caption, intptr_t tag, TRadioPanel* panel, TPoint at);
    // Shows the popup again; hidden until now, it starts on its option list as it did the first time.
    void ShowAgain();
    // The popup becomes the active window and takes the keyboard focus.
    void FocusWindow();
    // The mouse left the circle for the popup: leaving the popup closes it, until it closes.
    void CloseWhenLeft() { FCloseOnLeave = true; }
    bool ClosesOnLeave() const { return FCloseOnLeave; }
    TStatusBar* PopupStatus() const { return FPopupStatus; }

protected:
    void FrameChanged() override;
    void WMActivate(TMessage& message) override;
    void CMMouseLeave(TMessage& message) override;

private:
    void Build(const std::string& caption, intptr_t tag, TRadioPanel* panel, TPoint at);
    void KeepOnScreen();

    IPopupOwner& FOwner;
    TRadioPanel* FPanel = nullptr;
    TStatusBar* FPopupStatus = nullptr;
    TButton* FDoneButton = nullptr;
    bool FCloseOnLeave = false;
};
