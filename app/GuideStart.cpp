/*
 * Assembles the callbacks that RunProgram uses to start the guide. The first launches the layout's
 * preparation, the next sets the identity and may begin decoding the larger photograph, and the
 * last collects the layout and builds the main window from it.
 */
#include "app/GuideStart.h"

#include <future>
#include <memory>
#include <utility>

#include "app/DoublePhotograph.h"
#include "app/GuideIdentity.h"
#include "app/Identity.h"
#include "app/MainForm.h"
#include "app/MainFormPreparation.h"
#include "platform/core/Translation.h"
#include "platform/forms/Application.h"
#include "platform/forms/ApplicationIdentity.h"

TProgramStart GuideStart(std::function<void()> afterMainWindow)
{
    // The two callbacks share this future through a shared_ptr, since std::function needs copyable
    // callables and a future can only be moved.
    auto prepared = std::make_shared<std::future<std::unique_ptr<TPreparedLayout>>>();
    TProgramStart start;
    start.Name = ProgramIdentity::Program;
    start.Title = TrMark("TApplication", "Setup");
    start.WindowsSource = TrMark("TApplication", "The main window's stored layout");
    start.BeforeToolkit = [prepared] { *prepared = PrepareMainFormLayout(); };
    start.AfterToolkit = [] {
        if (PrimaryDeviceScale() > 1.0)
            PrepareDoublePhotograph();
        SetApplicationIdentity(GuideIdentity());
    };
    start.MakeWindows = [prepared, afterMainWindow = std::move(afterMainWindow)] {
        // Waits for the worker if it is still busy and rethrows what it threw. A future yields its
        // result once, so MakeWindows can run only once per start.
        std::unique_ptr<TPreparedLayout> layout = prepared->get();
        new TMainForm(Application, *layout);
        if (afterMainWindow)
            afterMainWindow();
    };
    return start;
}
