// The model with no backend installed: every piece it would ask of one says so, naming the piece;
// none answers with a made-up value (a cancelled box, a cursor at 0,0, the system's loader).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/controls/WinControl.h"
#include "platform/core/Backend.h"
#include "platform/core/Exceptions.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/Screen.h"
#include "platform/forms/SheetPrinting.h"
#include "platform/forms/Startup.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/TextRendering.h"
#include "platform/os/DynamicLibrary.h"
#include "platform/os/EventLoop.h"
#include "platform/os/OsServices.h"
#include "platform/os/Resources.h"
#include "platform/os/UtilityWindow.h"
#include "platform/testing/RecordingBackend.h"

namespace {

// Name doubles as the expected start of the error text, so it has to match the raised message
// letter for letter.
struct TNeedsBackend {
    const char* Name;
    std::function<void()> Use;
};

} // namespace

// The cases share one process, so none of them may install a backend: the cases after it would
// then find one and stop raising.
TEST(ModelWithoutBackend, EveryPieceRaisesAnErrorNamingIt)
{
    int argc = 0;
    std::string error;
    const TNeedsBackend cases[] = {
        {"Text rendering", [] { MeasureTextWidth(TFont(), "x"); }},
        {"Reading a resource", [] { ReadResource(":/layout/MainForm.lay"); }},
        {"The event loop", [] { Application->ProcessMessages(); }},
        {"Starting the application", [&] { InitializeApplication(argc, nullptr, error); }},
        {"Creating a window", [] {
             TWinControl control(nullptr);
             control.HandleNeeded();
         }},
        {"A message box", [] { MessageBox("Text", "Caption", MB_RETRYCANCEL); }},
        {"The cursor position", [] { CursorPos(); }},
        {"The screen", [] { Screen->WorkAreaRect(); }},
        {"A window timer", [] {
             // The message has to begin with "A window timer", so AllocateHWnd must get through
             // with no backend and SetTimer must be the call that raises.
             const HWND window = AllocateHWnd([](TMessage&) {});
             SetTimer(window, 1, 10);
         }},
        {"The error display", [] { Application->ShowException(std::string("broken")); }},
        {"Loading a library", [] { DynamicLibraries().Load("libc.so.6"); }},
        {"Printing", [] { SheetPrinter(); }},
    };
    for (const TNeedsBackend& c : cases) {
        SCOPED_TRACE(c.Name);
        try {
            c.Use();
            // ADD_FAILURE records the failure without leaving the loop, so one silent piece does
            // not hide the others.
            ADD_FAILURE() << "no error";
        } catch (const EInvalidOperation& e) {
            const std::string message = e.what();
            // Searching backwards from position 0 can only match at the very start, so a result of
            // 0 means the message begins with the name.
            EXPECT_EQ(message.rfind(c.Name, 0), 0u) << message;
            EXPECT_NE(message.find("InstallBackend"), std::string::npos) << message;
        }
    }
}

TEST(ModelWithoutBackend, EndingALoopThatCannotRunOnlyMarksTheApplication)
{
    // A form can be built with no backend; a window is only asked for later.
    TForm form(nullptr);
    Application->Terminate();
    EXPECT_TRUE(Application->Terminated());
    // A terminated application does not start its loop.
    EXPECT_EQ(Application->Run(), 0);
}

// Each test runs in a process of its own (ctest); this one leaves a backend installed.
TEST(ModelWithoutBackend, OneBackendIsInstalledOnceAndASecondIsRefused)
{
    // Static, because the installed backend is kept by address and must outlive the test body.
    static TRecordingBackend first, second;
    InstallBackend(first);
    // Installing the same object again is accepted; only a different one raises.
    InstallBackend(first);
    EXPECT_EQ(&Backend("test"), &first);
    try {
        InstallBackend(second);
        ADD_FAILURE() << "a second backend replaced the first";
    } catch (const EInvalidOperation& e) {
        EXPECT_NE(std::string(e.what()).find("recording"), std::string::npos) << e.what();
    }
    // The refused call must leave the first backend in place.
    EXPECT_EQ(&Backend("test"), &first);
}
