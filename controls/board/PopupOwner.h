#pragma once

// What a popup tells the circle that opened it.
class IPopupOwner {
public:
    // The popup became the active window, or stopped being it.
    virtual void PopupActivated(bool active) = 0;
    // The popup closed (it is hidden, not destroyed).
    virtual void PopupClosed() = 0;
    // Previous or Next: the entry before or after the circle's in its menu group.
    virtual void StepEntry(int step) = 0;

protected:
    ~IPopupOwner() = default;
};
