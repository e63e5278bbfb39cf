// A small setup guide showing the installed-cards window and a calibration circle.
#include <cstdio>

#include "examples/calibration/DemoForm.h"
#include "platform/forms/Application.h"
#include "platform/os/OsServices.h"
#include "platform/forms/Startup.h"
#include "platform/qt/QtBackend.h"

int main(int argc, char** argv)
{
    InstallQtBackend();
    std::string error;
    if (!InitializeApplication(argc, argv, error)) {
        std::fprintf(stderr, "calibration-demo: %s\n", error.c_str());
        return 1;
    }
    Application->Title = "Calibration demo";
    try {
        new TDemoForm(Application);
    } catch (const std::exception& e) {
        const std::string message = std::string("The demo's stored layout cannot be loaded: ") + e.what();
        std::fprintf(stderr, "calibration-demo: %s\n", message.c_str());
        MessageBox(message, "Calibration demo", MB_OK | MB_ICONERROR);
        FinalizeApplication();
        return 2;
    }
    const int code = Application->Run();
    FinalizeApplication();
    return code;
}
