#include "platform/os/DynamicLibrary.h"

#include <dlfcn.h>

namespace {
TSystemDynamicLibraries gSystemLibraries;
IDynamicLibraryService* gLibraries = &gSystemLibraries;
}

bool IsPlainLibraryName(const std::string& fileName)
{
    return !fileName.empty() && fileName.find('/') == std::string::npos
        && fileName.find('\0') == std::string::npos;
}

void* TSystemDynamicLibraries::Load(const std::string& fileName)
{
    // An empty name would give the main program, a slash a path lookup.
    if (!IsPlainLibraryName(fileName))
        return nullptr;
    return dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* TSystemDynamicLibraries::Symbol(void* library, const std::string& name)
{
    // dlsym treats a null handle as the global scope; a missing library has no symbols.
    if (library == nullptr || name.empty() || name.find('\0') != std::string::npos)
        return nullptr;
    return dlsym(library, name.c_str());
}

IDynamicLibraryService& DynamicLibraries()
{
    return *gLibraries;
}

void SetDynamicLibraries(IDynamicLibraryService* service)
{
    gLibraries = service != nullptr ? service : &gSystemLibraries;
}
