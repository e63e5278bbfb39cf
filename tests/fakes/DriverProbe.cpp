// Binds the driver library the way the program does, in a process of its own so that the
// library search path can be chosen, and prints what happened as key=value lines.
#include <dlfcn.h>

#include <cstdio>

#include "driver/KorDrv.h"
#include "platform/os/DynamicLibrary.h"

namespace {

// The system loader, counting the load attempts.
class TCountingLibraries : public TSystemDynamicLibraries {
public:
    int Loads = 0;
    void* Load(const std::string& fileName) override
    {
        ++Loads;
        return TSystemDynamicLibraries::Load(fileName);
    }
};

bool StillLoaded()
{
    return dlopen(DriverLibraryFileName, RTLD_NOW | RTLD_NOLOAD) != nullptr;
}

} // namespace

int main()
{
    TCountingLibraries libraries;
    TLibraryLoaderScope loading(libraries);

    std::printf("loaded_before=%d\n", StillLoaded());
    BindDriverLibrary();
    std::printf("bound=%d\n", DriverBound);
    std::printf("count=%d\n", static_cast<int>(DriverCardCount()));
    std::printf("loads=%d\n", libraries.Loads);
    std::printf("loaded=%d\n", StillLoaded());
    std::printf("first_entry=%d\n", GetNumCards != nullptr);
    std::printf("last_entry=%d\n", RelOutPortDWord != nullptr);

    BindDriverLibrary();
    std::printf("retry_bound=%d\n", DriverBound);
    std::printf("retry_loads=%d\n", libraries.Loads);

    return 0;
}
