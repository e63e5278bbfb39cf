#include "platform/forms/ApplicationToolkit.h"

#include "platform/core/Backend.h"

namespace {
TBackendSlot<IApplicationToolkit> gToolkit("Starting the application");
}

void SetApplicationToolkit(IApplicationToolkit* toolkit)
{
    gToolkit.Install(toolkit);
}

IApplicationToolkit& ApplicationToolkit()
{
    return gToolkit.Get();
}
