// The demo loads its stored layout and, with no driver library on this machine, runs its simulated
// card through the installed-cards window and a calibration pass.
#include <gtest/gtest.h>

#include <memory>

#include "tests/common/NamedChild.h"
#include "driver/KorDrv.h"
#include "examples/calibration/DemoForm.h"
#include "platform/forms/Application.h"
#include "platform/testing/TestServices.h"

namespace {

// Gives each test a new form on reset services and an unbound driver.
class DemoForm : public testing::Test {
protected:
    void SetUp() override
    {
        TestServices().Reset();
        // Comes before the form is built, so that no binding from an earlier test bypasses the
        // form's own simulating loader.
        ResetDriverBinding();
        Form = std::make_unique<TDemoForm>(nullptr);
        ASSERT_EQ(Application->MainForm(), Form.get());
    }
    void TearDown() override
    {
        // The form goes first, taking its loader with it; then the binding made through that
        // loader is dropped.
        Form.reset();
        ResetDriverBinding();
    }
    std::unique_ptr<TDemoForm> Form;
};

TEST_F(DemoForm, LoadsItsLayout)
{
    EXPECT_EQ(Form->Caption(), "Calibration demo");
    EXPECT_EQ(Form->CalibHighlight->HighlightType(), htCalibration);
    EXPECT_EQ(Form->CalibHighlight->Parent(), Form->BoardImage1);
    EXPECT_EQ(Form->BoardImage1->First(), Form->CalibHighlight);
    EXPECT_EQ(Form->ChannelMemo->Parent(), Form->CalibPanel);
    EXPECT_EQ(Form->ChannelMemo->Lines().Count(), 4);
    EXPECT_EQ(Form->RunButton->Caption(), "Start");
    EXPECT_EQ(Form->SetSup->Channels(), 4);
    EXPECT_TRUE(Form->SetSup->OnGetCardString);
    EXPECT_TRUE(Form->SetSup->OnGetCalibString);
    // OnBeginCalib() returns the handler, so this checks that one is set without counting a pass.
    EXPECT_TRUE(Form->SetSup->OnBeginCalib());
    // The form adds its four control references as a single group.
    ASSERT_EQ(Form->SetSup->CalibControls().size(), 1u);
}

TEST_F(DemoForm, SimulatedCardIsListedAndSaidSo)
{
    // Activation runs FormActivate, which writes the driver caption checked below.
    Form->WindowActivated(true);
    ASSERT_TRUE(Form->Simulated()) << "this machine has no driver library";
    EXPECT_NE(Form->DriverLabel->Caption().find("simulated"), std::string::npos);
    EXPECT_EQ(Form->SetSup->HeaderLabel()->Caption(), "VELUM-4 Series Settings Program");
    ASSERT_NE(Form->SetSup->PCIForm(), nullptr);
    EXPECT_TRUE(Form->SetSup->PCIForm()->Visible());
    // The simulation reports one card, and its index 0 is shown as number 1.
    EXPECT_EQ(Form->SetSup->PCIForm()->PCIMemo()->Lines().Lines(),
              std::vector<std::string>{"VELUM-4 card 1 (simulated)"});
    EXPECT_EQ(Form->File1->Items(0)->Caption(), "Display VELUM-4 Cards Installed");
}

TEST_F(DemoForm, StartRunsPassesUntilStop)
{
    Form->WindowActivated(true);
    TestServices().Timers.Advance(100); // the help window's tick
    Form->RunButton->Click();
    EXPECT_EQ(Form->RunButton->Caption(), "Stop");
    EXPECT_TRUE(Form->SetSup->Calibrating());
    // Three passes in 300 ms: the calibration timer ticks every 100 ms.
    TestServices().Timers.Advance(300);
    EXPECT_EQ(Form->Passes(), 3);
    EXPECT_FALSE(Form->HintLabel->Visible());
    // Finding the text at position 0 makes this a prefix test. The clock error after it is not
    // compared, since it changes from pass to pass.
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(Form->ChannelMemo->Lines()[c].rfind("Channel " + std::to_string(c) + "\tloopback OK", 0), 0u)
            << Form->ChannelMemo->Lines()[c];
    EXPECT_TRUE(TestServices().MessageBoxes.Calls.empty());

    // The same button now stops, because the first click swapped its handler.
    Form->RunButton->Click();
    EXPECT_EQ(Form->RunButton->Caption(), "Start");
    EXPECT_FALSE(Form->SetSup->Calibrating());
    // Time moves on but the count must stay at 3, which shows that stopping ended the passes.
    TestServices().Timers.Advance(300);
    EXPECT_EQ(Form->Passes(), 3);
}

TEST_F(DemoForm, CircleOpensThePopupWithTheChannelList)
{
    Form->ShowForm();
    Form->WindowActivated(true);
    TestServices().Timers.Advance(100);
    NamedChild<TButton>(*Form->SetSup->HelpForm(), "StartButton").Click(); // the tour opens the calibration circle
    ASSERT_NE(Form->CalibHighlight->Popup(), nullptr);
    EXPECT_TRUE(Form->CalibHighlight->Popup()->Visible());
    EXPECT_TRUE(Form->CalibPanel->Visible());
    // The run button must sit inside the popup, or the user could not start a calibration from
    // there.
    EXPECT_TRUE(Form->CalibHighlight->Popup()->ContainsControl(Form->RunButton));
}

} // namespace
