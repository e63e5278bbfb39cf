// The supporter's set-up: header line, help and support windows with their geometry on several
// screens, the timer that shows the help window, and the Start and Close buttons.
#include "tests/controls/supporter/SupporterFixture.h"

#include "controls/board/BoardImage.h"
#include "platform/controls/Button.h"
#include "platform/core/Exceptions.h"
#include "platform/controls/Label.h"
#include "platform/controls/Memo.h"
#include "platform/controls/RichEdit.h"

namespace {

using SupporterWindows = SupporterTest;

TEST_F(SupporterWindows, HeaderLineAcrossTheTopOfTheMainWindow)
{
    // SetupWindows adds the label as a named component of the main window, so a lookup by name and
    // the supporter's own accessor must give the same object.
    Sup->SetupWindows();
    auto* header = dynamic_cast<TLabel*>(Main->FindComponent("HeaderLabel"));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header, Sup->HeaderLabel());
    EXPECT_EQ(header->Parent(), Main.get());
    EXPECT_EQ(header->Caption(), "VELUM-4 Series Settings Program");
    EXPECT_EQ(header->Align(), alTop);
    EXPECT_EQ(header->Alignment(), taCenter);
    EXPECT_EQ(header->Top(), 0);
    EXPECT_EQ(header->Width(), Main->ClientWidth());
    EXPECT_EQ(header->Font().Name, "Tahoma");
    EXPECT_EQ(header->Font().Size(), 18);
    EXPECT_TRUE(header->Font().Style.Contains(fsBold));
    EXPECT_EQ(header->Font().Color, clBlack);
}

TEST_F(SupporterWindows, HelpWindowIsBuiltHiddenWithItsControls)
{
    Sup->SetupWindows();
    THelpForm* help = Sup->HelpForm();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(Main->FindComponent("HelpForm"), help);
    EXPECT_EQ(help->Owner(), Main.get());
    EXPECT_FALSE(help->Visible());
    EXPECT_EQ(help->Caption(), "Instructions for Settings utility");
    EXPECT_EQ(help->FormStyle(), fsStayOnTop);
    EXPECT_EQ(help->Position(), poMainFormCenter);
    EXPECT_EQ(help->FindComponent("CloseButton"), nullptr) << "no Close button";

    ASSERT_NE(help->HelpLabel(), nullptr);
    EXPECT_EQ(help->HelpLabel()->Caption(), "How to use this program");
    EXPECT_EQ(help->HelpLabel()->Alignment(), taCenter);
    EXPECT_EQ(help->HelpLabel()->Font().Name, "Verdana");
    EXPECT_EQ(help->HelpLabel()->Font().Size(), 12);
    EXPECT_TRUE(help->HelpLabel()->Font().Style.Contains(fsBold));

    ASSERT_NE(help->HelpRich(), nullptr);
    EXPECT_TRUE(help->HelpRich()->ReadOnly());
    EXPECT_EQ(help->HelpRich()->ScrollBars(), ssVertical);
    // All three colour bytes are equal, so their order in TColor does not matter.
    EXPECT_EQ(help->HelpRich()->Color(), static_cast<TColor>(0xDDDDDD));
    EXPECT_EQ(help->HelpRich()->RichText(), Sup->HelpDocument("VELUM-4"));

    ASSERT_NE(help->StartButton(), nullptr);
    EXPECT_EQ(help->StartButton()->Caption(), "Start");
    // Start is both the default and the cancel button, so Enter and Esc end in the same click.
    EXPECT_TRUE(help->StartButton()->Default());
    EXPECT_TRUE(help->StartButton()->Cancel());
    EXPECT_EQ(help->StartButton()->TabOrder(), 0);
    for (const char* name : {"HelpLabel", "HelpRich", "StartButton"})
        EXPECT_NE(help->FindComponent(name), nullptr) << name;
}

