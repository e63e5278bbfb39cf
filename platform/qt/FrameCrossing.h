#pragma once

#include <QWindow>

#include <cstdint>

// The window manager's frame around a window tells the program nothing of the pointer. These ask
// the X server to report the pointer crossing the frame's border to this program too, so that a
// pointer resting on a frame costs nothing and its leaving is heard at once.

// Selects the crossing events of the outermost window around `window` (the frame; the window itself
// where there is none) and returns its id, 0 without an X display or when the window is gone.
std::uint32_t WatchFrameCrossings(WId window);

// Whether `xcbEvent` (an xcb_generic_event_t) tells the pointer left `frame` for a window outside it.
bool LeftFrame(const void* xcbEvent, std::uint32_t frame);
