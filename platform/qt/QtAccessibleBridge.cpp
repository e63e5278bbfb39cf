/*
 * Takes accessibility events from the program's controls and from the toolkit, and passes them to
 * assistive technology. Changed turns a control's change into a Qt event for Send; these and the
 * toolkit's own events meet in Route, which redirects focus and drops repeats, and Deliver then
 * picks the way out. State changes wait in FPendingStates until FlushStates compares each control
 * with what its record says was last told. Install has to run before the toolkit's events come
 * this way.
 */
#include "platform/qt/QtAccessibleBridge.h"

#include <QApplication>
#include <algorithm>

#include "platform/controls/Control.h"
#include "platform/controls/WinControl.h"
#include "platform/core/Backend.h"
#include "platform/qt/AccessibleFactory.h"
#include "platform/qt/AtSpiSignals.h"
#include "platform/qt/ControlWidget.h"
#include "platform/qt/QtAccessibleRecord.h"
#include "platform/qt/QtHandle.h"
#include "platform/qt/WindowlessAccessible.h"

namespace {

// The toolkit takes a plain function as its event handler: it finds the bridge through the
// installed backend. With no Qt bridge installed, the event goes the toolkit's own way.
void RouteEvent(QAccessibleEvent* event)
{
    if (TQtAccessibleBridge* bridge = InstalledQtBridge()) {
        bridge->Route(event);
        return;
    }
    // updateAccessibility calls the installed handler, so with this one left in place the call
    // would come straight back here without end. It is put back afterwards.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(RouteEvent);
}

} // namespace

TQtAccessibleBridge* InstalledQtBridge()
{
    if (!BackendInstalled())
        return nullptr;
    return dynamic_cast<TQtAccessibleBridge*>(&AccessibleBridge());
}

void TQtAccessibleBridge::Install()
{
    QAccessible::installFactory(ProgramInterface);
    QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(RouteEvent);
    // A second Install gets RouteEvent itself back. Kept as the previous handler, it would make
    // Deliver send events round to Route again for ever.
    if (previous != RouteEvent)
        FPreviousHandler = previous;
}

void TQtAccessibleBridge::SetEventSink(TAccessibleEventSink sink)
{
    FSink = std::move(sink);
    // Forgetting the last focus lets a new sink hear the next focus event even when it names the
    // element told last.
    FLastFocus = 0;
    FFocusedParts.clear();
}

void TQtAccessibleBridge::Deliver(QAccessibleEvent* event)
{
    // The ways out are tried in order, and the first that takes the event ends the search: the
    // sink, the AT-SPI signal, the earlier handler, then the toolkit's own path.
    if (FSink) {
        FSink(event);
        return;
    }
    if (SendAtSpiSignal(event))
        return;
    if (FPreviousHandler != nullptr) {
        FPreviousHandler(event);
        return;
    }
    // The platform's bridge is reached through the toolkit's own path, without this handler.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(RouteEvent);
}

void TQtAccessibleBridge::TellPartsUnfocused(QAccessibleInterface* focus)
{
    // The old list moves to a local, so the loop walks a fixed list while the member is free to
    // collect the new focus's parts.
    const std::vector<QAccessible::Id> parts = std::move(FFocusedParts);
    FFocusedParts.clear();
    for (const QAccessible::Id part : parts) {
        // Ids are kept instead of pointers, because an interface may have been deleted since; its
        // id then yields null and the part is skipped.
        QAccessibleInterface* iface = QAccessible::accessibleInterface(part);
        if (iface == nullptr || !iface->isValid() || iface->state().focused)
            continue;
        QAccessible::State focused;
        // The event carries which flags changed, not their new values. A listener reads the value
        // from the interface, which by now reports itself unfocused.
        focused.focused = true;
        QAccessibleStateChangeEvent event(iface, focused);
        Deliver(&event);
    }
    // Remembers the direct children that report focus along with the new element, for the next
    // time the focus moves.
    for (int i = 0; i < focus->childCount(); ++i)
        if (QAccessibleInterface* child = focus->child(i); child != nullptr && child->state().focused)
            FFocusedParts.push_back(QAccessible::uniqueId(child));
}

