/*
 * Takes an exclusive flock without waiting and keeps it through the open descriptor, which the
 * destructor closes.
 */
#include "platform/os/InstanceLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

TInstanceLock::TInstanceLock(std::string path) : FPath(std::move(path)) {}

TInstanceLock::~TInstanceLock()
{
    if (FFile >= 0)
        ::close(FFile);
}

TInstanceLock::TResult TInstanceLock::TryTake(std::string& error)
{
    // Opening the file again would give a separate descriptor, whose flock would conflict with the
    // one already held here.
    if (FFile >= 0)
        return lrTaken;
    // Close-on-exec: a program started from the guide must not keep the guide's lock.
    const int file = ::open(FPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (file < 0) {
        error = FPath + ": " + std::strerror(errno);
        return lrFailed;
    }
    if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since close may overwrite errno.
        const int reason = errno;
        ::close(file);
        // Another holder is an answer, not a failure, so error stays untouched.
        if (reason == EWOULDBLOCK)
            return lrHeldElsewhere;
        error = FPath + ": " + std::strerror(reason);
        return lrFailed;
    }
    FFile = file;
    return lrTaken;
}
