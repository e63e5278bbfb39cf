// The running copy's side of the single-instance check: a local socket that later starts reach.
// Each connection is one request to come to the front; nothing is read from it, and one byte
// answers it, so that a later start can tell a running copy from a stopped one.
#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

#include "platform/os/EventLoop.h"
#include "platform/os/InstanceLock.h"
#include "platform/os/SingleInstance.h"

// The event loop's watch and timer go with the toolkit's application whichever of the two ends first.
struct TSingleInstance::TListener {
    using TClock = std::chrono::steady_clock;

    int Socket = -1;
    std::string Path;
    std::unique_ptr<IReadWatch> Watch;
    std::unique_ptr<ILoopTimer> Later;
    std::optional<TClock::time_point> LastRaise;
    std::function<void()> OnRequest;
    // The loop that holds the display-loss cleanup under CleanupKey, once there is one.
    IEventLoop* CleanupLoop = nullptr;
    int CleanupKey = 0;

    ~TListener()
    {
        Watch.reset();
        Later.reset();
        if (CleanupLoop != nullptr)
            CleanupLoop->ForgetDisplayLossCleanup(CleanupKey);
        if (Socket >= 0) {
            ::close(Socket);
            ::unlink(Path.c_str());
        }
    }

    void Accept()
    {
        bool requested = false;
        // A bounded batch: a flood of starts must not hold the user interface; the notifier
        // comes back for the rest.
        for (int i = 0; i < 256; ++i) {
            const int client = ::accept4(Socket, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (client < 0)
                break;
            const char answer = '1';
            (void)::send(client, &answer, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
            ::close(client);
            requested = true;
        }
        if (requested)
            Request();
    }

    // Requests are coalesced: at most one raise per interval, and a request inside the interval
    // is served once at its end.
    void Request()
    {
        if (!OnRequest || !Later || Later->Pending())
            return;
        const long long since =
            LastRaise ? std::chrono::duration_cast<std::chrono::milliseconds>(TClock::now() - *LastRaise).count()
                      : TSingleInstance::RaiseInterval;
        if (since >= TSingleInstance::RaiseInterval)
            Raise();
        else
            Later->Start(static_cast<int>(TSingleInstance::RaiseInterval - since));
    }

    void Raise()
    {
        LastRaise = TClock::now();
        OnRequest();
    }
};

TSingleInstance::TSingleInstance(std::string directory, std::string key)
    : FDirectory(std::move(directory)), FKey(std::move(key))
{
}

TSingleInstance::~TSingleInstance() = default;

bool TSingleInstance::Listen(std::function<void()> onRequest, std::string& error)
{
    if (!FLock || !FLock->Held()) {
        error = "the running copy's lock is not held";
        return false;
    }
    auto listener = std::make_unique<TListener>();
    listener->Path = SocketPath();
    listener->OnRequest = std::move(onRequest);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, listener->Path.c_str(), listener->Path.size() + 1);
    // Whoever holds the lock owns the name: a socket still there was left by a copy that crashed.
    ::unlink(listener->Path.c_str());
    listener->Socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listener->Socket < 0 || ::bind(listener->Socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(listener->Path.c_str(), 0600) != 0 || ::listen(listener->Socket, 8) != 0) {
        error = listener->Path + ": " + std::strerror(errno);
        return false;
    }
    IEventLoop& loop = EventLoop();
    TListener* raw = listener.get();
    listener->Watch = loop.WatchReadable(listener->Socket, [raw] { raw->Accept(); });
    listener->Later = loop.CreateTimer([raw] { raw->Raise(); });
    // A display that goes away ends the program without the destructors: the name goes then too.
    listener->CleanupKey = loop.AtDisplayLoss([path = listener->Path] { ::unlink(path.c_str()); });
    listener->CleanupLoop = &loop;
    FListener = std::move(listener);
    return true;
}
