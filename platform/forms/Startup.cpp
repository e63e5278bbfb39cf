/*
 * Takes a program from toolkit start to toolkit end, forwarding the toolkit work to
 * ApplicationToolkit. RunProgram fixes the order of the steps: BeforeToolkit, initialization,
 * title, AfterToolkit, MakeWindows, Run, finalization. Steps left unset are skipped, except that
 * Run falls back to the application's event loop.
 */
#include "platform/forms/Startup.h"

#include <cstdio>
#include <exception>

#include "platform/core/Translation.h"
#include "platform/forms/Application.h"
#include "platform/forms/ApplicationToolkit.h"
#include "platform/os/OsServices.h"

bool InitializeApplication(int& argc, char** argv, std::string& error, TToolkitStart how)
{
    return ApplicationToolkit().Initialize(argc, argv, how, error);
}

bool InitializeWithoutDisplay(int& argc, char** argv, std::string& error)
{
    return InitializeApplication(argc, argv, error, TToolkitStart::WithoutDisplay);
}

void FinalizeApplication()
{
    ApplicationToolkit().Finalize();
}

double PrimaryDeviceScale()
{
    return ApplicationToolkit().PrimaryDeviceScale();
}

int RunProgram(int& argc, char** argv, const TProgramStart& start)
{
    if (start.BeforeToolkit)
        start.BeforeToolkit();
    std::string error;
    if (!InitializeApplication(argc, argv, error)) {
        std::fprintf(stderr, "%s: %s\n", start.Name.c_str(), error.c_str());
        // A failed start returns without FinalizeApplication; the two later exits both call it
        // first.
        return 1;
    }
    Application->Title = Tr("TApplication", start.Title);
    if (start.AfterToolkit)
        start.AfterToolkit();
    try {
        if (start.MakeWindows)
            start.MakeWindows();
    } catch (const std::exception& e) {
        const std::string message = Substitute(Tr("TApplication", "%1 cannot be loaded: %2"), {Tr("TApplication", start.WindowsSource), e.what()});
        std::fprintf(stderr, "%s: %s\n", start.Name.c_str(), message.c_str());
        // The box needs a running toolkit, so it is shown before FinalizeApplication.
        MessageBox(message, Application->Title, MB_OK | MB_ICONERROR);
        FinalizeApplication();
        return 2;
    }
    const int code = start.Run ? start.Run() : Application->Run();
    FinalizeApplication();
    return code;
}
