// The setup guide: one main window made from its stored layout.
#include <cstdio>

#include "app/CommandLine.h"
#include "app/DoublePhotograph.h"
#include "app/GuideIdentity.h"
#include "app/MainForm.h"
#include "app/MainFormPreparation.h"
#include "app/SheetFile.h"
#include "app/SingleGuide.h"
#include "platform/forms/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/os/EndSignals.h"
#include "platform/os/OsServices.h"
#include "platform/forms/Startup.h"
#include "platform/qt/QtBackend.h"

int main(int argc, char** argv)
{
    InstallQtBackend();
    const TCommandLineReply commandLine = ReadCommandLine(argc, argv);
    if (commandLine.WriteSheet)
        return WriteSheetFile(commandLine.SheetPath, argv[0], stderr);
    if (!commandLine.Start)
        return DeliverReply(commandLine, stdout, stderr);
    std::unique_ptr<TSingleInstance> instance;
    switch (ChooseStart(instance)) {
    case scRun:
        break;
    case scHandedOver:
        return 0;
    case scRefused:
        return 1;
    }

    // The layout is parsed and its photograph decoded on a second thread while the toolkit starts.
    std::future<std::unique_ptr<TPreparedLayout>> prepared = PrepareMainFormLayout();
    std::string error;
    if (!InitializeApplication(argc, argv, error)) {
        std::fprintf(stderr, "setup-guide: %s\n", error.c_str());
        return 1;
    }
    // On a screen above 1x the photograph at 2x is decoded beside the window's making.
    if (PrimaryDeviceScale() > 1.0)
        PrepareDoublePhotograph();
    Application->Title = "Setup";
    SetApplicationIdentity(GuideIdentity());
    try {
        std::unique_ptr<TPreparedLayout> layout = prepared.get();
        new TMainForm(Application, *layout);
        AnswerLaterStarts(instance.get());
        // Asked to end by a signal (logout, kill, Ctrl+C in a terminal): as File > Exit does.
        EndOnSignals([](int) {
            if (TForm* main = Application->MainForm()) {
                try {
                    main->Close();
                } catch (const std::exception& e) {
                    std::fprintf(stderr, "setup-guide: %s\n", e.what());
                }
            }
            if (!Application->Terminated())
                Application->Terminate();
        });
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
