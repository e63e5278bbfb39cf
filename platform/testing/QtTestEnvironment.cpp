/*
 * Starts a test program by handing the Qt backend to StartTestApplication.
 */
#include "platform/qt/QtBackend.h"
#include "platform/testing/TestEnvironment.h"

void StartQtTestApplication(int& argc, char** argv)
{
    StartTestApplication(QtBackend(), argc, argv);
}
