/*
 * Asks the installed backend for its bridge on each call.
 */
#include "platform/controls/AccessibleBridge.h"

#include "platform/core/Backend.h"

IAccessibleBridge& AccessibleBridge()
{
    return Backend("Telling assistive technology of a change").Accessibility();
}
