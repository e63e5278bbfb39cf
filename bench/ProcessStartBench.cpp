// Start to first painted window as whole processes, from the spawn to the first paint (tear-down not
// counted): the setup guide against a bare toolkit window of the same size, offscreen, in one run.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>

#include <cstdlib>
#include <string>
#include <vector>

// Times a whole child process from its spawn to its first paint, using a timestamp that the child
// prints. RunProbe starts the probe in the mode given, with its standard output on a pipe, reads
// until the pipe ends, and subtracts its own clock reading from the number received. Both
// processes read CLOCK_MONOTONIC, which they share on one machine, so the difference is
// meaningful.
extern char** environ;

namespace {

long long MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

void RunProbe(benchmark::State& state, const char* mode)
{
    std::vector<std::string> env;
    // An inherited QT_QPA_PLATFORM is dropped, so the offscreen entry added below is the only one
    // the child sees.
    for (char** e = environ; *e != nullptr; ++e)
        if (std::string(*e).rfind("QT_QPA_PLATFORM=", 0) != 0)
            env.emplace_back(*e);
    env.emplace_back("QT_QPA_PLATFORM=offscreen");
    // These pointers point into the strings of env, so env must not change until the last spawn.
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = FIRST_PAINT_PROBE, argument = mode;
    char* argv[] = {program.data(), argument.data(), nullptr};
    for (auto _ : state) {
        int out[2];
        if (pipe(out) != 0) {
            state.SkipWithError("cannot make a pipe");
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const long long start = MonotonicNs();
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
        posix_spawn_file_actions_destroy(&actions);
        // The parent must close its copy of the write end, or the read loop below would never
        // reach end of file.
        close(out[1]);
        if (spawned != 0) {
            close(out[0]);
            state.SkipWithError("cannot start the probe");
            return;
        }
        std::string text;
        char buffer[64];
        for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<size_t>(n));
        close(out[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty()) {
            state.SkipWithError("the probe failed");
            return;
        }
        // A start of 5000000000 and a printed 5250000000 give 0.25 s.
        state.SetIterationTime(static_cast<double>(std::stoll(text) - start) / 1e9);
    }
}

void ProcessStartToPaintGuide(benchmark::State& state) { RunProbe(state, "guide"); }
void ProcessStartToPaintBareQt(benchmark::State& state) { RunProbe(state, "bare"); }
// Manual time makes the result come from SetIterationTime; the loop's own clock would also count
// the child's tear-down.
BENCHMARK(ProcessStartToPaintGuide)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(ProcessStartToPaintBareQt)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace
