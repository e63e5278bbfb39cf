#pragma once

#include <QAccessible>

class QWidget;

// The interface of a form's window (fallback Window) or of the widget of a painted windowed control
// (fallback Client), with the windowless controls painted on it as its first children.
QAccessibleInterface* MakeControlAccessible(QWidget* widget, QAccessible::Role fallback);