TEST_F(SupporterWindows, HelpWindowGrowsWithTheScreen)
{
    struct Case {
        int ScreenW, ScreenH, ClientW, ClientH;
    };
    // Both client sizes are 305 x 138 multiplied by screen width / 800, with a factor of at least
    // 1. For 1366 x 768 the factor is 1.7075: 305 gives 520.8, rounded to 521, and 138 gives
    // 235.6, rounded to 236. The screen height does not set the factor, since 768 / 600 would give
    // a height of only 177.
    const Case cases[] = {
        {640, 480, 305, 138},   // small screens are not shrunk
        {800, 600, 305, 138},
        {1024, 768, 390, 177},
        {1366, 768, 521, 236},
        {1920, 1080, 732, 331},
        {2000, 1125, 762, 345}, // 762.5 goes to the even neighbour
    };
    for (const Case& c : cases) {
        // SetupWindows builds its windows once, so each case needs a new main window and
        // supporter. The first TearDown undoes the framework's SetUp, and the last SetUp is undone
        // by the framework's TearDown, which keeps the pairs balanced.
        TearDown();
        SetUp();
        // Set after SetUp, which resets the services, and before SetupWindows, which sizes the
        // help window from it.
        Services().Screen.Screen = Rect(0, 0, c.ScreenW, c.ScreenH);
        Sup->SetupWindows();
        THelpForm* help = Sup->HelpForm();
        const std::string at = std::to_string(c.ScreenW) + " x " + std::to_string(c.ScreenH);
        EXPECT_EQ(help->ClientWidth(), c.ClientW) << at;
        EXPECT_EQ(help->ClientHeight(), c.ClientH) << at;
        EXPECT_EQ(help->HelpLabel()->BoundsRect().Left, 0) << at;
        EXPECT_EQ(help->HelpLabel()->Width(), c.ClientW) << at;
        // The 65 pixels are 24 above the text and 41 below it. With a client height of 138 the
        // text ends at 97, the button runs from 105 to 130, and 8 pixels stay free beneath.
        EXPECT_EQ(help->HelpRich()->BoundsRect(), Bounds(0, 24, c.ClientW, c.ClientH - 65)) << at;
        // Integer division rounds the left edge down: a width of 390 gives 217 / 2 = 108.
        EXPECT_EQ(help->StartButton()->BoundsRect(), Bounds((c.ClientW - 173) / 2, c.ClientH - 33, 173, 25)) << at;
    }
}

TEST_F(SupporterWindows, SupportWindowFitsItsControls)
{
    Services().Screen.Screen = Rect(0, 0, 1920, 1080); // not scaled
    Sup->SetupWindows();
    TTechForm* tech = Sup->TechForm();
    ASSERT_NE(tech, nullptr);
    EXPECT_EQ(Main->FindComponent("TechForm"), tech);
    EXPECT_FALSE(tech->Visible());
    EXPECT_EQ(tech->Caption(), "Technical Support");
    EXPECT_EQ(tech->FormStyle(), fsStayOnTop);
    EXPECT_EQ(tech->Position(), poDefaultPosOnly);
    EXPECT_EQ(tech->ClientWidth(), 305);
    EXPECT_EQ(tech->ClientHeight(), 122);
    EXPECT_EQ(tech->TechMemo()->BoundsRect(), Bounds(0, 0, 305, 89));
    // The button is centred, (305 - 73) / 2 = 116, starts 8 pixels below the memo's end at 89, and
    // finishes at 97 + 25 = 122, the client height.
    EXPECT_EQ(tech->CloseButton()->BoundsRect(), Bounds(116, 97, 73, 25));
    EXPECT_TRUE(tech->TechMemo()->ReadOnly());
    EXPECT_TRUE(tech->TechMemo()->WordWrap());
    EXPECT_EQ(tech->TechMemo()->ScrollBars(), ssVertical);
    EXPECT_EQ(tech->TechMemo()->Lines().Count(), 3);
    EXPECT_NE(tech->TechMemo()->Lines()[0].find("KORVEL stands ready"), std::string::npos);
    EXPECT_NE(tech->TechMemo()->Lines()[0].find("Pacific Time at (555) 010-4477 for any"), std::string::npos);
    EXPECT_EQ(tech->TechMemo()->Lines()[1], "");
    EXPECT_EQ(tech->CloseButton()->Caption(), "Close");
    EXPECT_TRUE(tech->CloseButton()->Cancel());
    EXPECT_FALSE(tech->CloseButton()->Default());

    // Growing the window keeps the button centred and the memo filling it.
    tech->SetClientWidth(405);
    EXPECT_EQ(tech->TechMemo()->Width(), 405);
    EXPECT_EQ(tech->CloseButton()->Left(), 166);
}

