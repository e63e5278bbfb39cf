#include "driver/KorDrv.h"

#include <iterator>
#include <type_traits>

#include "platform/os/DynamicLibrary.h"

#define KORDRV_DEFINE_REFERENCE(name, result, parameters) T##name name = nullptr;
KORDRV_ENTRY_POINTS(KORDRV_DEFINE_REFERENCE)
#undef KORDRV_DEFINE_REFERENCE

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

#define ENTRY(name, result, parameters) TEntryPoint{#name, &Assign<name>},

// Looked up in this order.
constexpr TEntryPoint EntryPoints[] = {KORDRV_ENTRY_POINTS(ENTRY)};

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
