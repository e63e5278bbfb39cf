#include "platform/os/EndSignals.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <iterator>
#include <memory>
#include <unistd.h>

#include "platform/os/EventLoop.h"

namespace {

constexpr int EndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The self-pipe: the handler writes the signal's number, the event loop reads it.
int gPipe[2] = {-1, -1};
std::function<void(int)> gOnSignal;
std::unique_ptr<IReadWatch> gWatch;
bool gCaught[std::size(EndingSignals)] = {};
bool gServed = false;

void NoteSignal(int signal)
{
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    (void)!::write(gPipe[1], &number, 1);
    errno = saved;
}

void Serve()
{
    unsigned char number = 0;
    if (::read(gPipe[0], &number, 1) != 1 || gServed)
        return;
    gServed = true;
    // Served once: a second signal while the program ends is not held up by it.
    for (size_t i = 0; i < std::size(EndingSignals); ++i)
        if (gCaught[i])
            std::signal(EndingSignals[i], SIG_DFL);
    if (gOnSignal)
        gOnSignal(number);
}

} // namespace

void EndOnSignals(std::function<void(int signal)> onSignal)
{
    gOnSignal = std::move(onSignal);
    gServed = false;
    if (gPipe[0] < 0 && ::pipe2(gPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    gWatch = EventLoop().WatchReadable(gPipe[0], Serve);
    struct sigaction action {};
    action.sa_handler = NoteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(EndingSignals); ++i) {
        // A signal the program was started with ignored (nohup, a background job) stays ignored.
        struct sigaction previous {};
        if (::sigaction(EndingSignals[i], nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN)
            continue;
        gCaught[i] = ::sigaction(EndingSignals[i], &action, nullptr) == 0;
    }
}
