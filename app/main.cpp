// The setup guide: one main window made from its stored layout.
#include <cstdio>

#include "app/MainForm.h"
#include "platform/Application.h"
#include "platform/Exceptions.h"
#include "platform/OsServices.h"
#include "platform/Startup.h"

int main(int argc, char** argv)
{
    std::string error;
    if (!InitializeApplication(argc, argv, error)) {
        std::fprintf(stderr, "setup-guide: %s\n", error.c_str());
        return 1;
    }
    Application->Title = "Setup";
    SetApplicationIcon(":/icons/setup-guide.png");
    try {
        new TMainForm(Application);
    } catch (const std::exception& e) {
        const std::string message = std::string("The main window's stored layout cannot be loaded: ") + e.what();
        std::fprintf(stderr, "setup-guide: %s\n", message.c_str());
        MessageBox(message, "Setup", MB_OK | MB_ICONERROR);
        FinalizeApplication();
        return 2;
    }
    const int code = Application->Run();
    FinalizeApplication();
    return code;
}
