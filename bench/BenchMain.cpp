// Benchmarks run offscreen with the test doubles of the OS services, like the tests.
#include <benchmark/benchmark.h>

#include "platform/testing/TestEnvironment.h"

int main(int argc, char** argv)
{
    StartQtTestApplication(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        StopTestApplication();
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    StopTestApplication();
    return 0;
}
