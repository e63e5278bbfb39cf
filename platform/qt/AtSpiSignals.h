#pragma once

#include <QDBusMessage>
#include <QString>

class QAccessibleEvent;

// The events the toolkit's AT-SPI bridge gets wrong, sent by the program on the bridge's own bus
// connection instead: a name or description change carries the new text (the bridge sends the
// object's reference, which a screen reader cannot speak), and a change of the focused state alone
// carries the state as it now is (the bridge tells focus arriving, never focus leaving a part).

// The signal for the event as sent by `sender` (a unique bus name); an invalid message for an
// event the bridge sends rightly.
QDBusMessage AtSpiSignal(QAccessibleEvent* event, const QString& sender);
// Sends the event's signal; false when the event is the bridge's to send or the bridge has no
// connection.
bool SendAtSpiSignal(QAccessibleEvent* event);
