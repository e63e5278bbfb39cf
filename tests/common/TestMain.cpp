// Entry point of the tests with the toolkit: one application object for the whole run, offscreen
// unless told otherwise.
#include <gtest/gtest.h>

#include "platform/testing/TestEnvironment.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    StartQtTestApplication(argc, argv);
    const int result = RUN_ALL_TESTS();
    StopTestApplication();
    return result;
}
