#pragma once

#include <QAccessible>
#include <functional>

// The accessibility events as they leave the program, for tests: with a sink set, every event that
// would reach the platform's bridge (after the program's own routing) goes to the sink instead.
using TAccessibleEventSink = std::function<void(QAccessibleEvent*)>;
void SetAccessibleEventSink(TAccessibleEventSink sink);
// Tells the state changes still waiting for the event loop now.
void FlushAccessibleStates();
