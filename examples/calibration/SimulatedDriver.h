#pragma once

#include <string>

#include "platform/os/DynamicLibrary.h"

// Stands in for the maker's driver library where it is not installed, so that the demo shows its
// features on any computer: one card, every entry point present. A real library always wins.
class TSimulatingLoader : public IDynamicLibraryService {
public:
    explicit TSimulatingLoader(IDynamicLibraryService& real) : FReal(real) {}
    void* Load(const std::string& fileName) override;
    void* Symbol(void* library, const std::string& name) override;
    // Whether the last load of the driver library fell back to the simulation.
    bool Simulating() const { return FSimulating; }

private:
    IDynamicLibraryService& FReal;
    bool FSimulating = false;
};

// Installs a simulating loader over the current one for as long as it lives.
class TSimulatedDriverScope {
public:
    TSimulatedDriverScope();
    TSimulatedDriverScope(const TSimulatedDriverScope&) = delete;
    TSimulatedDriverScope& operator=(const TSimulatedDriverScope&) = delete;
    const TSimulatingLoader& Loader() const { return FLoader; }

private:
    TSimulatingLoader FLoader;
    TLibraryLoaderScope FScope;
};
