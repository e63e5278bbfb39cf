// One running copy per user and display: the lock, the hand-over to the running copy, and what a
// crashed copy leaves behind (a lock file nobody holds, a socket nobody listens on).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/forms/Application.h"
#include "platform/os/InstanceLock.h"
#include "platform/os/RuntimeDirectory.h"
#include "platform/os/SingleInstance.h"

namespace fs = std::filesystem;

namespace {

class TempDir {
public:
    TempDir()
    {
        char pattern[] = "/tmp/single-instance-test-XXXXXX";
        Path = ::mkdtemp(pattern);
    }
    ~TempDir() { fs::remove_all(Path); }
    std::string Path;
};

// What a killed copy leaves: a socket file bound once, with nobody listening any more.
void LeaveStaleSocket(const std::string& path)
{
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(s);
    ASSERT_TRUE(fs::is_socket(path));
}

// Runs the event loop until done holds or a second has passed.
template <typename Done> bool PumpUntil(Done done)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (!done() && std::chrono::steady_clock::now() < end)
        Application->ProcessMessages();
    return done();
}

class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : FName(name)
    {
        if (const char* old = std::getenv(name))
            FOld = old;
        value != nullptr ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnv() { FOld ? ::setenv(FName, FOld->c_str(), 1) : ::unsetenv(FName); }

private:
    const char* FName;
    std::optional<std::string> FOld;
};

} // namespace

TEST(InstanceLock, IsExclusiveAndGoesWithItsHolder)
{
    TempDir dir;
    const std::string path = dir.Path + "/x.lock";
    std::string error;
    auto first = std::make_unique<TInstanceLock>(path);
    EXPECT_EQ(first->TryTake(error), TInstanceLock::lrTaken);
    TInstanceLock second(path);
    EXPECT_EQ(second.TryTake(error), TInstanceLock::lrHeldElsewhere);
    EXPECT_FALSE(second.Held());
    first.reset();
    EXPECT_EQ(second.TryTake(error), TInstanceLock::lrTaken);

    TInstanceLock nowhere(dir.Path + "/missing/x.lock");
    EXPECT_EQ(nowhere.TryTake(error), TInstanceLock::lrFailed);
    EXPECT_NE(error.find("missing/x.lock"), std::string::npos) << error;
}

