#pragma once

#include <QAccessible>

class QObject;
class QString;

// The toolkit's factory of interfaces for the program's widgets: a form's window, the widget of a
// painted control with its windowless children, an option list; null for any other widget, which
// keeps the toolkit's own interface (named by its control, if the widget has no name yet).
QAccessibleInterface* ProgramInterface(const QString& key, QObject* object);
