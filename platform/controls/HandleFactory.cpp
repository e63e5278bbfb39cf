#include "platform/controls/HandleFactory.h"

#include "platform/core/Backend.h"

namespace {
TBackendSlot<IHandleFactory> gFactory("Creating a window");
}

void SetHandleFactory(IHandleFactory* factory)
{
    gFactory.Install(factory);
}

IHandleFactory& HandleFactory()
{
    return gFactory.Get();
}
