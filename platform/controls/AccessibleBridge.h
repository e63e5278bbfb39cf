#pragma once

#include "platform/controls/Accessibility.h"

class TControl;

// Assistive technology: the backend tells it of changes to the controls. Optional: with no bridge
// installed no assistive technology can be listening, and changes go nowhere.
class IAccessibleBridge {
public:
    virtual ~IAccessibleBridge() = default;
    // Raises the toolkit's accessibility event for a change of the control; does nothing while no
    // assistive technology listens.
    virtual void Changed(const TControl* control, TAccessibleChange change) = 0;
};

void SetAccessibleBridge(IAccessibleBridge* bridge);
// The installed bridge, or null.
IAccessibleBridge* AccessibleBridge();
