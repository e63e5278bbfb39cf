/*
 * Keeps the process's one backend as a plain pointer that is not owned here, set by InstallBackend
 * and handed out by Backend.
 */
#include "platform/core/Backend.h"

#include "platform/core/Exceptions.h"

namespace {
IBackend* gBackend = nullptr;
}

void InstallBackend(IBackend& backend)
{
    // Installing the same object again changes nothing; a different one throws and leaves the
    // first in place.
    if (gBackend == &backend)
        return;
    if (gBackend != nullptr)
        throw EInvalidOperation("A second backend (" + backend.Name() + ") cannot replace the " + gBackend->Name()
                                + " backend: install one at start, once");
    gBackend = &backend;
}

IBackend& Backend(const char* what)
{
    if (gBackend == nullptr)
        throw EInvalidOperation(std::string(what)
                                + " used before a backend was installed (call InstallBackend(QtBackend()) at start)");
    return *gBackend;
}

bool BackendInstalled()
{
    return gBackend != nullptr;
}
