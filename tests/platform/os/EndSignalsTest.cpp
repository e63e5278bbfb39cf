// SIGTERM, SIGINT and SIGHUP served from the event loop, once; a signal started ignored stays so.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>

#include "platform/forms/Application.h"
#include "platform/os/EndSignals.h"

namespace {

// Passing a null new action makes sigaction report the current handler without changing it.
sighandler_t Disposition(int signal)
{
    struct sigaction current {};
    ::sigaction(signal, nullptr, &current);
    return current.sa_handler;
}

} // namespace

TEST(EndSignals, ASignalIsServedFromTheLoopOnceAndTheNextOneIsLeftToTheDefault)
{
    // Must come before EndOnSignals, which is to find SIGINT already ignored. The old handler is
    // kept and put back at the end of the test.
    const sighandler_t ignored = std::signal(SIGINT, SIG_IGN);
    int served = 0;
    int number = 0;
    EndOnSignals([&](int signal) {
        ++served;
        number = signal;
    });
    EXPECT_EQ(Disposition(SIGINT), SIG_IGN) << "a signal started ignored was taken";
    EXPECT_NE(Disposition(SIGHUP), SIG_DFL);
    EXPECT_NE(Disposition(SIGTERM), SIG_DFL);

    ::raise(SIGHUP);
    ::raise(SIGHUP);  // before the loop ran: still served once
    EXPECT_EQ(served, 0) << "served inside the handler, not from the loop";
    // The time limit makes a signal that is never served a failed check instead of an endless
    // loop.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (served == 0 && std::chrono::steady_clock::now() < end)
        Application->ProcessMessages();
    // One more pass gives a wrongly queued second SIGHUP the chance to be served and counted.
    Application->ProcessMessages();
    EXPECT_EQ(served, 1);
    EXPECT_EQ(number, SIGHUP);
    // SIGTERM was never raised, yet serving SIGHUP gives it back to the default too.
    EXPECT_EQ(Disposition(SIGTERM), SIG_DFL) << "a second signal would be held up";
    EXPECT_EQ(Disposition(SIGHUP), SIG_DFL);
    EXPECT_EQ(Disposition(SIGINT), SIG_IGN);
    std::signal(SIGINT, ignored);
}
