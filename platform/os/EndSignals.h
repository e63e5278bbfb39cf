#pragma once

#include <functional>

// SIGTERM, SIGINT and SIGHUP ask the program to end. Their handler only notes the signal; onSignal
// runs later from the event loop, where the program can end as it does from its own menu (its
// windows closed, its files removed) instead of wherever the signal struck. Once a signal has
// been served, the next one ends the program at once, as it would by default.
// A signal the program was started with ignored stays ignored (nohup). Needs the event loop; a
// signal that comes before the loop runs is served when it does.
void EndOnSignals(std::function<void(int signal)> onSignal);