TEST_F(SupporterWindows, EscInTheSupportWindowHidesIt)
{
    Sup->SetupWindows();
    Sup->TechForm()->ShowForm();
    ASSERT_TRUE(Sup->TechForm()->Visible());
    // True stands for Esc and false for Enter. Esc presses Close, the cancel button, and the
    // result says that the key was used.
    EXPECT_TRUE(Sup->TechForm()->DialogKey(true));
    EXPECT_FALSE(Sup->TechForm()->Visible());
    EXPECT_TRUE(Main->FindComponent("TechForm") != nullptr) << "hidden, not destroyed";
}

TEST_F(SupporterWindows, FirstTickShowsTheHelpWindowOnceAndStopsTheTimer)
{
    // With the window off the origin, the position checks below fail if its Left and Top are left
    // out of the centring.
    Main->SetBounds(100, 50, 900, 700);
    Sup->SetupWindows();
    EXPECT_TRUE(Sup->HelpPending());
    EXPECT_TRUE(TimerRunning());
    // The interval is 100 ms: after 99 nothing may show, and one more millisecond brings the tick.
    Services().Timers.Advance(99);
    EXPECT_FALSE(Sup->HelpForm()->Visible());
    Services().Timers.Advance(1);
    EXPECT_TRUE(Sup->HelpForm()->Visible());
    EXPECT_FALSE(Sup->HelpPending());
    EXPECT_FALSE(TimerRunning());
    EXPECT_EQ(Sup->HelpForm()->Left(), 100 + (900 - Sup->HelpForm()->Width()) / 2) << "centred over the main window";
    EXPECT_EQ(Sup->HelpForm()->Top(), 50 + (700 - Sup->HelpForm()->Height()) / 2);

    Sup->HelpForm()->Hide();
    Services().Timers.Advance(1000);
    EXPECT_FALSE(Sup->HelpForm()->Visible()) << "shown once only";
    Sup->SetupWindows();
    EXPECT_EQ(Main->ComponentCount(), 4) << "supporter, header, help and support windows; nothing built twice";
}

TEST_F(SupporterWindows, RefusedTimerIsAnError)
{
    Services().Timers.Refuse = true;
    // Caught by hand so that the message can be compared too; an exception of another type would
    // escape and fail the test.
    try {
        Sup->SetupWindows();
        FAIL() << "no error";
    } catch (const EOutOfResources& e) {
        EXPECT_STREQ(e.what(), "Not enough timers available");
    }
}

TEST_F(SupporterWindows, DestroyingTheSupporterStopsItsTimer)
{
    Sup->SetupWindows();
    // Kept beforehand, because TimerRunning asks Sup for its handle and Sup is gone after the
    // delete.
    const HWND window = Sup->WindowHandle();
    ASSERT_TRUE(TimerRunning());
    // TearDown still destroys the main window later, so the supporter has to drop out of its
    // owner's component list here, or it would be deleted twice.
    delete Sup;
    EXPECT_FALSE(Services().Timers.IsRunning(window, 1));
    EXPECT_EQ(Services().Timers.RunningCount(), 0);
}

