#pragma once

#include "platform/controls/Accessibility.h"

class TControl;

// Assistive technology: the backend tells it of changes to the controls. A piece of the backend
// (platform/core/Backend.h); a backend without assistive technology answers with a bridge that
// drops the changes.
class IAccessibleBridge {
public:
    virtual ~IAccessibleBridge() = default;
    // Raises the toolkit's accessibility event for a change of the control; does nothing while no
    // assistive technology listens.
    virtual void Changed(const TControl* control, TAccessibleChange change) = 0;
};

// The installed backend's bridge; EInvalidOperation when no backend is installed.
IAccessibleBridge& AccessibleBridge();
