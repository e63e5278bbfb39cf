#include "driver/KorDrv.h"

#include <iterator>
#include <type_traits>

#include "platform/os/DynamicLibrary.h"

TGetNumCards GetNumCards = nullptr;
TQueryCardInfo QueryCardInfo = nullptr;
TQueryBARBase QueryBARBase = nullptr;
TWaitForIRQ WaitForIRQ = nullptr;
TCOSWaitForIRQ COSWaitForIRQ = nullptr;
TWDGHandleIRQ WDGHandleIRQ = nullptr;
TAbortRequest AbortRequest = nullptr;
TCloseCard CloseCard = nullptr;
TWDGInit WDGInit = nullptr;
TWDGSetTimeout WDGSetTimeout = nullptr;
TWDGSetResetDuration WDGSetResetDuration = nullptr;
TWDGPet WDGPet = nullptr;
TWDGReadTemp WDGReadTemp = nullptr;
TWDGReadStatus WDGReadStatus = nullptr;
TWDGStart WDGStart = nullptr;
TWDGStop WDGStop = nullptr;
TEmergencyReboot EmergencyReboot = nullptr;
TInPortB InPortB = nullptr;
TOutPortB OutPortB = nullptr;
TInPort InPort = nullptr;
TOutPort OutPort = nullptr;
TInPortL InPortL = nullptr;
TOutPortL OutPortL = nullptr;
TInPortDWord InPortDWord = nullptr;
TOutPortDWord OutPortDWord = nullptr;
TRelInPortB RelInPortB = nullptr;
TRelOutPortB RelOutPortB = nullptr;
TRelInPort RelInPort = nullptr;
TRelOutPort RelOutPort = nullptr;
TRelInPortL RelInPortL = nullptr;
TRelOutPortL RelOutPortL = nullptr;
TRelInPortDWord RelInPortDWord = nullptr;
TRelOutPortDWord RelOutPortDWord = nullptr;

bool DriverBound = false;

namespace {

template <auto& Reference>
void Assign(void* address)
{
    Reference = reinterpret_cast<std::remove_reference_t<decltype(Reference)>>(address);
}

struct TEntryPoint {
    const char* Name;
    void (*Set)(void* address);
};

#define ENTRY(name) TEntryPoint{#name, &Assign<name>}

// Looked up in this order.
constexpr TEntryPoint EntryPoints[] = {
    ENTRY(GetNumCards), ENTRY(QueryCardInfo), ENTRY(QueryBARBase), ENTRY(WaitForIRQ),
    ENTRY(COSWaitForIRQ), ENTRY(WDGHandleIRQ), ENTRY(AbortRequest), ENTRY(CloseCard),
    ENTRY(WDGInit), ENTRY(WDGSetTimeout), ENTRY(WDGSetResetDuration), ENTRY(WDGPet),
    ENTRY(WDGReadTemp), ENTRY(WDGReadStatus), ENTRY(WDGStart), ENTRY(WDGStop),
    ENTRY(EmergencyReboot), ENTRY(InPortB), ENTRY(OutPortB), ENTRY(InPort), ENTRY(OutPort),
    ENTRY(InPortL), ENTRY(OutPortL), ENTRY(InPortDWord), ENTRY(OutPortDWord),
    ENTRY(RelInPortB), ENTRY(RelOutPortB), ENTRY(RelInPort), ENTRY(RelOutPort),
    ENTRY(RelInPortL), ENTRY(RelOutPortL), ENTRY(RelInPortDWord), ENTRY(RelOutPortDWord),
};

#undef ENTRY

static_assert(std::size(EntryPoints) == 33);

} // namespace

void BindDriverLibrary()
{
    if (DriverBound)
        return;
    IDynamicLibraryService& libraries = DynamicLibraries();
    // Never released: the entry points must stay valid for the rest of the run, and a failed
    // binding keeps the library loaded as well.
    void* library = libraries.Load(DriverLibraryFileName);
    if (library == nullptr)
        return;
    bool all = true;
    for (const TEntryPoint& entry : EntryPoints) {
        void* address = libraries.Symbol(library, entry.Name);
        entry.Set(address);
        all = all && address != nullptr;
    }
    DriverBound = all;
}

int32_t DriverCardCount()
{
    if (!DriverBound || GetNumCards == nullptr)
        return 0;
    return GetNumCards();
}

void ResetDriverBinding()
{
    for (const TEntryPoint& entry : EntryPoints)
        entry.Set(nullptr);
    DriverBound = false;
}
