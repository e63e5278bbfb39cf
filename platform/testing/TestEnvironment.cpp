#include "platform/testing/TestEnvironment.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/Backend.h"
#include "platform/forms/Startup.h"
#include "platform/testing/TestBackend.h"

void StartTestApplication(IBackend& toolkit, int& argc, char** argv)
{
    // Installed once, for the rest of the process: a second start is refused by InstallBackend
    // while the first backend stays whole.
    static TTestBackend* backend = nullptr;
    if (backend == nullptr)
        backend = new TTestBackend(toolkit);
    InstallBackend(*backend);
    std::string error;
    if (!InitializeApplication(argc, argv, error, TToolkitStart::Test)) {
        std::fprintf(stderr, "The %s backend cannot start for the tests: %s\n", toolkit.Name().c_str(), error.c_str());
        std::exit(1);
    }
}

void StopTestApplication()
{
    FinalizeApplication();
}
