/*
 * Sets up a Qt application for a test: offscreen unless the environment names a platform, with
 * window-system feedback off and the test services installed.
 */
#include "platform/TestEnvironment.h"

#include <QApplication>
#include <cstdlib>

#include "platform/TestServices.h"
#include "platform/qt/HandleFactory.h"

void TrackToolkitFocus();

void StartTestApplication(int& argc, char** argv)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static, so it outlives this call, and a second call makes no second application.
    static QApplication app(argc, argv);
    SetWindowSystemFeedback(false);
    TestServices().Install();
    TrackToolkitFocus();
}
