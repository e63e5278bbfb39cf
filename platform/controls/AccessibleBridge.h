#pragma once

#include "platform/controls/Accessibility.h"

class TControl;

// Assistive technology through the toolkit's accessibility interfaces. Declared without toolkit
// types so that the model's sources need no toolkit headers.

// Installs the factory that describes the program's windows and windowless controls. Nothing is
// built until an assistive technology (or a test) asks for an interface.
void InstallAccessibility();
// Raises the toolkit's accessibility event for a change of the control; does nothing while no
// assistive technology listens.
void AccessibleChanged(const TControl* control, TAccessibleChange change);
