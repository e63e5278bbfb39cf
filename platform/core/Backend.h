#pragma once

#include <string>

#include "platform/core/Exceptions.h"

// The model reaches its toolkit only through interfaces it owns (widget handles, text, the event
// loop, start-up, resources, OS services); a backend installs its realisations at start, before
// anything is shown (the Qt one: InstallQtBackend in platform/qt/QtBackend.h). One slot holds one
// such interface.
template <class Interface>
class TBackendSlot {
public:
    // `what` names the service in the error raised when it is used before installation.
    explicit constexpr TBackendSlot(const char* what) : FWhat(what) {}

    void Install(Interface* realisation) { FRealisation = realisation; }
    Interface* Installed() const { return FRealisation; }

    // The realisation; using one that was never installed is a programming error, reported as such
    // rather than as a null dereference.
    Interface& Get() const
    {
        if (FRealisation == nullptr)
            throw EInvalidOperation(std::string(FWhat) +
                                    " used before a toolkit backend was installed (call InstallQtBackend() at start)");
        return *FRealisation;
    }

private:
    const char* FWhat;
    Interface* FRealisation = nullptr;
};
