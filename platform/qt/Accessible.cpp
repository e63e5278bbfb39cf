// The program's windows and windowless controls through the toolkit's accessibility interfaces:
// the factory that gives the program's widgets their interfaces, and the events on their way out.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "platform/controls/Control.h"
#include "platform/controls/WinControl.h"
#include "platform/qt/AccessibleEvents.h"
#include "platform/qt/AtSpiSignals.h"
#include "platform/qt/ComboAccessible.h"
#include "platform/qt/ControlAccessible.h"
#include "platform/qt/ControlWidget.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/QtHandle.h"
#include "platform/qt/Realisations.h"
#include "platform/qt/WindowlessAccessible.h"

namespace {

// Events on their way to assistive technology. The focus of a widget that carries windowless
// children is the focus of its focused child; a focus already told is not told again.
QAccessible::UpdateHandler gPreviousHandler = nullptr;
TAccessibleEventSink gSink;
QAccessible::Id gLastFocus = 0;
// The parts of the focus that report it focused too (an option list's text field): told unfocused
// when the focus leaves, as nothing else tells them.
std::vector<QAccessible::Id> gFocusedParts;
void RouteEvent(QAccessibleEvent* event);

void Deliver(QAccessibleEvent* event)
{
    if (gSink) {
        gSink(event);
        return;
    }
    if (SendAtSpiSignal(event))
        return;
    if (gPreviousHandler != nullptr) {
        gPreviousHandler(event);
        return;
    }
    // The platform's bridge is reached through the toolkit's own path, without this handler.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(RouteEvent);
}

void TellPartsUnfocused(QAccessibleInterface* focus)
{
    const std::vector<QAccessible::Id> parts = std::move(gFocusedParts);
    gFocusedParts.clear();
    for (const QAccessible::Id part : parts) {
        QAccessibleInterface* iface = QAccessible::accessibleInterface(part);
        if (iface == nullptr || !iface->isValid() || iface->state().focused)
            continue;
        QAccessible::State focused;
        focused.focused = true;
        QAccessibleStateChangeEvent event(iface, focused);
        Deliver(&event);
    }
    for (int i = 0; i < focus->childCount(); ++i)
        if (QAccessibleInterface* child = focus->child(i); child != nullptr && child->state().focused)
            gFocusedParts.push_back(QAccessible::uniqueId(child));
}

void RouteEvent(QAccessibleEvent* event)
{
    if (event->type() != QAccessible::Focus) {
        Deliver(event);
        return;
    }
    QAccessibleInterface* target = event->accessibleInterface();
    if (auto* carrier = dynamic_cast<TControlWidget*>(event->object()); carrier != nullptr && carrier->hasFocus()
        && TQtHandle::ControlOf(carrier) != nullptr && carrier->Control()->FocusedChild() != nullptr)
        target = WindowlessInterface(carrier->Control()->FocusedChild());
    if (target == nullptr)
        return;
    const QAccessible::Id id = QAccessible::uniqueId(target);
    if (id == gLastFocus)
        return;
    gLastFocus = id;
    TellPartsUnfocused(target);
    if (target == event->accessibleInterface()) {
        Deliver(event);
        return;
    }
    QAccessibleEvent focus(target, QAccessible::Focus);
    Deliver(&focus);
}

// The program's own events. With a sink (tests), they are routed even where the platform has no
// bridge to make the toolkit pass them on.
void Send(QAccessibleEvent* event)
{
    if (gSink)
        RouteEvent(event);
    else
        QAccessible::updateAccessibility(event);
}

bool Listening()
{
    return QAccessible::isActive() || gSink;
}

// State changes are told once the change is complete (a click may pin, show and light in several
// steps), one event per state that changed, with the state as it now is.
std::vector<const TControl*> gPendingStates;

void TellStates(const TControl* control)
{
    QAccessibleInterface* iface = InterfaceOf(control);
    if (iface == nullptr || !iface->isValid())
        return;
    const QAccessible::State now = iface->state();
    QAccessible::State& told = ReportedState(control);
    const auto tell = [&](bool before, bool after, auto flag) {
        if (before == after)
            return;
        QAccessible::State changed;
        flag(changed);
        QAccessibleStateChangeEvent event(iface, changed);
        Send(&event);
    };
    tell(told.checked, now.checked, [](QAccessible::State& c) { c.checked = true; });
    tell(told.pressed, now.pressed, [](QAccessible::State& c) { c.pressed = true; });
    tell(told.expanded, now.expanded, [](QAccessible::State& c) { c.expanded = true; });
    tell(told.hotTracked, now.hotTracked, [](QAccessible::State& c) { c.hotTracked = true; });
    told = now;
}

void FlushStates()
{
    const std::vector<const TControl*> pending = std::move(gPendingStates);
    gPendingStates.clear();
    for (const TControl* control : pending)
        TellStates(control);
}

QAccessibleInterface* Factory(const QString&, QObject* object)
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

} // namespace

void InstallAccessibility()
{
    QAccessible::installFactory(Factory);
    QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(RouteEvent);
    if (previous != RouteEvent)
        gPreviousHandler = previous;
}

void SetAccessibleEventSink(TAccessibleEventSink sink)
{
    gSink = std::move(sink);
    gLastFocus = 0;
    gFocusedParts.clear();
}

void FlushAccessibleStates()
{
    FlushStates();
}

void AccessibleChanged(const TControl* control, TAccessibleChange change)
{
    if (change == TAccessibleChange::Destroyed) {
        std::erase(gPendingStates, control);
        ForgetWindowless(control);
        return;
    }
    if (!Listening())
        return;
    QAccessibleInterface* iface = InterfaceOf(control);
    if (iface == nullptr)
        return;
    switch (change) {
    case TAccessibleChange::Focus: {
        QAccessibleEvent event(iface, QAccessible::Focus);
        Send(&event);
        break;
    }
    case TAccessibleChange::Name: {
        // A state waiting to be told goes first: a screen reader hears "checked" while the control
        // is still its focus, before whatever the change sets off elsewhere.
        if (const auto it = std::find(gPendingStates.begin(), gPendingStates.end(), control); it != gPendingStates.end()) {
            gPendingStates.erase(it);
            TellStates(control);
        }
        QAccessibleEvent event(iface, QAccessible::NameChanged);
        Send(&event);
        break;
    }
    case TAccessibleChange::Description: {
        QAccessibleEvent event(iface, QAccessible::DescriptionChanged);
        Send(&event);
        break;
    }
    case TAccessibleChange::State: {
        if (std::find(gPendingStates.begin(), gPendingStates.end(), control) != gPendingStates.end())
            break;
        gPendingStates.push_back(control);
        if (gPendingStates.size() == 1)
            QMetaObject::invokeMethod(qApp, [] { FlushStates(); }, Qt::QueuedConnection);
        break;
    }
    case TAccessibleChange::Destroyed:
        break;
    }
}
