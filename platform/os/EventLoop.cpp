#include "platform/os/EventLoop.h"

#include "platform/core/Backend.h"

namespace {
TBackendSlot<IEventLoop> gLoop("The event loop");
}

void SetEventLoop(IEventLoop* loop)
{
    gLoop.Install(loop);
}

IEventLoop* InstalledEventLoop()
{
    return gLoop.Installed();
}

IEventLoop& EventLoop()
{
    return gLoop.Get();
}
