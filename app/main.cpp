// The setup guide: one main window made from its stored layout.
#include <cstdio>
#include <exception>
#include <memory>

#include "app/CommandLine.h"
#include "app/GuideStart.h"
#include "app/SheetFile.h"
#include "app/SingleGuide.h"
#include "platform/core/Backend.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/os/EndSignals.h"
#include "platform/qt/QtBackend.h"

// The command line is settled before the single-instance check, so --help, --version, --sheet and
// refused arguments neither claim the instance nor disturb a running guide.
int main(int argc, char** argv)
{
    InstallBackend(QtBackend());
    const TCommandLineReply commandLine = ReadCommandLine(argc, argv);
    if (commandLine.WriteSheet)
        return WriteSheetFile(commandLine.SheetPath, argv[0], stderr);
    if (!commandLine.Start)
        return DeliverReply(commandLine, stdout, stderr);
    // Declared here so that the claim lasts until RunProgram has returned; the callback below
    // holds it by reference.
    std::unique_ptr<TSingleInstance> instance;
    switch (ChooseStart(instance)) {
    case scRun:
        break;
    case scHandedOver:
        return 0;
    case scRefused:
        return 1;
    }

    return RunProgram(argc, argv, GuideStart([&instance] {
        AnswerLaterStarts(instance.get());
        // Asked to end by a signal (logout, kill, Ctrl+C in a terminal): as File > Exit does.
        EndOnSignals([](int) {
            // There may be no main form when the signal is handled, and then only the Terminate
            // below applies.
            if (TForm* main = Application->MainForm()) {
                // An exception from Close is reported and held here, so the Terminate step is
                // still reached.
                try {
                    main->Close();
                } catch (const std::exception& e) {
                    std::fprintf(stderr, "setup-guide: %s\n", e.what());
                }
            }
            if (!Application->Terminated())
                Application->Terminate();
        });
    }));
}
