#pragma once

#include <functional>
#include <memory>

// Watching a file descriptor; destroying the watch ends it.
class IReadWatch {
public:
    virtual ~IReadWatch() = default;
};

// A single-shot timer of the event loop; destroying it stops it.
class ILoopTimer {
public:
    virtual ~ILoopTimer() = default;
    // (Re)starts it: it fires once, milliseconds from now.
    virtual void Start(int milliseconds) = 0;
    virtual bool Pending() const = 0;
};

// The toolkit's event loop, a piece of the backend (platform/core/Backend.h).
class IEventLoop {
public:
    virtual ~IEventLoop() = default;
    // Runs until Exit; returns its code.
    virtual int Exec() = 0;
    virtual void Exit(int code) = 0;
    // Handles the events already waiting, then returns.
    virtual void ProcessEvents() = 0;
    // Calls onReadable from the loop whenever fd has data to read, until the watch is destroyed or
    // the toolkit's application ends, whichever comes first.
    virtual std::unique_ptr<IReadWatch> WatchReadable(int fd, std::function<void()> onReadable) = 0;
    // A timer that calls onTimeout from the loop; it too ends with the toolkit's application.
    virtual std::unique_ptr<ILoopTimer> CreateTimer(std::function<void()> onTimeout) = 0;
    // Work to do when the display goes away and the program ends without its destructors (removing
    // files); returns a key for ForgetDisplayLossCleanup.
    virtual int AtDisplayLoss(std::function<void()> cleanup) = 0;
    virtual void ForgetDisplayLossCleanup(int key) = 0;
};

// The installed backend's loop; EInvalidOperation when no backend is installed.
IEventLoop& EventLoop();
