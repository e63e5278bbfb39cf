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

// The loader in use: the innermost TLibraryLoaderScope's, else the installed backend's
// (EInvalidOperation when no backend is installed: there is no loader to fall back on).
IDynamicLibraryService& DynamicLibraries();

// For as long as it lives, libraries load through `loader` (a stand-in for a library that may not
// be installed, or a test's double); then the loader that was in use before comes back. Scopes nest
// and end in the reverse order of their start.
class TLibraryLoaderScope {
public:
    explicit TLibraryLoaderScope(IDynamicLibraryService& loader);
    ~TLibraryLoaderScope();
    TLibraryLoaderScope(const TLibraryLoaderScope&) = delete;
    TLibraryLoaderScope& operator=(const TLibraryLoaderScope&) = delete;

private:
    IDynamicLibraryService* FPrevious;
};
