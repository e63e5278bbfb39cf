#pragma once

#include <QtGlobal>

// A task bar, a pager or a script minimises a window by a message to the root window that names it
// (WM_CHANGE_STATE to IconicState, or _NET_WM_STATE adding _NET_WM_STATE_HIDDEN). A window manager
// that minimises a whole transient group at once changes every window of it alike, so the message
// is the one sign of whose minimise it was. The watch listens for those messages on a connection of
// its own (so that the toolkit's connection sees nothing it did not ask for) and remembers the last
// one for a moment.
namespace MinimiseRequestWatch {

// Starts the one watch of the application, once; nothing outside an X11 session.
void Install();
// The window a minimise was asked for in the last half second, or 0.
quintptr RecentRequest();

} // namespace MinimiseRequestWatch
