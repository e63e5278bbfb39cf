#pragma once

#include <functional>
#include <memory>
#include <string>

class TInstanceLock;

// One running copy per user and display. The first start takes a lock and, once the toolkit runs,
// listens on a local socket beside it; a later start finds the lock taken, connects to the socket,
// which asks the running copy to come to the front, and ends. The lock goes with the process that held it,
// and the socket a crashed copy left behind is replaced by the next copy that takes the lock.
//
// A running copy that is stopped or hung answers nobody. Then one start, the one that takes a second
// lock, runs in its place and listens on a second socket; the starts after it are answered there.
// When that copy does not answer either, further starts end: a stuck desktop never gets a copy per start.
class TSingleInstance {
public:
    // The locks and the sockets live in directory, named after key.
    TSingleInstance(std::string directory, std::string key);
    ~TSingleInstance();

    enum TClaim {
        icFirst,       // this is the running copy now
        icTookOver,    // the running copy does not answer: this one runs in its place (note says so)
        icHandedOver,  // a running copy was asked to come to the front; this one should end
        icRefused,     // neither the running copy nor the one in its place answers; this one should end
        icUnchecked    // nothing could be checked: run alone (note says why)
    };
    // Before the toolkit starts. Waits at most patienceMs for a running copy that is still
    // starting to listen, and at most answerMs for one that listens to answer, retrying while its
    // queue is full (a busy copy empties it; a stopped or hung copy does not). For icTookOver,
    // icRefused and icUnchecked, note says why in one line.
    TClaim Claim(std::string& note, int patienceMs = 5000, int answerMs = 1500);
    // After icFirst or icTookOver, once the toolkit runs: answers every later start at once and
    // calls onRequest, at most once per RaiseInterval however many starts come.
    bool Listen(std::function<void()> onRequest, std::string& error);

    static constexpr int RaiseInterval = 500;
    // The running copy's place and the one for a copy that runs when it does not answer.
    static constexpr int Places = 2;

    // The lock and the socket of a place; without an argument, of the place this copy holds.
    std::string LockPath(int place) const;
    std::string SocketPath(int place) const;
    std::string LockPath() const { return LockPath(FPlace); }
    std::string SocketPath() const { return SocketPath(FPlace); }

    // The key of a program on the display this process would use.
    static std::string KeyFor(const std::string& program);

private:
    struct TListener;
    std::string FDirectory;
    std::string FKey;
    int FPlace = 0;
    std::unique_ptr<TInstanceLock> FLock;
    std::unique_ptr<TListener> FListener;
};
