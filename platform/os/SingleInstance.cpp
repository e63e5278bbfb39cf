#include "platform/os/SingleInstance.h"

#include <chrono>
#include <cstdlib>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

#include "platform/os/InstanceLock.h"

namespace {

enum TRaise {
    rsAnswered, // the running copy took the request
    rsNobody,   // nobody listens (yet)
    rsSilent    // somebody listens but does not answer in time: the running copy is stopped or hung
};

// Asks whoever listens at path to come to the front, waiting at most answerMs for the answer byte.
// Never blocks longer: the connect does not wait for room in a full queue.
TRaise SendRaise(const std::string& path, int answerMs)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return rsNobody;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (s < 0)
        return rsNobody;
    TRaise result = rsNobody;
    if (::connect(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        pollfd answer{s, POLLIN, 0};
        char byte = 0;
        result = ::poll(&answer, 1, answerMs) == 1 && ::recv(s, &byte, 1, 0) == 1 ? rsAnswered : rsSilent;
    } else if (errno == EAGAIN) {
        // A full queue: the running copy has stopped taking requests.
        result = rsSilent;
    }
    ::close(s);
    return result;
}

// DISPLAY without its screen number (":0.0" and ":0" are one display), made safe for a file name.
std::string DisplayKey()
{
    std::string display;
    if (const char* x = std::getenv("DISPLAY"); x != nullptr && *x != '\0')
        display = x;
    else if (const char* w = std::getenv("WAYLAND_DISPLAY"); w != nullptr && *w != '\0')
        display = w;
    else
        return "nodisplay";
    if (const size_t colon = display.rfind(':'); colon != std::string::npos) {
        if (const size_t dot = display.find('.', colon); dot != std::string::npos)
            display.resize(dot);
    }
    std::string key;
    for (const char c : display.substr(0, 40)) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
        key += plain ? c : '_';
    }
    return key;
}

} // namespace

std::string TSingleInstance::KeyFor(const std::string& program)
{
    return program + "-" + DisplayKey();
}

TSingleInstance::TClaim TSingleInstance::Claim(std::string& note, int patienceMs, int answerMs)
{
    sockaddr_un address{};
    if (SocketPath().size() >= sizeof address.sun_path) {
        note = "cannot check for a running copy: " + SocketPath() + " is too long for a socket";
        return icUnchecked;
    }
    FLock = std::make_unique<TInstanceLock>(LockPath());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(patienceMs);
    for (;;) {
        std::string error;
        switch (FLock->TryTake(error)) {
        case TInstanceLock::lrTaken:
            return icFirst;
        case TInstanceLock::lrFailed:
            FLock.reset();
            note = "cannot check for a running copy: " + error;
            return icUnchecked;
        case TInstanceLock::lrHeldElsewhere:
            break;
        }
        // A copy runs; it listens as soon as its toolkit has started.
        const TRaise raise = SendRaise(SocketPath(), answerMs);
        if (raise == rsAnswered)
            return icHandedOver;
        if (raise == rsSilent || std::chrono::steady_clock::now() >= deadline)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    FLock.reset();
    note = "the running copy (holding " + LockPath() + ") does not answer; starting another copy";
    return icUnchecked;
}
