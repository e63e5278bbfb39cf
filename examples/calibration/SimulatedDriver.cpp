#include "examples/calibration/SimulatedDriver.h"

#include "driver/KorDrv.h"

namespace {

int32_t SimulatedGetNumCards()
{
    return 1;
}

// Every other entry point: present, never called while simulating.
void SimulatedEntryPoint() {}

// Any address that is not a real library handle.
char gSimulatedLibrary;

} // namespace

void* TSimulatingLoader::Load(const std::string& fileName)
{
    FSimulating = false;
    if (void* library = FReal.Load(fileName))
        return library;
    if (fileName != DriverLibraryFileName)
        return nullptr;
    FSimulating = true;
    return &gSimulatedLibrary;
}

void* TSimulatingLoader::Symbol(void* library, const std::string& name)
{
    if (library != &gSimulatedLibrary)
        return FReal.Symbol(library, name);
    if (name == "GetNumCards")
        return reinterpret_cast<void*>(&SimulatedGetNumCards);
    return reinterpret_cast<void*>(&SimulatedEntryPoint);
}

TSimulatedDriverScope::TSimulatedDriverScope() : FLoader(DynamicLibraries()), FScope(FLoader) {}
