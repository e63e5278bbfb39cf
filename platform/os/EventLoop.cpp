/*
 * Hands out the installed backend's event loop, asking the backend on each call.
 */
#include "platform/os/EventLoop.h"

#include "platform/core/Backend.h"

IEventLoop& EventLoop()
{
    return Backend("The event loop").Loop();
}
