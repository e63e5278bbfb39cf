#pragma once

#include "platform/forms/Form.h"

class TStatusBar;
class TBoardHighlight;

// The smallest outer size of a popup, with whatever frame the window manager draws.
constexpr int kPopupMinOuterWidth = 194;
constexpr int kPopupMinOuterHeight = 122;

// The small tool window a circle opens: the circle's radio panel, its explanation, Previous, Next,
// Done and a status strip. Hidden, never destroyed, when it closes.
class TPopupForm : public TForm {
public:
    explicit TPopupForm(TComponent* owner);

    TStatusBar* PopupStatus = nullptr;
    TBoardHighlight* FHighlight = nullptr;
    bool FCloseOnLeave = false;

    // The popup becomes the active window and takes the keyboard focus.
    void FocusWindow();

protected:
    void FrameChanged() override;
    void WMActivate(TMessage& message) override;
    void CMMouseLeave(TMessage& message) override;
};
