// The toolkit's timers as the program's message loop sees them: a close of the main window that
// waited behind a long tick ends the program before the next tick starts.
#include <gtest/gtest.h>

#include <QTimer>

#include <chrono>
#include <thread>

#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/os/UtilityWindow.h"
#include "platform/qt/Realisations.h"

namespace {

TEST(QtTimers, AClosedMainWindowGetsNoTickAfterTheOneThatWasRunning)
{
    ITimerService* timers = &QtTimers();
    TForm main(nullptr);
    ASSERT_EQ(Application->MainForm(), &main);

    int ticks = 0;
    const HWND window = AllocateHWnd([&](TMessage& message) {
        if (message.Msg != WM_TIMER)
            return;
        ++ticks;
        if (ticks == 1) {
            // The user closes the window while a slow pass runs; the next tick falls due meanwhile.
            QTimer::singleShot(0, [&main] { main.Close(); });
            std::this_thread::sleep_for(std::chrono::milliseconds(120));
        }
    });
    ASSERT_TRUE(timers->SetTimer(window, 1, 20));
    // Should the loop not end, it is ended after a while and the count shows why.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { Application->Terminate(); });
    guard.start(5000);
    Application->Run();
    timers->KillTimer(window, 1);
    DeallocateHWnd(window);
    EXPECT_EQ(ticks, 1) << "a tick ran after the main window was closed";
}

} // namespace
