#pragma once

#include <QAccessible>

class QWidget;

// The interface of an option list's combo box (a QComboBox shown for a control).
QAccessibleInterface* MakeComboAccessible(QWidget* widget);
