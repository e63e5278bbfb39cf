#pragma once

class TControl;
class TWinControl;

// The keyboard focus as the form a control sits on keeps it, as the controls use it. TForm
// (platform/forms) implements it, so that controls/ need not know forms/.
class IFormFocus {
public:
    // Whether the form is the active window.
    virtual bool Active() const = 0;
    virtual TWinControl* ActiveControl() const = 0;
    // Moves the keyboard focus, raising OnExit and OnEnter along the parent chains.
    virtual void FocusControl(TWinControl* control) = 0;
    // A control left the form or was hidden: the focus does not stay with it.
    virtual void ControlRemoved(TControl* control) = 0;
    virtual void ControlHidden(TWinControl* control) = 0;

protected:
    ~IFormFocus() = default;
};
