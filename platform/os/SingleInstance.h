#pragma once

#include <functional>
#include <memory>
#include <string>

class TInstanceLock;

// One running copy per user and display. The first start takes a lock and, once the toolkit runs,
// listens on a local socket beside it; a later start finds the lock taken, connects to the socket,
// which asks the running copy to come to the front, and ends. The lock goes with the process that held it,
// and the socket a crashed copy left behind is replaced by the next copy that takes the lock.
class TSingleInstance {
public:
    // The lock and the socket live in directory, named after key.
    TSingleInstance(std::string directory, std::string key);
    ~TSingleInstance();

    enum TClaim {
        icFirst,       // this is the running copy now
        icHandedOver,  // the running copy was asked to come to the front; this one should end
        icUnchecked    // nothing could be checked, or the running copy did not answer: run alone
    };
    // Before the toolkit starts. Waits at most patienceMs for a running copy that is still
    // starting to listen, and at most answerMs for one that listens to answer (a stopped or hung
    // copy does not). For icUnchecked, note says why in one line.
    TClaim Claim(std::string& note, int patienceMs = 5000, int answerMs = 1500);
    // After icFirst, once the toolkit runs: answers every later start at once and calls onRequest,
    // at most once per RaiseInterval however many starts come.
    bool Listen(std::function<void()> onRequest, std::string& error);

    static constexpr int RaiseInterval = 500;

    std::string LockPath() const { return FDirectory + "/" + FKey + ".lock"; }
    std::string SocketPath() const { return FDirectory + "/" + FKey + ".socket"; }

    // The key of a program on the display this process would use.
    static std::string KeyFor(const std::string& program);

private:
    struct TListener;
    std::string FDirectory;
    std::string FKey;
    std::unique_ptr<TInstanceLock> FLock;
    std::unique_ptr<TListener> FListener;
};
