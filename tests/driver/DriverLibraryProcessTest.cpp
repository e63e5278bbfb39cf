// The binding against real libraries named KORDRV.dll. The library search path is fixed when a
// process starts, so each case runs the probe in a process of its own.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <map>
#include <ostream>
#include <string>

namespace {

const std::string kFakeRoot = FAKE_DRIVER_ROOT;

std::string Quoted(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

struct TProbeRun {
    int Status = -1;
    std::map<std::string, std::string> Values;
};

// Runs the probe with the library search path set to one fake directory.
TProbeRun RunProbe(const std::string& searchDir, const std::string& cards = "",
    const std::string& workingDir = "")
{
    std::string command;
    if (!workingDir.empty())
        command += "cd " + Quoted(workingDir) + " && ";
    command += "env -u KORDRV_FAKE_CARDS LD_LIBRARY_PATH=" + Quoted(kFakeRoot + "/" + searchDir);
    if (!cards.empty())
        command += " KORDRV_FAKE_CARDS=" + Quoted(cards);
    command += " " + Quoted(DRIVER_PROBE);

    TProbeRun run;
    FILE* out = popen(command.c_str(), "r");
    if (out == nullptr)
        return run;
    char line[256];
    while (std::fgets(line, sizeof line, out) != nullptr) {
        std::string text(line);
        if (!text.empty() && text.back() == '\n')
            text.pop_back();
        const size_t eq = text.find('=');
        if (eq != std::string::npos)
            run.Values[text.substr(0, eq)] = text.substr(eq + 1);
    }
    run.Status = pclose(out);
    return run;
}

struct TScenario {
    const char* Name;
    const char* SearchDir;
    const char* Cards;
    const char* WorkingDir; // relative to the fakes' root, "" for unchanged
    std::map<std::string, std::string> Expected;
};

void PrintTo(const TScenario& scenario, std::ostream* out)
{
    *out << scenario.Name;
}

class DriverLibraryProcessTest : public testing::TestWithParam<TScenario> {};

TEST_P(DriverLibraryProcessTest, BindsAsExpected)
{
    const TScenario& scenario = GetParam();
    const std::string workingDir = *scenario.WorkingDir != '\0' ? kFakeRoot + "/" + scenario.WorkingDir : "";

    TProbeRun run = RunProbe(scenario.SearchDir, scenario.Cards, workingDir);

    ASSERT_TRUE(WIFEXITED(run.Status) && WEXITSTATUS(run.Status) == 0) << "probe status " << run.Status;
    EXPECT_EQ(run.Values["loaded_before"], "0");
    for (const auto& [key, value] : scenario.Expected)
        EXPECT_EQ(run.Values[key], value) << key;
}

const TScenario kScenarios[] = {
    {"Complete", "complete", "", "",
        {{"bound", "1"}, {"count", "3"}, {"loads", "1"}, {"loaded", "1"}, {"retry_bound", "1"},
            {"retry_loads", "1"}}},
    // The count really comes from the library.
    {"CompleteSevenCards", "complete", "7", "", {{"bound", "1"}, {"count", "7"}}},
    {"CompleteNoCards", "complete", "0", "", {{"bound", "1"}, {"count", "0"}}},
    // One entry point missing: not bound, yet the library stays loaded; the next call loads again.
    {"Partial", "partial", "", "",
        {{"bound", "0"}, {"count", "0"}, {"loads", "1"}, {"loaded", "1"}, {"first_entry", "1"},
            {"last_entry", "0"}, {"retry_bound", "0"}, {"retry_loads", "2"}}},
    {"None", "none", "", "",
        {{"bound", "0"}, {"count", "0"}, {"loaded", "0"}, {"first_entry", "0"}, {"retry_bound", "0"},
            {"retry_loads", "2"}}},
    // A library in the working directory is not found.
    {"NoneButInWorkingDirectory", "none", "", "complete",
        {{"bound", "0"}, {"count", "0"}, {"loaded", "0"}}},
};

INSTANTIATE_TEST_SUITE_P(Fakes, DriverLibraryProcessTest, testing::ValuesIn(kScenarios),
    [](const testing::TestParamInfo<TScenario>& info) { return std::string(info.param.Name); });

} // namespace
