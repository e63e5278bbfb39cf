#pragma once

#include "platform/forms/Application.h"

// Runs a model call from a toolkit event handler: an error is shown through the application's error
// display, never let loose in the event loop.
template <class F>
void Guarded(F&& f)
{
    try {
        f();
    } catch (...) {
        Application->HandleException();
    }
}
