#pragma once

#include <functional>
#include <memory>

// Watching a file descriptor; destroying the watch ends it.
class IReadWatch {
public:
    virtual ~IReadWatch() = default;
};

// The toolkit's event loop; the backend installs it at start.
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
};

void SetEventLoop(IEventLoop* loop);
// The installed loop, or null.
IEventLoop* InstalledEventLoop();
// The installed loop; EInvalidOperation when there is none.
IEventLoop& EventLoop();
