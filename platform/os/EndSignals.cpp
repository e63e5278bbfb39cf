#include "platform/os/EndSignals.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

#include "platform/os/EventLoop.h"

namespace {

constexpr int EndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The self-pipe: the handler writes the signal's number, the event loop reads it.
int gPipe[2] = {-1, -1};
std::function<void(int)> gOnSignal;
std::unique_ptr<IReadWatch> gWatch;

extern "C" void NoteSignal(int signal)
{
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    (void)!::write(gPipe[1], &number, 1);
    errno = saved;
}

void Serve()
{
    unsigned char number = 0;
    if (::read(gPipe[0], &number, 1) != 1)
        return;
    // Served once: a second signal while the program ends is not held up by it.
    for (const int s : EndingSignals)
        std::signal(s, SIG_DFL);
    gWatch.reset();
    if (gOnSignal)
        gOnSignal(number);
}

} // namespace

void EndOnSignals(std::function<void(int signal)> onSignal)
{
    gOnSignal = std::move(onSignal);
    if (gPipe[0] < 0 && ::pipe2(gPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    gWatch = EventLoop().WatchReadable(gPipe[0], Serve);
    struct sigaction action {};
    action.sa_handler = NoteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int s : EndingSignals)
        ::sigaction(s, &action, nullptr);
}
