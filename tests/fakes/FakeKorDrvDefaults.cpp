// Every other entry point of the stand-in driver library: does nothing and answers 0. Defined weak,
// so that the behaviours of FakeKorDrv.cpp take their place. Built with FAKE_KORDRV_PARTIAL, the
// last entry point is exported under another name, so the library lacks RelOutPortDWord.
#include "driver/KorDrvEntryPoints.h"

#ifdef FAKE_KORDRV_PARTIAL
#define RelOutPortDWord RelOutPortDWord_Missing
#endif

// The stand-ins take the parameters and ignore them.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#define FAKE_DEFAULT(name, result, parameters) \
    extern "C" __attribute__((weak, visibility("default"))) result name parameters { return result(); }
KORDRV_ENTRY_POINTS(FAKE_DEFAULT)
