#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

// The toolkit's own X connection, or none without an X display.
xcb_connection_t* ToolkitXcbConnection();

// An xcb reply (or error), freed as xcb asks.
template <class T>
using TXcbReply = std::unique_ptr<T, decltype(&std::free)>;

template <class T>
TXcbReply<T> OwnReply(T* reply)
{
    return TXcbReply<T>(reply, &std::free);
}