TEST_F(SupporterWindows, DesignedSupporterBuildsNothing)
{
    // Must be set before SetupWindows, which then builds nothing; the one component counted below
    // is the supporter itself.
    Sup->SetDesigning(true);
    Sup->SetupWindows();
    EXPECT_EQ(Sup->HelpForm(), nullptr);
    EXPECT_EQ(Main->ComponentCount(), 1);
    EXPECT_FALSE(TimerRunning());
}

// A board image that records the tour message instead of touring.
class TProbeImage : public TBoardImage {
public:
    using TBoardImage::TBoardImage;
    int Tours = 0;

protected:
    // Counts the tour message and returns without calling the base class, so no real tour starts;
    // other messages go through as usual.
    void WndProc(TMessage& message) override
    {
        if (message.Msg == WM_STARTTOUR) {
            EXPECT_EQ(message.WParam, 0);
            EXPECT_EQ(message.LParam, 0);
            ++Tours;
            return;
        }
        TBoardImage::WndProc(message);
    }
};

TEST_F(SupporterWindows, StartHidesTheHelpWindowAndToursTheFirstBoardImage)
{
    // The memo comes first among the children, so the search has to pass over a control that is
    // not a board image.
    auto* other = new TMemo(Main.get());
    other->SetParent(Main.get());
    auto* first = new TProbeImage(Main.get());
    first->SetParent(Main.get());
    auto* second = new TProbeImage(Main.get());
    second->SetParent(Main.get());
    Sup->SetupWindows();
    Services().Timers.Advance(100);
    ASSERT_TRUE(Sup->HelpForm()->Visible());

    EXPECT_TRUE(Sup->HelpForm()->DialogKey(false)) << "Enter presses Start";
    EXPECT_FALSE(Sup->HelpForm()->Visible());
    EXPECT_EQ(first->Tours, 1);
    EXPECT_EQ(second->Tours, 0);

    Sup->HelpForm()->ShowForm();
    EXPECT_TRUE(Sup->HelpForm()->DialogKey(true)) << "so does Esc";
    EXPECT_FALSE(Sup->HelpForm()->Visible());
    EXPECT_EQ(first->Tours, 2);
}

TEST_F(SupporterWindows, StartWithoutABoardImageOnlyHides)
{
    Sup->SetupWindows();
    Sup->HelpForm()->ShowForm();
    // Clicks the button directly, without the key handling; with no image to send the tour message
    // to, only hiding is left.
    NamedChild<TButton>(*Sup->HelpForm(), "StartButton").Click();
    EXPECT_FALSE(Sup->HelpForm()->Visible());
}

} // namespace

namespace {

// Enter is Start wherever the focused control does not take Enter itself; the help text takes it.
TEST_F(SupporterWindows, EnterInTheHelpTextStaysTheTexts)
{
    Sup->SetupWindows();
    THelpForm* help = Sup->HelpForm();
    help->ShowForm();
    // Focus decides who gets Enter: with the rich text active, DialogKey(false) declines the key
    // by returning false.
    help->FocusControl(&NamedChild<TRichEdit>(*help, "HelpRich"));
    ASSERT_EQ(help->ActiveControl(), help->HelpRich());
    EXPECT_FALSE(help->DialogKey(false));
    EXPECT_TRUE(help->Visible()) << "Enter in the text neither closes the window nor starts the tour";
    EXPECT_TRUE(help->DialogKey(true)) << "Esc is Start there too";
    EXPECT_FALSE(help->Visible());
    help->ShowForm();
    help->FocusControl(&NamedChild<TButton>(*help, "StartButton"));
    EXPECT_TRUE(help->DialogKey(false));
    EXPECT_FALSE(help->Visible());
    EXPECT_EQ(help->StartButton()->TabOrder(), 0);
    EXPECT_EQ(help->HelpRich()->TabOrder(), 1) << "Start is first in the tab order, the text follows";
}

} // namespace
