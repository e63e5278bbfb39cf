#pragma once

#include <string>

// Loading of shared libraries at run time. Libraries are found by plain file name through the
// system's library search order only, and once loaded they stay loaded for the rest of the
// process: there is deliberately no unload.
class IDynamicLibraryService {
public:
    virtual ~IDynamicLibraryService() = default;
    // The library's handle, or nullptr when it cannot be loaded or the name is refused.
    virtual void* Load(const std::string& fileName) = 0;
    // The address exported under name, or nullptr when library is nullptr or has no such name.
    virtual void* Symbol(void* library, const std::string& name) = 0;
};

// The system loader (dlopen/dlsym).
class TSystemDynamicLibraries : public IDynamicLibraryService {
public:
    void* Load(const std::string& fileName) override;
    void* Symbol(void* library, const std::string& name) override;
};

// True when fileName names a library only by its file name: not empty, no directory part, no
// embedded NUL. Anything else could make the loader look in a path or the working directory.
bool IsPlainLibraryName(const std::string& fileName);

// The service in use; the system loader unless another was installed.
IDynamicLibraryService& DynamicLibraries();
// Installs service (nullptr goes back to the system loader). The caller keeps ownership.
void SetDynamicLibraries(IDynamicLibraryService* service);
