#pragma once

#include <QAccessible>
#include <vector>

class QWidget;
class TControl;
class TWinControl;

// The windowless controls (circles, jumpers, labels) as interfaces of their own, children of the
// interface of the widget they are painted on; and the way from any control to its interface.

// The widget that windowless children of the control are painted on.
QWidget* SurfaceOf(const TWinControl* control);
// The windowless children shown to assistive technology: those the keys reach, in key order, then
// the rest in child order.
std::vector<TControl*> WindowlessChildren(const TWinControl* control);
// One interface per windowless control for the whole of its life, so that its id stays the same;
// the control's record keeps it and unregisters it when the control goes.
QAccessibleInterface* WindowlessInterface(TControl* control);
// The windowless control an interface stands for, or null for any other interface.
TControl* WindowlessControlOf(const QAccessibleInterface* iface);
// The interface of a windowed or windowless control, or null while it has nothing on screen.
QAccessibleInterface* InterfaceOf(const TControl* control);
