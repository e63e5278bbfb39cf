#pragma once

// Binding of the maker's driver library. The program does not link against it: the library is
// loaded by file name on first need, so the program also starts where no driver is installed.

#include <cstdint>

#include "driver/KorDrvEntryPoints.h"

inline constexpr char DriverLibraryFileName[] = "KORDRV.dll";

// The library's entry points (driver/KorDrvEntryPoints.h), each a reference T<name> <name>, empty
// until looked up and empty where the library lacks the name. Only GetNumCards is called by this
// program; the others are bound so that a library missing any of them is not taken for the maker's.
#define KORDRV_DECLARE_REFERENCE(name, result, parameters) \
    using T##name = result(*) parameters;                 \
    extern T##name name;
KORDRV_ENTRY_POINTS(KORDRV_DECLARE_REFERENCE)
#undef KORDRV_DECLARE_REFERENCE

// True once the library is loaded and every entry point above was found.
extern bool DriverBound;

// Loads the library and looks up all entry points, unless already bound. Binding is all or
// nothing; after a failure the next call tries again. The library is never released.
void BindDriverLibrary();

// What GetNumCards answers, or 0 while the library is not bound (never calls an empty
// reference). Does not bind by itself.
int32_t DriverCardCount();

// For tests: forgets the binding (the library itself stays loaded).
void ResetDriverBinding();
