// Entry point of the tests that run on the recording backend, with no toolkit.
#include <gtest/gtest.h>

#include "platform/testing/RecordingBackend.h"
#include "platform/testing/TestEnvironment.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    StartTestApplication(RecordingBackend(), argc, argv);
    const int result = RUN_ALL_TESTS();
    StopTestApplication();
    return result;
}
