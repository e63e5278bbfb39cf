// The one start of a program with windows (RunProgram), on the recording backend: the toolkit that
// cannot start, windows that cannot be made, and an ordinary run, each with its status, its line on
// standard error and what the backend was asked.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/Startup.h"
#include "platform/os/OsServices.h"
#include "platform/testing/RecordingBackend.h"
#include "platform/testing/TestServices.h"

namespace {

class ProgramStart : public testing::Test {
protected:
    void SetUp() override
    {
        RecordingBackend().Reset();
        Start.Name = "guide";
        Start.Title = "Setup";
        Start.WindowsSource = "The main window's stored layout";
        Start.BeforeToolkit = [this] { Steps.push_back("before:" + Started()); };
        Start.AfterToolkit = [this] { Steps.push_back("after:" + Started() + ":" + Application->Title); };
    }
    void TearDown() override { RecordingBackend().Reset(); }

    // The backend's start-up log, joined.
    static std::string Started()
    {
        std::string joined;
        for (const std::string& line : RecordingBackend().ApplicationLog.Log)
            joined += (joined.empty() ? "" : ",") + line;
        return joined;
    }
    int Run()
    {
        char name[] = "guide";
        char* argv[] = {name, nullptr};
        int argc = 1;
        testing::internal::CaptureStderr();
        const int status = RunProgram(argc, argv, Start);
        Errors = testing::internal::GetCapturedStderr();
        return status;
    }

    TProgramStart Start;
    std::vector<std::string> Steps;
    std::string Errors;
};

TEST_F(ProgramStart, AToolkitThatCannotStartEndsWithOneLineAndStatus1)
{
    RecordingBackend().ApplicationLog.Refusal = "No display: DISPLAY is not set";
    Start.MakeWindows = [this] { Steps.push_back("windows"); };
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(Errors, "guide: No display: DISPLAY is not set\n");
    // The work begun before the toolkit ran; nothing after it did.
    EXPECT_EQ(Steps, (std::vector<std::string>{"before:"}));
    EXPECT_EQ(Started(), "start desktop");
}

TEST_F(ProgramStart, WindowsThatCannotBeMadeAreReportedOnStderrAndInABoxWithStatus2)
{
    Start.MakeWindows = [] { throw std::runtime_error("line 3: no such class TNothing"); };
    Start.Run = [this] {
        Steps.push_back("run");
        return 0;
    };
    EXPECT_EQ(Run(), 2);
    const std::string message = "The main window's stored layout cannot be loaded: line 3: no such class TNothing";
    EXPECT_EQ(Errors, "guide: " + message + "\n");
    const auto& boxes = TestServices().MessageBoxes.Calls;
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, message);
    EXPECT_EQ(boxes[0].Caption, "Setup");
    EXPECT_EQ(boxes[0].Flags, MB_OK | MB_ICONERROR);
    // The toolkit ends without running the program.
    EXPECT_EQ(Steps, (std::vector<std::string>{"before:", "after:start desktop:Setup"}));
    EXPECT_EQ(Started(), "start desktop,finalize");
}

TEST_F(ProgramStart, AnOrdinaryRunShowsTheMainWindowRunsTheLoopAndEndsTheToolkit)
{
    Start.MakeWindows = [] {
        auto* main = new TForm(Application);
        main->SetName("Main");
    };
    RecordingBackend().LoopLog.Exits.push_back(7);
    EXPECT_EQ(Run(), 7);
    EXPECT_EQ(Errors, "");
    EXPECT_TRUE(RecordingBackend().HandleLog.Shown("Main"));
    EXPECT_EQ(RecordingBackend().LoopLog.Execs, 1);
    EXPECT_EQ(Started(), "start desktop,finalize");
    EXPECT_EQ(Application->MainForm(), nullptr) << "the windows go with the toolkit";
}

} // namespace
