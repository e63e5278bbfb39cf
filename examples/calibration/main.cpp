// A small setup guide showing the installed-cards window and a calibration circle.
#include "examples/calibration/DemoForm.h"
#include "platform/core/Backend.h"
#include "platform/forms/Application.h"
#include "platform/forms/Startup.h"
#include "platform/qt/QtBackend.h"

int main(int argc, char** argv)
{
    InstallBackend(QtBackend());
    TProgramStart start;
    start.Name = "calibration-demo";
    start.Title = "Calibration demo";
    start.WindowsSource = "The demo's stored layout";
    start.MakeWindows = [] { new TDemoForm(Application); };
    return RunProgram(argc, argv, start);
}
