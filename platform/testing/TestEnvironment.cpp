#include "platform/testing/TestEnvironment.h"

#include <QApplication>
#include <cstdlib>

#include "platform/forms/Application.h"
#include "platform/qt/FontMapping.h"
#include "platform/qt/Realisations.h"
#include "platform/testing/TestServices.h"

void TrackToolkitFocus();

namespace {
QApplication* gTestApplication = nullptr;
}

void StartTestApplication(int& argc, char** argv)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    InstallQtBackend();
    gTestApplication = new QApplication(argc, argv);
    SetWindowSystemFeedback(false);
    InstallFontMapping();
    TestServices().Install();
    TrackToolkitFocus();
    InstallAccessibility();
}

void StopTestApplication()
{
    // Windows go while the toolkit runs, and the toolkit before static destruction begins.
    Application->DestroyComponents();
    delete gTestApplication;
    gTestApplication = nullptr;
}
