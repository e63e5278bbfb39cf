#pragma once

#include <string>

// An exclusive lock on a file, held while the object lives. The kernel lets go of it when the
// process ends, however it ends, so a crashed copy never keeps a later start from taking it; the
// file itself may stay behind and means nothing.
class TInstanceLock {
public:
    explicit TInstanceLock(std::string path);
    ~TInstanceLock();
    TInstanceLock(const TInstanceLock&) = delete;
    TInstanceLock& operator=(const TInstanceLock&) = delete;

    enum TResult { lrTaken, lrHeldElsewhere, lrFailed };
    // Takes the lock without waiting; on lrFailed, error says why (a path that cannot be opened).
    TResult TryTake(std::string& error);
    bool Held() const { return FFile >= 0; }

private:
    std::string FPath;
    int FFile = -1;
};
