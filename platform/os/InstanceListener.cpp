// The running copy's side of the single-instance check: a local socket that later starts reach.
// Each connection is one request to come to the front; nothing is read from it.
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

#include "platform/os/EventLoop.h"
#include "platform/os/InstanceLock.h"
#include "platform/os/SingleInstance.h"

// The event loop's watch goes with the toolkit's application whichever of the two ends first.
struct TSingleInstance::TListener {
    int Socket = -1;
    std::string Path;
    std::unique_ptr<IReadWatch> Watch;
    std::function<void()> OnRequest;

    ~TListener()
    {
        Watch.reset();
        if (Socket >= 0) {
            ::close(Socket);
            ::unlink(Path.c_str());
        }
    }

    void Accept()
    {
        bool requested = false;
        for (;;) {
            const int client = ::accept4(Socket, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (client < 0)
                break;
            ::close(client);
            requested = true;
        }
        // Several starts at once are one request.
        if (requested && OnRequest)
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
    TListener* raw = listener.get();
    listener->Watch = EventLoop().WatchReadable(listener->Socket, [raw] { raw->Accept(); });
    FListener = std::move(listener);
    return true;
}
