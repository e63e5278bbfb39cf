/*
 * Looks the toolkit up in the installed backend on each call.
 */
#include "platform/forms/ApplicationToolkit.h"

#include "platform/core/Backend.h"

IApplicationToolkit& ApplicationToolkit()
{
    return Backend("Starting the application").Application();
}