void TQtAccessibleBridge::Route(QAccessibleEvent* event)
{
    if (event->type() != QAccessible::Focus) {
        Deliver(event);
        return;
    }
    QAccessibleInterface* target = event->accessibleInterface();
    // When the focused widget carries a focused windowless child, the child is announced in its
    // place. The tests run left to right, so Control() is used only after ControlOf has found a
    // control.
    if (auto* carrier = dynamic_cast<TControlWidget*>(event->object()); carrier != nullptr && carrier->hasFocus()
        && TQtHandle::ControlOf(carrier) != nullptr && carrier->Control()->FocusedChild() != nullptr)
        target = WindowlessInterface(carrier->Control()->FocusedChild());
    if (target == nullptr)
        return;
    const QAccessible::Id id = QAccessible::uniqueId(target);
    if (id == FLastFocus)
        return;
    // Recorded before anything is delivered, so the same focus raised again on the way out counts
    // as a repeat. Only repeats in a row are dropped: A, A, B, A is told as A, B, A. The old parts
    // are told unfocused before the new focus is announced.
    FLastFocus = id;
    TellPartsUnfocused(target);
    if (target == event->accessibleInterface()) {
        Deliver(event);
        return;
    }
    // The incoming event names the carrier widget, so the child needs an event of its own.
    QAccessibleEvent focus(target, QAccessible::Focus);
    Deliver(&focus);
}

// The program's own events. With a sink (tests), they are routed even where the platform has no
// bridge to make the toolkit pass them on.
void TQtAccessibleBridge::Send(QAccessibleEvent* event)
{
    if (FSink)
        Route(event);
    else
        QAccessible::updateAccessibility(event);
}

bool TQtAccessibleBridge::Listening() const
{
    return QAccessible::isActive() || FSink;
}

void TQtAccessibleBridge::TellStates(const TControl* control)
{
    QAccessibleInterface* iface = InterfaceOf(control);
    if (iface == nullptr || !iface->isValid())
        return;
    const QAccessible::State now = iface->state();
    QAccessible::State& told = RecordOf(*control).Told;
    // One event for each of the four flags below that differs: if checked and expanded have both
    // turned on since the last telling, two events go out. A new record starts with every flag
    // clear, so the first telling reports those that are on.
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

void TQtAccessibleBridge::FlushStates()
{
    // Emptied before the telling starts: a state change raised meanwhile goes into a fresh list
    // and queues its own flush.
    const std::vector<const TControl*> pending = std::move(FPendingStates);
    FPendingStates.clear();
    for (const TControl* control : pending)
        TellStates(control);
}

void TQtAccessibleBridge::Changed(const TControl* control, TAccessibleChange change)
{
    // Handled ahead of the Listening test, so the pointer leaves the waiting list even when nobody
    // listens any more, and before InterfaceOf, so no interface is asked for a control that is
    // going away.
    if (change == TAccessibleChange::Destroyed) {
        // The control's record (and the interface it registered) goes with the control.
        std::erase(FPendingStates, control);
        return;
    }
    // Tested before InterfaceOf, which spares looking up an interface nobody wants.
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
        if (const auto it = std::find(FPendingStates.begin(), FPendingStates.end(), control); it != FPendingStates.end()) {
            FPendingStates.erase(it);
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
        // A control waits only once however often it changes, and keeps its first place in the
        // order.
        if (std::find(FPendingStates.begin(), FPendingStates.end(), control) != FPendingStates.end())
            break;
        FPendingStates.push_back(control);
        // A size of 1 means the list was empty, so one flush serves all controls that join before
        // it runs. If the Name case has emptied the list meanwhile, a flush finds nothing and does
        // nothing.
        if (FPendingStates.size() == 1)
            QMetaObject::invokeMethod(qApp, [this] { FlushStates(); }, Qt::QueuedConnection);
        break;
    }
    case TAccessibleChange::Destroyed:
        break;
    }
}
