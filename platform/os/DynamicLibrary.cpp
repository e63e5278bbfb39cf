#include "platform/os/DynamicLibrary.h"

#include <dlfcn.h>

#include "platform/core/Backend.h"

namespace {
// The innermost scope's loader, or null for the backend's.
IDynamicLibraryService* gScoped = nullptr;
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
    return gScoped != nullptr ? *gScoped : Backend("Loading a library").Libraries();
}

TLibraryLoaderScope::TLibraryLoaderScope(IDynamicLibraryService& loader) : FPrevious(gScoped)
{
    gScoped = &loader;
}

TLibraryLoaderScope::~TLibraryLoaderScope()
{
    gScoped = FPrevious;
}