TEST(SingleInstance, AStartAfterACrashTakesOverAndALaterStartHandsOverToIt)
{
    TempDir dir;
    const std::string key = "guide-_7";
    TSingleInstance first(dir.Path, key);
    // The crashed copy's lock file and socket are still there.
    std::ofstream(first.LockPath()) << "left behind";
    LeaveStaleSocket(first.SocketPath());

    std::string note;
    ASSERT_EQ(first.Claim(note, 0), TSingleInstance::icFirst) << note;
    int requests = 0;
    std::string error;
    ASSERT_TRUE(first.Listen([&] { ++requests; }, error)) << error;
    struct stat info {};
    ASSERT_EQ(::stat(first.SocketPath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 077, 0u) << "others may reach the socket";

    // The later start waits for the running copy's answer, which its event loop gives.
    std::atomic<int> claim = -1;
    std::thread later([&] {
        TSingleInstance second(dir.Path, key);
        std::string laterNote;
        claim = second.Claim(laterNote, 1000);
    });
    EXPECT_TRUE(PumpUntil([&] { return claim >= 0 && requests == 1; })) << "the running copy was not asked to come to the front";
    later.join();
    EXPECT_EQ(claim, TSingleInstance::icHandedOver);

    // Another display is another guide.
    TSingleInstance elsewhere(dir.Path, "guide-_8");
    EXPECT_EQ(elsewhere.Claim(note, 0), TSingleInstance::icFirst) << note;
}

// A copy that holds the lock but never listens (hung while starting) is replaced once: the start
// that takes the second place runs and listens there, later starts are answered by it, and when the
// second place does not answer either, starts end instead of running yet another copy.
TEST(SingleInstance, ACopyThatNeverAnswersIsReplacedOnceAndNoMore)
{
    TempDir dir;
    auto first = std::make_unique<TSingleInstance>(dir.Path, "guide");
    std::string note;
    ASSERT_EQ(first->Claim(note, 0), TSingleInstance::icFirst);
    LeaveStaleSocket(first->SocketPath());

    auto second = std::make_unique<TSingleInstance>(dir.Path, "guide");
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(second->Claim(note, 300), TSingleInstance::icTookOver) << note;
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
    EXPECT_NE(note.find("does not answer"), std::string::npos) << note;
    EXPECT_NE(second->SocketPath(), first->SocketPath());
    int requests = 0;
    std::string error;
    ASSERT_TRUE(second->Listen([&] { ++requests; }, error)) << error;

    // A later start is answered by the copy in the second place, also once the first place is free.
    for (const bool firstEnded : {false, true}) {
        if (firstEnded)
            first.reset();
        std::atomic<int> claim = -1;
        std::thread later([&] {
            TSingleInstance third(dir.Path, "guide");
            std::string laterNote;
            claim = third.Claim(laterNote, 300);
        });
        EXPECT_TRUE(PumpUntil([&] { return claim >= 0; })) << firstEnded;
        later.join();
        EXPECT_EQ(claim, TSingleInstance::icHandedOver) << firstEnded;
    }
    EXPECT_GE(requests, 1);

    // Both places held and neither answers: the start ends.
    second.reset();
    first = std::make_unique<TSingleInstance>(dir.Path, "guide");
    ASSERT_EQ(first->Claim(note, 0), TSingleInstance::icFirst) << note;
    TInstanceLock hung(first->LockPath(1));
    ASSERT_EQ(hung.TryTake(error), TInstanceLock::lrTaken);
    TSingleInstance fourth(dir.Path, "guide");
    EXPECT_EQ(fourth.Claim(note, 200), TSingleInstance::icRefused) << note;
    EXPECT_NE(note.find("nor the copy started in its place"), std::string::npos) << note;
    EXPECT_FALSE(fourth.Listen([] {}, error)) << "a copy without a lock must not take a socket";
}

// A stopped copy (kill -STOP, Ctrl+Z) holds the lock and listens but takes no request. A later start
// waits the answer time, no more, whether the queue still had room or was full (a full queue is tried
// again within the answer time, since a busy copy empties it).
TEST(SingleInstance, AStoppedCopyIsWaitedForTheAnswerTimeAndNoLonger)
{
    for (const bool full : {false, true}) {
        TempDir dir;
        TSingleInstance first(dir.Path, "guide");
        std::string note;
        ASSERT_EQ(first.Claim(note, 0), TSingleInstance::icFirst);
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        first.SocketPath().copy(address.sun_path, sizeof address.sun_path - 1);
        ASSERT_EQ(::bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ASSERT_EQ(::listen(s, 2), 0);
        std::vector<int> queued;
        while (full && queued.size() < 64) {
            const int c = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
            queued.push_back(c);
            if (::connect(c, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
                break;
        }
        TSingleInstance second(dir.Path, "guide");
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(second.Claim(note, 5000, 300), TSingleInstance::icTookOver) << full;
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_GE(took, std::chrono::milliseconds(300)) << full << ": the start did not wait for an answer";
        EXPECT_LT(took, std::chrono::milliseconds(900)) << full << ": the start waited beyond the answer time";
        EXPECT_NE(note.find("does not answer"), std::string::npos) << note;
        for (const int c : queued)
            ::close(c);
        ::close(s);
    }
}

// Many starts at once find the running copy stopped: one of them runs in its place, and every other
// start is answered by that one.
TEST(SingleInstance, OnlyOneOfManyStartsRunsInAStoppedCopysPlace)
{
    TempDir dir;
    TSingleInstance first(dir.Path, "guide");
    std::string note;
    ASSERT_EQ(first.Claim(note, 0), TSingleInstance::icFirst);
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    first.SocketPath().copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(s, 2), 0);

    constexpr int Starts = 12;
    std::mutex lock;
    std::vector<std::unique_ptr<TSingleInstance>> tookOver;
    std::atomic<int> handedOver = 0, other = 0, done = 0;
    std::vector<std::thread> starts;
    for (int i = 0; i < Starts; ++i)
        starts.emplace_back([&] {
            auto later = std::make_unique<TSingleInstance>(dir.Path, "guide");
            std::string laterNote;
            switch (later->Claim(laterNote, 4000, 300)) {
            case TSingleInstance::icHandedOver:
                ++handedOver;
                break;
            case TSingleInstance::icTookOver: {
                const std::lock_guard<std::mutex> hold(lock);
                tookOver.push_back(std::move(later));
                break;
            }
            default:
                ++other;
            }
            ++done;
        });
    // The copy that took over listens from the event loop of this thread, as a started guide would.
    int requests = 0;
    bool listening = false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    while (done < Starts && std::chrono::steady_clock::now() < end) {
        {
            const std::lock_guard<std::mutex> hold(lock);
            if (!listening && !tookOver.empty()) {
                std::string error;
                EXPECT_TRUE(tookOver.front()->Listen([&] { ++requests; }, error)) << error;
                listening = true;
            }
        }
        Application->ProcessMessages();
    }
    for (std::thread& t : starts)
        t.join();
    EXPECT_EQ(tookOver.size(), 1u);
    EXPECT_EQ(handedOver, Starts - 1);
    EXPECT_EQ(other, 0);
    ::close(s);
}

// The running copy busy for a moment (its event loop held up) while a burst of starts arrives,
// more than its queue holds: once it is back every start is answered and none runs a copy.
TEST(SingleInstance, ACopyBusyForAMomentAnswersEveryStartOfABurst)
{
    TempDir dir;
    TSingleInstance first(dir.Path, "guide");
    std::string note;
    ASSERT_EQ(first.Claim(note, 0), TSingleInstance::icFirst);
    int requests = 0;
    std::string error;
    ASSERT_TRUE(first.Listen([&] { ++requests; }, error)) << error;

    constexpr int Starts = 20;
    std::atomic<int> handedOver = 0, done = 0;
    std::vector<std::thread> starts;
    for (int i = 0; i < Starts; ++i)
        starts.emplace_back([&] {
            TSingleInstance later(dir.Path, "guide");
            std::string laterNote;
            if (later.Claim(laterNote, 5000, 1500) == TSingleInstance::icHandedOver)
                ++handedOver;
            ++done;
        });
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (done < Starts && std::chrono::steady_clock::now() < end)
        Application->ProcessMessages();
    for (std::thread& t : starts)
        t.join();
    EXPECT_EQ(handedOver, Starts);
    EXPECT_GE(requests, 1);
}

// A burst of later starts is answered, each at once, and brings the running copy to the front
// once, then once more at the end of the interval for the starts that came during it.
TEST(SingleInstance, ABurstOfStartsIsAnsweredAndRaisesOncePerInterval)
{
    TempDir dir;
    TSingleInstance first(dir.Path, "guide");
    std::string note;
    ASSERT_EQ(first.Claim(note, 0), TSingleInstance::icFirst);
    int requests = 0;
    std::string error;
    ASSERT_TRUE(first.Listen([&] { ++requests; }, error)) << error;

    std::atomic<int> handedOver = 0;
    std::atomic<bool> burstDone = false;
    std::thread burst([&] {
        for (int i = 0; i < 40; ++i) {
            TSingleInstance later(dir.Path, "guide");
            std::string laterNote;
            if (later.Claim(laterNote, 0, 2000) == TSingleInstance::icHandedOver)
                ++handedOver;
        }
        burstDone = true;
    });
    EXPECT_TRUE(PumpUntil([&] { return burstDone.load(); }));
    burst.join();
    EXPECT_EQ(handedOver, 40);
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(TSingleInstance::RaiseInterval + 200);
    while (std::chrono::steady_clock::now() < end)
        Application->ProcessMessages();
    EXPECT_GE(requests, 1);
    EXPECT_LE(requests, 2) << "a burst of 40 starts raised the window " << requests << " times";
}

TEST(SingleInstance, AStartWaitingOnACopyThatEndsBecomesTheRunningCopy)
{
    TempDir dir;
    auto first = std::make_unique<TSingleInstance>(dir.Path, "guide");
    std::string note;
    ASSERT_EQ(first->Claim(note, 0), TSingleInstance::icFirst);
    std::thread ending([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        first.reset();
    });
    TSingleInstance second(dir.Path, "guide");
    EXPECT_EQ(second.Claim(note, 3000), TSingleInstance::icFirst) << note;
    ending.join();
}

TEST(SingleInstance, UnusableDirectoriesAndNamesAreReportedNotFatal)
{
    TSingleInstance missing("/nonexistent-directory-for-test", "guide");
    std::string note;
    EXPECT_EQ(missing.Claim(note, 0), TSingleInstance::icUnchecked);
    EXPECT_NE(note.find("/nonexistent-directory-for-test/guide.lock"), std::string::npos) << note;

    TempDir dir;
    TSingleInstance tooLong(dir.Path, std::string(120, 'k'));
    EXPECT_EQ(tooLong.Claim(note, 0), TSingleInstance::icUnchecked);
    EXPECT_NE(note.find("too long"), std::string::npos) << note;
}

TEST(SingleInstance, KeyNamesTheDisplayAndIsSafeAsAFileName)
{
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    const struct {
        const char* display;
        const char* key;
    } cases[] = {
        {":0", "guide-_0"},
        {":0.0", "guide-_0"},  // a screen of the same display
        {":1", "guide-_1"},
        {"localhost:10.0", "guide-localhost_10"},
        {"../../etc/x:3", "guide-______etc_x_3"},
        {"", "guide-nodisplay"},
    };
    for (const auto& c : cases) {
        ScopedEnv display("DISPLAY", c.display);
        EXPECT_EQ(TSingleInstance::KeyFor("guide"), c.key) << c.display;
    }
}

TEST(RuntimeDirectory, UsesAPrivateSessionDirectoryAndRefusesOneOthersMayEnter)
{
    TempDir dir;
    ::chmod(dir.Path.c_str(), 0700);
    std::string error;
    {
        ScopedEnv runtime("XDG_RUNTIME_DIR", dir.Path.c_str());
        EXPECT_EQ(PrivateRuntimeDirectory("guide-test", error), dir.Path);
    }
    ::chmod(dir.Path.c_str(), 0755);
    ScopedEnv runtime("XDG_RUNTIME_DIR", dir.Path.c_str());
    const std::string fallback = PrivateRuntimeDirectory("guide-test", error);
    EXPECT_EQ(fallback, "/tmp/guide-test-" + std::to_string(::getuid())) << error;
    struct stat info {};
    ASSERT_EQ(::lstat(fallback.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    fs::remove(fallback);

    // A fallback that someone else prepared as a link is refused.
    fs::create_directory_symlink(dir.Path, fallback);
    EXPECT_EQ(PrivateRuntimeDirectory("guide-test", error), "");
    EXPECT_NE(error.find(fallback), std::string::npos) << error;
    fs::remove(fallback);
}
