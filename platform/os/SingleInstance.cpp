#include "platform/os/SingleInstance.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cerrno>
#include <cstring>
#include <optional>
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
    rsBusy,     // its queue is full: it is busy, or it has stopped taking requests
    rsSilent    // it took the connection but did not answer in time: stopped or hung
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
        result = rsBusy;
    }
    ::close(s);
    return result;
}

using TClock = std::chrono::steady_clock;

int MillisecondsUntil(TClock::time_point when)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(when - TClock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

void PauseBeforeRetry(TClock::time_point deadline)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(std::min(50, std::max(1, MillisecondsUntil(deadline)))));
}

enum TReach {
    rcTaken,    // the place was free and is this start's now
    rcFailed,   // its lock cannot be used
    rcAnswered, // its holder took the request
    rcSilent    // its holder never listened within the patience, or did not answer within the answer time
};

// Takes the place's lock, or asks its holder to come to the front. The answer time runs from the
// first sign that the holder listens; a full queue is tried again within it, so that a copy busy
// for a moment answers every start once it empties its queue.
TReach Reach(TInstanceLock& lock, const std::string& socket, int patienceMs, int answerMs, std::string& error)
{
    const auto patience = TClock::now() + std::chrono::milliseconds(patienceMs);
    std::optional<TClock::time_point> answerBy;
    for (;;) {
        switch (lock.TryTake(error)) {
        case TInstanceLock::lrTaken:
            return rcTaken;
        case TInstanceLock::lrFailed:
            return rcFailed;
        case TInstanceLock::lrHeldElsewhere:
            break;
        }
        const int left = answerBy ? MillisecondsUntil(*answerBy) : answerMs;
        const TRaise raise = SendRaise(socket, left);
        if (raise == rsAnswered)
            return rcAnswered;
        if (raise == rsSilent)
            return rcSilent;
        if (raise == rsBusy && !answerBy)
            answerBy = TClock::now() + std::chrono::milliseconds(answerMs);
        // A full queue is tried until the answer time ends; nobody listening (a copy still
        // starting, or one ending, whose lock goes in a moment) until the patience ends.
        auto deadline = patience;
        if (answerBy)
            deadline = raise == rsBusy ? *answerBy : std::max(patience, *answerBy);
        if (TClock::now() >= deadline)
            return rcSilent;
        PauseBeforeRetry(deadline);
    }
}

// Whether a copy that took the place of a stopped one listens and answers.
bool LaterPlaceAnswers(const std::string& socket, int answerMs)
{
    const auto answerBy = TClock::now() + std::chrono::milliseconds(answerMs);
    for (;;) {
        const TRaise raise = SendRaise(socket, MillisecondsUntil(answerBy));
        if (raise != rsBusy || TClock::now() >= answerBy)
            return raise == rsAnswered;
        PauseBeforeRetry(answerBy);
    }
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

std::string TSingleInstance::LockPath(int place) const
{
    return FDirectory + "/" + FKey + (place == 0 ? "" : "." + std::to_string(place + 1)) + ".lock";
}

std::string TSingleInstance::SocketPath(int place) const
{
    return FDirectory + "/" + FKey + (place == 0 ? "" : "." + std::to_string(place + 1)) + ".socket";
}

TSingleInstance::TClaim TSingleInstance::Claim(std::string& note, int patienceMs, int answerMs)
{
    sockaddr_un address{};
    if (SocketPath(Places - 1).size() >= sizeof address.sun_path) {
        note = "cannot check for a running copy: " + SocketPath(Places - 1) + " is too long for a socket";
        return icUnchecked;
    }
    for (int place = 0; place < Places; ++place) {
        auto lock = std::make_unique<TInstanceLock>(LockPath(place));
        std::string error;
        switch (Reach(*lock, SocketPath(place), patienceMs, answerMs, error)) {
        case rcTaken:
            break;
        case rcFailed:
            note = "cannot check for a running copy: " + error;
            return icUnchecked;
        case rcAnswered:
            return icHandedOver;
        case rcSilent:
            continue;
        }
        if (place > 0) {
            FLock = std::move(lock);
            FPlace = place;
            note = "the running copy (holding " + LockPath(0) + ") does not answer; starting another copy";
            return icTookOver;
        }
        // The first place is free, but a copy that once ran in a stopped one's place may run still.
        for (int later = 1; later < Places; ++later)
            if (LaterPlaceAnswers(SocketPath(later), answerMs))
                return icHandedOver;
        FLock = std::move(lock);
        FPlace = 0;
        return icFirst;
    }
    note = "neither the running copy (holding " + LockPath(0) + ") nor the copy started in its place answers";
    return icRefused;
}
