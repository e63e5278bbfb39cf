/*
 * Builds AT-SPI signals for a few kinds of accessibility event and sends them on the D-Bus
 * connection named "a11y". AtSpiSignal chooses and fills the message, and an invalid message means
 * the event is not handled here. SendAtSpiSignal turns that into false, so its caller can pass the
 * event on by another route.
 */
#include "platform/qt/AtSpiSignals.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace {

const QString kObjectPrefix = QStringLiteral("/org/a11y/atspi/accessible/");
const QString kRootPath = QStringLiteral("/org/a11y/atspi/accessible/root");
const QString kObjectEvents = QStringLiteral("org.a11y.atspi.Event.Object");

// Where the bridge publishes an interface: the application at the root, every other one by its id.
QString PathOf(QAccessibleInterface* iface)
{
    if (iface->role() == QAccessible::Application)
        return kRootPath;
    return kObjectPrefix + QString::number(QAccessible::uniqueId(iface));
}

// The bridge's event signature: kind, two numbers, the value, and the application's reference.
QDBusMessage ObjectEvent(const QString& path, const QString& member, const QString& kind, int detail, const QVariant& value,
                         const QString& sender)
{
    // The reference is a structure of bus name and object path, closed before it goes into the
    // message; the whole signature comes out as siiv(so).
    QDBusArgument application;
    application.beginStructure();
    application << sender << QDBusObjectPath(kRootPath);
    application.endStructure();
    QDBusMessage message = QDBusMessage::createSignal(path, kObjectEvents, member);
    // The QDBusVariant wrapper keeps the fourth argument a variant on the wire; without it the
    // signature would change with the type of the value.
    message << kind << detail << 0 << QVariant::fromValue(QDBusVariant(value)) << QVariant::fromValue(application);
    return message;
}

// True only if focused is the sole change: focused and checked changing together gives false, and
// the event is left to the bridge.
bool FocusedAlone(const QAccessible::State& changed)
{
    QAccessible::State focused;
    focused.focused = true;
    return changed == focused;
}

} // namespace

QDBusMessage AtSpiSignal(QAccessibleEvent* event, const QString& sender)
{
    QAccessibleInterface* iface = event->accessibleInterface();
    if (iface == nullptr || !iface->isValid())
        return {};
    const QString path = PathOf(iface);
    switch (event->type()) {
    case QAccessible::NameChanged:
        return ObjectEvent(path, QStringLiteral("PropertyChange"), QStringLiteral("accessible-name"), 0,
                           iface->text(QAccessible::Name), sender);
    case QAccessible::DescriptionChanged:
        return ObjectEvent(path, QStringLiteral("PropertyChange"), QStringLiteral("accessible-description"), 0,
                           iface->text(QAccessible::Description), sender);
    case QAccessible::StateChanged: {
        if (!FocusedAlone(static_cast<QAccessibleStateChangeEvent*>(event)->changedStates()))
            return {};
        // The value of a state change is the object itself, as the bridge sends it.
        QDBusArgument self;
        // The structure names this object by its own path, unlike the application reference, which
        // uses the root path.
        self.beginStructure();
        self << sender << QDBusObjectPath(path);
        self.endStructure();
        // The event says which states changed but not which way, so the direction is read from the
        // interface: 1 for focus gained, 0 for focus lost.
        return ObjectEvent(path, QStringLiteral("StateChanged"), QStringLiteral("focused"),
                           iface->state().focused ? 1 : 0, QVariant::fromValue(self), sender);
    }
    default:
        return {};
    }
}

bool SendAtSpiSignal(QAccessibleEvent* event)
{
    // Looks up an existing connection by name and opens none; if nothing has that name, it reports
    // itself as not connected.
    const QDBusConnection bridge(QStringLiteral("a11y"));
    if (!bridge.isConnected())
        return false;
    const QDBusMessage message = AtSpiSignal(event, bridge.baseService());
    // An invalid message stops here before the send, and a send that fails also gives false.
    return message.type() == QDBusMessage::SignalMessage && bridge.send(message);
}
