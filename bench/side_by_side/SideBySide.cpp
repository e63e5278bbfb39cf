// Starts the guide and a bare Qt window in turn on the X display in DISPLAY and compares them as a
// person sees them: the time from the start to the photograph on the screen (watched from here,
// pixel by pixel), and the resident memory 4 s after the start, after one uncounted start of each.
// Prints each run, the medians and the ratios guide / bare.
// usage: side_by_side ROUNDS PHOTO.jpg GUIDE BARE
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "PhotoWatch.h"

extern char** environ;

namespace {

constexpr double kPollMs = 2.0;
constexpr double kGiveUpMs = 20000.0;
constexpr double kResidentAtMs = 4000.0;

double NowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void SleepMs(double ms)
{
    if (ms <= 0)
        return;
    timespec pause{static_cast<time_t>(ms / 1e3), static_cast<long>((ms - static_cast<double>(static_cast<long>(ms / 1e3)) * 1e3) * 1e6)};
    nanosleep(&pause, nullptr);
}

// VmRSS in kB from /proc, 0 when the process is gone.
long ResidentKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

void End(pid_t pid)
{
    kill(pid, SIGTERM);
    const double deadline = NowMs() + 5000;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (NowMs() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return;
        }
        SleepMs(10);
    }
}

struct TRun {
    double PhotoMs = -1;
    long ResidentKb = 0;
};

bool Run(const std::string& program, TPhotoWatch& watch, TRun& run)
{
    // The screen must be clear of the last run's photograph before this one starts.
    for (const double until = NowMs() + 5000; watch.Shown();) {
        if (NowMs() > until) {
            std::fprintf(stderr, "side_by_side: the photograph stays on the screen with no program running\n");
            return false;
        }
        SleepMs(20);
    }
    std::vector<char> path(program.begin(), program.end());
    path.push_back('\0');
    char* argv[] = {path.data(), nullptr};
    pid_t pid = 0;
    const double start = NowMs();
    if (posix_spawn(&pid, path.data(), nullptr, nullptr, argv, environ) != 0) {
        std::fprintf(stderr, "side_by_side: cannot start %s\n", program.c_str());
        return false;
    }
    while (NowMs() - start < kGiveUpMs) {
        const bool shown = watch.Shown();
        const double seen = NowMs();
        if (shown) {
            run.PhotoMs = seen - start;
            break;
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "side_by_side: %s ended before its photograph was seen\n", program.c_str());
            return false;
        }
        SleepMs(kPollMs);
    }
    SleepMs(start + kResidentAtMs - NowMs());
    run.ResidentKb = ResidentKb(pid);
    End(pid);
    if (run.PhotoMs < 0) {
        std::fprintf(stderr, "side_by_side: the photograph of %s was not seen in %.0f s\n", program.c_str(), kGiveUpMs / 1e3);
        return false;
    }
    return true;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5 || std::atoi(argv[1]) < 1) {
        std::fprintf(stderr, "usage: side_by_side ROUNDS PHOTO.jpg GUIDE BARE\n");
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    std::string error;
    const TPhoto photo = ReadPhoto(argv[2], error);
    if (photo.Rgb.empty()) {
        std::fprintf(stderr, "side_by_side: %s\n", error.c_str());
        return 2;
    }
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection) != 0) {
        std::fprintf(stderr, "side_by_side: cannot open the display\n");
        return 2;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    TPhotoWatch watch(connection, *screens.data, photo);

    const std::string names[2] = {"guide", "bare"};
    const std::string programs[2] = {argv[3], argv[4]};
    std::vector<double> photoMs[2], residentMb[2];
    // One start of each that is not counted: the first start on a fresh display launches the session
    // bus for it and reads the libraries from the disk, which would count against whichever went first.
    for (const std::string& program : programs) {
        TRun run;
        if (!Run(program, watch, run)) {
            xcb_disconnect(connection);
            return 1;
        }
    }
    for (int round = 0; round < rounds; ++round)
        // Each program goes first in every other round: neither always finds the caches warmer.
        for (int turn = 0; turn < 2; ++turn) {
            const int which = (round + turn) % 2;
            TRun run;
            if (!Run(programs[which], watch, run)) {
                xcb_disconnect(connection);
                return 1;
            }
            photoMs[which].push_back(run.PhotoMs);
            residentMb[which].push_back(static_cast<double>(run.ResidentKb) / 1024.0);
            std::printf("round %d %-5s photograph on screen %7.1f ms  resident after 4 s %6.1f MB\n", round + 1,
                        names[which].c_str(), run.PhotoMs, residentMb[which].back());
            std::fflush(stdout);
        }
    xcb_disconnect(connection);
    const double photoGuide = Median(photoMs[0]), photoBare = Median(photoMs[1]);
    const double memGuide = Median(residentMb[0]), memBare = Median(residentMb[1]);
    std::printf("medians of %d rounds:\n", rounds);
    std::printf("  photograph on screen  guide %7.1f ms  bare %7.1f ms  ratio %.2f (target 1.10)\n", photoGuide,
                photoBare, photoGuide / photoBare);
    std::printf("  resident after 4 s    guide %7.1f MB  bare %7.1f MB  ratio %.2f (target 1.20)\n", memGuide, memBare,
                memGuide / memBare);
    return 0;
}
