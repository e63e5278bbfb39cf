/*
 * Asks the backend for its factory on each call, keeping no copy.
 */
#include "platform/controls/HandleFactory.h"

#include "platform/core/Backend.h"

IHandleFactory& HandleFactory()
{
    return Backend("Creating a window").Handles();
}
