#include "platform/qt/AccessibleFactory.h"

#include <QComboBox>
#include <QWidget>

#include "platform/controls/WinControl.h"
#include "platform/qt/ComboAccessible.h"
#include "platform/qt/ControlAccessible.h"
#include "platform/qt/ControlWidget.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/QtHandle.h"

QAccessibleInterface* ProgramInterface(const QString&, QObject* object)
{
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (qobject_cast<QComboBox*>(widget) != nullptr && TQtHandle::ControlFor(widget) != nullptr)
        return MakeComboAccessible(widget);
    if (dynamic_cast<TFormWindow*>(widget) != nullptr)
        return MakeControlAccessible(widget, QAccessible::Window);
    if (dynamic_cast<TControlWidget*>(widget) != nullptr)
        return MakeControlAccessible(widget, QAccessible::Client);
    // A standard widget keeps the toolkit's own interface and takes its control's name (the caption
    // of the label beside it), if the widget has none yet. The name is given after this query: giving
    // it raises an event that would ask for the interface being made.
    if (TWinControl* control = TQtHandle::ControlFor(widget); control != nullptr && widget->accessibleName().isEmpty()) {
        const std::string name = control->AccessibleName();
        if (!name.empty())
            QMetaObject::invokeMethod(
                widget, [widget, text = QString::fromStdString(name)] { widget->setAccessibleName(text); },
                Qt::QueuedConnection);
    }
    return nullptr;
}
