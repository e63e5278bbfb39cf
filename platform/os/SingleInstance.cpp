#include "platform/os/SingleInstance.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

#include "platform/os/InstanceLock.h"

namespace {

// Asks whoever listens at path to come to the front; false when nobody does (yet).
bool SendRaise(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return false;
    const bool sent = ::connect(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(s);
    return sent;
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

TSingleInstance::TClaim TSingleInstance::Claim(std::string& note, int patienceMs)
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
        if (SendRaise(SocketPath()))
            return icHandedOver;
        if (std::chrono::steady_clock::now() >= deadline)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    FLock.reset();
    note = "a running copy holds " + LockPath() + " but does not answer; starting another copy";
    return icUnchecked;
}
