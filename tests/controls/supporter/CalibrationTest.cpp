// Calibration runs: passes on the supporter's timer, the lines they write, and how a run ends.
#include "tests/controls/supporter/SupporterFixture.h"

#include <stdexcept>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/controls/CustomPanel.h"
#include "platform/core/Exceptions.h"
#include "platform/controls/Memo.h"

namespace {

// Drives the supporter's calibration runs on the test clock and checks what each pass leaves
// behind. A test installs a channel handler, switches the run on with SetCalibrating(true) and
// advances the timers; every 100 ms a pass raises the begin event, asks for the channels' texts
// and writes them into the lists. The handlers set here record into the fixture's counters, which
// the tests then compare with captions, visibility and message boxes. The supporter gets the
// addresses of the pointer members, so a test may swap a control between passes.
class Calibration : public SupporterTest {
protected:
    void SetUp() override
    {
        SupporterTest::SetUp();
        // Reset by hand because one test calls TearDown and SetUp again on the same fixture
        // object, where the member initialisers don't run a second time.
        Begins = 0;
        StartClicks = 0;
        Channels.clear();
        for (int i = 0; i < 2; ++i) {
            Lists[i] = new TMemo(Main.get());
            // One blank line for each of the eight default channels: a pass writes to lines by
            // index and adds none, so a shorter list makes it fail.
            for (int c = 0; c < 8; ++c)
                Lists[i]->Lines().Add("");
            Buttons[i] = new TButton(Main.get());
            // The caption a button has during a run; a later "Start" therefore shows that the
            // supporter reset it.
            Buttons[i]->SetCaption("Stop");
            Hidden[i] = new TCustomPanel(Main.get());
            // Registers the addresses of the array elements rather than the controls, so the
            // fixture has to outlive the supporter's use of them.
            if (RegisterControls)
                Sup->AddCalibControls({&Lists[i], &Buttons[i], &Hidden[i], nullptr});
        }
        Sup->SetOnBeginCalib([this](TObject* sender) {
            EXPECT_EQ(sender, Sup);
            ++Begins;
        });
        Sup->OnStartButtonClick = [this](TObject*) { ++StartClicks; };
    }

    // Channel `working` reports success; all others fail.
    void WorkingChannel(int working)
    {
        Sup->OnGetCalibString = [this, working](TObject* sender, uint8_t channel, bool& allBad) {
            EXPECT_EQ(sender, Sup);
            Channels.push_back(channel);
            // The flag is only ever cleared, so one good channel saves the pass. With -1 no
            // uint8_t channel matches, the flag keeps its incoming value and the pass counts as
            // all bad.
            if (channel == working)
                allBad = false;
            return std::string(channel == working ? "ok" : "no signal");
        };
    }

    std::vector<std::string> Box() const
    {
        std::vector<std::string> captions;
        for (const auto& call : TestServices().MessageBoxes.Calls)
            captions.push_back(call.Caption);
        return captions;
    }

    // True only when both buttons were reset; a single one left at "Stop" makes it false.
    bool ButtonsReset() const
    {
        return Buttons[0]->Caption() == "Start" && Buttons[1]->Caption() == "Start";
    }

