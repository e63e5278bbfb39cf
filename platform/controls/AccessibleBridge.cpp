#include "platform/controls/AccessibleBridge.h"

namespace {
IAccessibleBridge* gBridge = nullptr;
}

void SetAccessibleBridge(IAccessibleBridge* bridge)
{
    gBridge = bridge;
}

IAccessibleBridge* AccessibleBridge()
{
    return gBridge;
}
