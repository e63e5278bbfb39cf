// The main window's first activation: the supporter's header and windows, the help window that
// shows itself, the Help menu, and the guided tour from the help window's Start button.
#include <gtest/gtest.h>

#include <memory>

#include "tests/common/NamedChild.h"
#include "app/MainForm.h"
#include "platform/forms/Application.h"
#include "platform/controls/Button.h"
#include "platform/controls/Memo.h"
#include "platform/controls/RichEdit.h"
#include "platform/testing/TestServices.h"

namespace {

// Builds a new main window for each test and leaves its OnActivate handler in place, because that
// handler is the subject here. The tests drive it by hand with WindowActivated and move the time
// on with Timers.Advance, so nothing waits for a real clock.
class FirstActivation : public testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes before the window is built, so timers left by an earlier test cannot be
        // mistaken for this window's.
        TestServices().Reset();
        Form = std::make_unique<TMainForm>(nullptr);
        // The first form built has to become the application's main form. A failed assertion here
        // also keeps the test body from running.
        ASSERT_EQ(Application->MainForm(), Form.get());
    }

    bool TimerRunning() { return TestServices().Timers.IsRunning(Form->SetSup->WindowHandle(), 1); }
    // Counts by name instead of using FindComponent, which gives back a single component and would
    // hide a second one built by mistake.
    int Count(const char* name)
    {
        int n = 0;
        for (int i = 0; i < Form->ComponentCount(); ++i)
            n += Form->Components(i)->Name() == name;
        return n;
    }

    std::unique_ptr<TMainForm> Form;
};

TEST_F(FirstActivation, BuildsOnceAndShowsTheHelpWindowAfterATick)
{
    EXPECT_FALSE(TimerRunning()) << "no timer before the first activation";
    Form->ShowForm();
    Form->WindowActivated(true);
    auto* header = dynamic_cast<TLabel*>(Form->FindComponent("HeaderLabel"));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->Caption(), "VELUM-4 Series Settings Program");
    // This is what makes the set-up happen once: the second activation further down finds no
    // handler to run.
    EXPECT_FALSE(Form->OnActivate) << "the handler clears itself";
    THelpForm* help = Form->SetSup->HelpForm();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->HelpRich()->RichText(), Form->SetSup->HelpDocument("VELUM-4"));
    EXPECT_NE(help->HelpRich()->PlainText().find("KORVEL VELUM-4 Series Settings Program"), std::string::npos);
    EXPECT_NE(help->HelpRich()->PlainText().find("Note:"), std::string::npos) << "MultiPort is on";
    EXPECT_EQ(help->HelpRich()->PlainText().find("To see a list of"), std::string::npos) << "no card handler";
    EXPECT_EQ(Form->SetSup->PCIForm(), nullptr);
    EXPECT_EQ(Form->File1->Count(), 4) << "no installed-cards command beside Print, Export, the separator and Exit";

    EXPECT_FALSE(help->Visible());
    // 99 and then 1 more bracket the delay exactly: still hidden at 99, shown at 100. The timer
    // must then have stopped, or it would show the window again after the user closed it.
    TestServices().Timers.Advance(99);
    EXPECT_FALSE(help->Visible());
    TestServices().Timers.Advance(1);
    EXPECT_TRUE(help->Visible());
    EXPECT_FALSE(TimerRunning());

    // Taken after the windows are built and the timer has run, so any growth comes from the second
    // activation alone.
    const int components = Form->ComponentCount();
    // The window is deactivated first so that the next call is a real return to it.
    Form->WindowActivated(false);
    Form->WindowActivated(true);
    EXPECT_EQ(Form->ComponentCount(), components) << "a second activation builds nothing";
    EXPECT_EQ(Count("HeaderLabel"), 1);
    EXPECT_EQ(Count("HelpForm"), 1);
    EXPECT_EQ(Form->SetSup->HelpForm(), help);
}

TEST_F(FirstActivation, HelpMenuShowsTheSameWindowsAgain)
{
    Form->WindowActivated(true);
    TestServices().Timers.Advance(100);
    THelpForm* help = Form->SetSup->HelpForm();
    TTechForm* tech = Form->SetSup->TechForm();
    const int left = help->Left();

    // The menu command on a window already open must not move it, which is why its left edge was
    // noted before.
    Form->Howtousethisprogram1->Click();
    EXPECT_TRUE(help->Visible()) << "already visible: unchanged";
    EXPECT_EQ(help->Left(), left);
    // Closing only hides the window, so the pointer stays good and the menu shows the same object
    // again.
    help->Close();
    EXPECT_FALSE(help->Visible()) << "closing hides";
    Form->Howtousethisprogram1->Click();
    EXPECT_TRUE(help->Visible());
    EXPECT_EQ(Form->SetSup->HelpForm(), help);

    EXPECT_FALSE(tech->Visible());
    Form->TechnicalSupport1->Click();
    EXPECT_TRUE(tech->Visible());
    EXPECT_NE(tech->TechMemo()->Lines().Text().find("KORVEL stands ready"), std::string::npos);
    EXPECT_NE(tech->TechMemo()->Lines().Text().find("between 8 am and 5 pm Pacific Time at "), std::string::npos);
    tech->DialogKey(true);
    EXPECT_FALSE(tech->Visible()) << "Esc hides the support window";
    Form->TechnicalSupport1->Click();
    EXPECT_TRUE(tech->Visible());
}

TEST_F(FirstActivation, StartRunsTheGuidedTour)
{
    Form->ShowForm();
    Form->WindowActivated(true);
    TestServices().Timers.Advance(100);
    THelpForm* help = Form->SetSup->HelpForm();
    ASSERT_TRUE(help->Visible());
    EXPECT_FALSE(Form->ClockHighlight->Pinned());

    // Start hides the help window and then the clock circle's popup opens pinned. The termination
    // circle checked at the end shows that the tour pins that one circle and not the other group.
    NamedChild<TButton>(*help, "StartButton").Click();
    EXPECT_FALSE(help->Visible());
    EXPECT_TRUE(Form->ClockHighlight->Pinned()) << "the tour clicks the First circle";
    ASSERT_NE(Form->ClockHighlight->Popup(), nullptr);
    EXPECT_TRUE(Form->ClockHighlight->Popup()->Visible());
    EXPECT_FALSE(Form->TermHighlightA1->Pinned());
}

} // namespace