    TMemo* Lists[2] = {};
    TButton* Buttons[2] = {};
    TControl* Hidden[2] = {};
    int Begins = 0;
    int StartClicks = 0;
    std::vector<int> Channels;
    // Read once, inside SetUp, so a derived fixture must change it before calling
    // Calibration::SetUp.
    bool RegisterControls = true;
};

// The same controls, none of them registered with the supporter.
class CalibrationWithoutControls : public Calibration {
protected:
    void SetUp() override
    {
        RegisterControls = false;
        Calibration::SetUp();
    }
};

TEST_F(Calibration, PassAsksEveryChannelInOrderAndWritesEveryList)
{
    WorkingChannel(3);
    Sup->SetCalibrating(true);
    EXPECT_TRUE(TimerRunning());
    // The first pass waits for a full interval: nothing at 99 ms, the pass at 100 ms.
    Services().Timers.Advance(99);
    EXPECT_EQ(Begins, 0);
    Services().Timers.Advance(1);
    EXPECT_EQ(Channels, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(Begins, 1);
    for (TMemo* list : Lists) {
        EXPECT_EQ(list->Lines()[0], "Channel 0\tno signal");
        EXPECT_EQ(list->Lines()[3], "Channel 3\tok");
        EXPECT_EQ(list->Lines()[7], "Channel 7\tno signal");
    }
    EXPECT_FALSE(Hidden[0]->Visible());
    EXPECT_FALSE(Hidden[1]->Visible());
    EXPECT_TRUE(Services().MessageBoxes.Calls.empty());
    // One working channel out of eight is enough to keep the run going without a message box.
    EXPECT_TRUE(Sup->Calibrating());

    Services().Timers.Advance(100);
    EXPECT_EQ(Begins, 2);
    // Two passes of eight channels each.
    EXPECT_EQ(Channels.size(), 16u);
}

TEST_F(Calibration, ChannelCountAndReferencesReadAnew)
{
    Sup->SetChannels(12);
    TMemo* later = Lists[1];
    // A null pointer behind a registered address has to be skipped by the pass, not treated as an
    // error.
    Lists[1] = nullptr; // registered before its popup exists
    for (int c = 8; c < 12; ++c)
        Lists[0]->Lines().Add("");
    WorkingChannel(11);
    Sup->SetCalibrating(true);
    Services().Timers.Advance(100);
    EXPECT_EQ(Channels.size(), 12u);
    EXPECT_EQ(Lists[0]->Lines()[11], "Channel 11\tok");
    EXPECT_EQ(later->Lines()[0], "") << "not yet registered by reference";

    // Brings this list to twelve lines before it is put back, since the next pass writes up to
    // index 11.
    for (int c = 8; c < 12; ++c)
        later->Lines().Add("");
    Lists[1] = later;
    Services().Timers.Advance(100);
    EXPECT_EQ(later->Lines()[10], "Channel 10\tno signal");
}

TEST_F(Calibration, MissingHandlerEndsTheRunWithAnErrorBox)
{
    Sup->SetCalibrating(true);
    // Starts as true so that the check below also fails if the box never opens and the callback
    // never runs.
    bool runningWhileOpen = true;
    Services().MessageBoxes.WhileOpen = [&] { runningWhileOpen = Sup->Calibrating() || TimerRunning(); };
    Services().Timers.Advance(100);
    EXPECT_EQ(Begins, 1) << "the pass begins before it finds the handler missing";
    ASSERT_EQ(Services().MessageBoxes.Calls.size(), 1u);
    const auto& call = Services().MessageBoxes.Calls[0];
    EXPECT_EQ(call.Caption, "OnGetCalibString Not Assigned");
    EXPECT_EQ(call.Text, "Error: calibration begun, but OnGetCalibString isn't assigned.");
    EXPECT_EQ(call.Flags, MB_OK | MB_ICONWARNING | MB_TOPMOST | MB_SETFOREGROUND);
    EXPECT_FALSE(runningWhileOpen);
    EXPECT_TRUE(ButtonsReset());
    // The click only reaches the application's handler; it doesn't start a run by itself, as the
    // next two checks show.
    Buttons[0]->Click();
    EXPECT_EQ(StartClicks, 1) << "the buttons get the Start handler";
    EXPECT_FALSE(Sup->Calibrating());
    EXPECT_FALSE(TimerRunning());
    EXPECT_TRUE(Hidden[0]->Visible()) << "nothing hidden in a pass without a handler";
}

TEST_F(Calibration, AllChannelsBadRetryRunsAnotherPass)
{
    WorkingChannel(-1);
    Sup->SetCalibrating(true);
    bool runningWhileOpen = true;
    Services().MessageBoxes.WhileOpen = [&] { runningWhileOpen = Sup->Calibrating() || TimerRunning(); };
    // Answers the first box only; the second pass finds all channels bad again and opens the
    // second box counted at the end.
    Services().MessageBoxes.Answers = {IDRETRY};
    Services().Timers.Advance(100);
    ASSERT_EQ(Box(), std::vector<std::string>{"Total A/D failure"});
    const auto& call = Services().MessageBoxes.Calls[0];
    EXPECT_EQ(call.Text, "Total A/D failure. The card may not be installed, or it may be installed at a different base address.");
    EXPECT_EQ(call.Flags, MB_RETRYCANCEL | MB_ICONWARNING | MB_DEFBUTTON2 | MB_TOPMOST | MB_SETFOREGROUND);
    EXPECT_FALSE(runningWhileOpen);
    EXPECT_TRUE(Sup->Calibrating());
    EXPECT_FALSE(ButtonsReset());

    // Shown by hand so that the next pass has something to hide again.
    Hidden[0]->Show();
    Services().Timers.Advance(99);
    EXPECT_EQ(Begins, 1);
    Services().Timers.Advance(1);
    EXPECT_EQ(Begins, 2) << "the next pass 100 ms after Retry";
    EXPECT_FALSE(Hidden[0]->Visible()) << "hidden again";
    EXPECT_EQ(Services().MessageBoxes.Calls.size(), 2u);
}

TEST_F(Calibration, AllChannelsBadCancelResetsTheButtonsUnlessTold)
{
    for (bool change : {true, false}) {
        // GoogleTest has already called SetUp once, so each round tears down first and then builds
        // a fresh supporter with cleared counters.
        TearDown();
        SetUp();
        Sup->SetChangeButtons(change);
        WorkingChannel(-1);
        Sup->SetCalibrating(true);
        Services().Timers.Advance(100);
        EXPECT_EQ(Services().MessageBoxes.Calls.size(), 1u);
        EXPECT_FALSE(Sup->Calibrating());
        EXPECT_FALSE(TimerRunning());
        EXPECT_EQ(ButtonsReset(), change);
        // Ten more intervals pass without another begin event.
        Services().Timers.Advance(1000);
        EXPECT_EQ(Begins, 1) << "the run is over";
    }
}

TEST_F(CalibrationWithoutControls, EmptyControlListStillAsksTheHandler)
{
    WorkingChannel(-1);
    Sup->SetCalibrating(true);
    Services().Timers.Advance(100);
    EXPECT_EQ(Channels.size(), 8u);
    EXPECT_FALSE(Sup->Calibrating());
    // The run ended by itself, yet an unregistered button keeps its caption and an unregistered
    // panel stays visible.
    EXPECT_EQ(Buttons[0]->Caption(), "Stop");
    EXPECT_TRUE(Hidden[0]->Visible());
}

TEST_F(Calibration, StoppingFromTheApplicationLeavesTheButtons)
{
    WorkingChannel(0);
    Sup->SetCalibrating(true);
    Services().Timers.Advance(100);
    // Stopping through the property leaves the captions alone, unlike a run that ends on an error
    // or a cancelled box.
    Sup->SetCalibrating(false);
    EXPECT_FALSE(TimerRunning());
    EXPECT_EQ(Buttons[0]->Caption(), "Stop");
    Services().Timers.Advance(1000);
    EXPECT_EQ(Begins, 1);
}

TEST_F(Calibration, ErrorInEveryPassIsShownOnce)
{
    Sup->OnGetCalibString = [](TObject*, uint8_t, bool&) -> std::string { throw std::runtime_error("A/D converter timed out"); };
    Sup->SetCalibrating(true);
    // Time for twenty passes, but the first exception ends the run, so one error is shown and one
    // pass begun.
    Services().Timers.Advance(2000);
    ASSERT_EQ(Services().Errors.Shown.size(), 1u);
    EXPECT_EQ(Services().Errors.Shown[0], "A/D converter timed out");
    EXPECT_FALSE(Sup->Calibrating()) << "a failed run is over";
    EXPECT_FALSE(TimerRunning());
    EXPECT_TRUE(ButtonsReset());
    EXPECT_EQ(Begins, 1);
}

TEST_F(Calibration, ListWithTooFewLinesIsAnErrorShownOnce)
{
    Lists[1]->Lines().SetLines({"a", "b"});
    WorkingChannel(0);
    Sup->SetCalibrating(true);
    Services().Timers.Advance(1000);
    ASSERT_EQ(Services().Errors.Shown.size(), 1u);
    EXPECT_NE(Services().Errors.Shown[0].find("List index out of bounds (2)"), std::string::npos);
    EXPECT_FALSE(Sup->Calibrating());
}

TEST_F(Calibration, PendingHelpWindowComesFirst)
{
    WorkingChannel(0);
    // Leaves the help window pending; the first tick shows it and the pass moves to the second
    // tick, at 200 ms.
    Sup->SetupWindows();
    Sup->SetCalibrating(true);
    Services().Timers.Advance(100);
    EXPECT_TRUE(Sup->HelpForm()->Visible());
    EXPECT_EQ(Begins, 0);
    EXPECT_TRUE(TimerRunning()) << "the run keeps the timer going";
    Services().Timers.Advance(100);
    EXPECT_EQ(Begins, 1);
}

TEST_F(Calibration, RefusedTimerIsAnError)
{
    Services().Timers.Refuse = true;
    // The failure reaches the caller directly, as no timer tick is involved yet.
    EXPECT_THROW(Sup->SetCalibrating(true), EOutOfResources);
}

// The calibration events call copies: a begin handler and a channel handler that replace themselves
// mid-pass and then read their captures read them intact, and the next call reaches the new ones.
TEST_F(Calibration, HandlersThatReplaceThemselvesMidPass)
{
    std::vector<std::string> log;
    // Forty characters exceed the inline buffer of the common std::string implementations, so the
    // capture lives on the heap and reading it after its closure is destroyed would be likely to
    // show.
    Sup->SetOnBeginCalib([this, &log, word = std::string(40, 'b')](TObject*) {
        Sup->SetOnBeginCalib([&log](TObject*) { log.push_back("begin again"); });
        log.push_back(word);
    });
    Sup->OnGetCalibString = [this, &log, word = std::string(40, 'c')](TObject*, uint8_t, bool& allBad) {
        // Replaced before the captured word is read; the other order would not test whether the
        // running closure survives.
        Sup->OnGetCalibString = [](TObject*, uint8_t channel, bool& bad) {
            bad = false;
            return "later " + std::to_string(channel);
        };
        allBad = false;
        log.push_back(word);
        return word;
    };
    Sup->SetCalibrating(true);
    Services().Timers.Advance(100);
    EXPECT_EQ(Lists[0]->Lines()[0], "Channel 0\t" + std::string(40, 'c'));
    // The new handler already takes over at channel 1 of the same pass.
    EXPECT_EQ(Lists[0]->Lines()[1], "Channel 1\tlater 1");
    Services().Timers.Advance(100);
    // The second pass adds only "begin again", because the replacement channel handler writes
    // nothing to the log.
    EXPECT_EQ(log, (std::vector<std::string>{std::string(40, 'b'), std::string(40, 'c'), "begin again"}));
}

} // namespace
