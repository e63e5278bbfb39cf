// The installed-cards step: the File command, the window and its list, with the driver library
// stood in for by an in-process loader.
#include "tests/controls/supporter/SupporterFixture.h"

#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/os/DynamicLibrary.h"
#include "platform/controls/Label.h"
#include "platform/controls/Memo.h"
#include "platform/forms/Menus.h"

namespace {

// Runs the installed-cards part of SetupWindows against a fake driver and checks the resulting
// window, header label and File menu. The fixture installs a loader whose GetNumCards symbol leads
// to FakeGetNumCards, which reports this count; the supporter then asks its OnGetCardString
// handler for the text of each card. The fake entry points are plain functions without an object,
// so their state lives in globals that SetUp must reset. Tests set the count, the handler and the
// menu first and call SetupWindows last.
int32_t gCardCount = 0;
int gCountCalls = 0;
// Set: the count call throws it.
std::function<void()> gCountThrows;

int32_t FakeGetNumCards()
{
    // Counted before the possible throw, so failed calls are included.
    ++gCountCalls;
    if (gCountThrows)
        gCountThrows();
    return gCardCount;
}

// Does nothing; its address gives every symbol other than GetNumCards a non-null answer.
void FakeEntryPoint() {}

// Answers every entry point; GetNumCards reports gCardCount. Absent: no library at all.
class TFakeDriverLoader : public IDynamicLibraryService {
public:
    // Read at load time, so a test can still change it between SetUp and SetupWindows.
    bool Present = true;
    int Loads = 0;
    void* Load(const std::string& fileName) override
    {
        ++Loads;
        EXPECT_EQ(fileName, "KORDRV.dll");
        // Any non-null pointer serves as the handle, since Symbol ignores the one it receives.
        return Present ? this : nullptr;
    }
    void* Symbol(void*, const std::string& name) override
    {
        return name == "GetNumCards" ? reinterpret_cast<void*>(&FakeGetNumCards)
                                     : reinterpret_cast<void*>(&FakeEntryPoint);
    }
};

class InstalledCards : public SupporterTest {
protected:
    // Rebuilds everything, globals included, because table tests call TearDown and SetUp between
    // rows and the globals outlive each fixture.
    void SetUp() override
    {
        SupporterTest::SetUp();
        gCardCount = 0;
        gCountCalls = 0;
        gCountThrows = nullptr;
        Asked.clear();
        Loader = TFakeDriverLoader();
        // The scope works with the fixture's own Loader, which is why later changes to Present and
        // the count in Loads are seen on both sides.
        Loading.emplace(Loader);
        Menu = new TMainMenu(Main.get());
        // The caption must be exactly this for the supporter to find the menu and add its command.
        File = AddItem(Menu->Items(), "&File");
        Exit = AddItem(File, "&Exit");
        AddItem(Menu->Items(), "&Help");
        Main->SetMenu(Menu);
    }
    void TearDown() override
    {
        // The supporter's side goes first, while the fake loader is still in place; only then does
        // the scope end.
        SupporterTest::TearDown();
        Loading.reset();
    }

    // Appends at the end of the parent, with the main form as the owner of the item.
    TMenuItem* AddItem(TMenuItem* parent, const char* caption)
    {
        auto* item = new TMenuItem(Main.get());
        item->SetCaption(caption);
        parent->Add(item);
        return item;
    }

    // Lists the texts, one per card index, through the handler; records the indices asked for.
    void Handle(std::vector<std::string> texts)
    {
        // Sets the reported count to the number of texts, so a test that wants another count must
        // assign gCardCount after this call.
        gCardCount = static_cast<int32_t>(texts.size());
        Sup->OnGetCardString = [this, texts](TObject* sender, int32_t index) {
            EXPECT_EQ(sender, Sup);
            Asked.push_back(index);
            // An index beyond the texts throws instead of reading past the end.
            return texts.at(static_cast<size_t>(index));
        };
    }

    std::string Header() const { return Sup->HeaderLabel()->Caption(); }

    // Declared before the scope that uses it, so it is destroyed after it.
    TFakeDriverLoader Loader;
    std::optional<TLibraryLoaderScope> Loading;
    TMainMenu* Menu = nullptr;
    TMenuItem* File = nullptr;
    TMenuItem* Exit = nullptr;
    std::vector<int32_t> Asked;
};

TEST_F(InstalledCards, ListsOneLinePerCardWithText)
{
    struct Case {
        const char* Name;
        std::vector<std::string> Texts;
        std::vector<std::string> Lines;
        const char* Header;
    };
    // Empty texts are asked for but not listed: "first", "", "third" asks for 0, 1 and 2 and gives
    // two lines. If nothing remains, the list and the header both report that no card was found.
    const Case cases[] = {
        {"three cards", {"Card 0 at 0xE000", "Card 1 at 0xD800", "Card 2 at 0xD000"},
         {"Card 0 at 0xE000", "Card 1 at 0xD800", "Card 2 at 0xD000"}, "VELUM-4 Series Settings Program"},
        {"empty second text", {"first", "", "third"}, {"first", "third"}, "VELUM-4 Series Settings Program"},
        {"only empty texts", {"", ""}, {"No Card Found"}, "No VELUM-4 Series Card Found"},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Handle(c.Texts);
        Sup->SetupWindows();
        EXPECT_EQ(Sup->PCIForm()->PCIMemo()->Lines().Lines(), c.Lines) << c.Name;
        EXPECT_EQ(Header(), c.Header) << c.Name;
        std::vector<int32_t> all;
        for (size_t i = 0; i < c.Texts.size(); ++i)
            all.push_back(static_cast<int32_t>(i));
        EXPECT_EQ(Asked, all) << c.Name << ": every index in order";
        EXPECT_EQ(gCountCalls, 1) << c.Name;
    }
}

// A driver that reports more cards than a machine holds (a damaged one reports anything): the
// first 64 are listed, then one line says how many more there were.
TEST_F(InstalledCards, ListIsCappedWithALineForTheRest)
{
    struct Case {
        int32_t Count;
        const char* Last;
    };
    // The last line counts what lies beyond 64: 65 leaves 1, with the singular wording, 20000
    // leaves 19936, and INT32_MAX leaves 2147483583. Exactly 64 cards need no such line.
    const Case cases[] = {
        {64, "Card 63"},
        {65, "(1 more card reported by the driver, not listed)"},
        {20000, "(19936 more cards reported by the driver, not listed)"},
        {INT32_MAX, "(2147483583 more cards reported by the driver, not listed)"},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Sup->OnGetCardString = [this](TObject*, int32_t index) {
            Asked.push_back(index);
            return "Card " + std::to_string(index);
        };
        gCardCount = c.Count;
        Sup->SetupWindows();
        const std::vector<std::string>& lines = Sup->PCIForm()->PCIMemo()->Lines().Lines();
        // Above the cap there are 64 cards plus the closing line, 65 in all.
        ASSERT_EQ(lines.size(), c.Count > 64 ? 65u : 64u) << c.Count;
        EXPECT_EQ(lines.front(), "Card 0") << c.Count;
        EXPECT_EQ(lines[63], "Card 63") << c.Count;
        EXPECT_EQ(lines.back(), c.Last) << c.Count;
        ASSERT_EQ(Asked.size(), 64u) << c.Count << ": the handler is asked for the listed cards only";
        EXPECT_EQ(Asked.back(), 63) << c.Count;
        EXPECT_EQ(Header(), "VELUM-4 Series Settings Program") << c.Count;
    }
}

// Empty texts among the listed cards leave the rest unasked; a list with no text is still no card.
TEST_F(InstalledCards, CappedListWithoutTextsFindsNoCard)
{
    Sup->OnGetCardString = [this](TObject*, int32_t index) {
        Asked.push_back(index);
        return std::string();
    };
    gCardCount = 20000;
    Sup->SetupWindows();
    EXPECT_EQ(Asked.size(), 64u);
    // The line about the remaining 19936 cards is left out as well when none of the first 64 has a
    // text.
    EXPECT_EQ(Sup->PCIForm()->PCIMemo()->Lines().Lines(), std::vector<std::string>{"No Card Found"});
    EXPECT_EQ(Header(), "No VELUM-4 Series Card Found");
}

TEST_F(InstalledCards, NoCardMeansTheHandlerIsNotAsked)
{
    struct Case {
        const char* Name;
        bool Library;
        int32_t Count;
    };
    // A negative count is treated like zero. The last row has a count of 5 that can't be reached,
    // as the library doesn't load.
    const Case cases[] = {{"count 0", true, 0}, {"negative count", true, -3}, {"no driver library", false, 5}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Handle({});
        // Must follow Handle, which has just set the count to zero.
        gCardCount = c.Count;
        Loader.Present = c.Library;
        Sup->SetupWindows();
        EXPECT_TRUE(Asked.empty()) << c.Name;
        EXPECT_EQ(Sup->PCIForm()->PCIMemo()->Lines().Text(), "No Card Found\r\n") << c.Name;
        EXPECT_EQ(Header(), "No VELUM-4 Series Card Found") << c.Name;
        EXPECT_EQ(Loader.Loads, 1) << c.Name;
        EXPECT_EQ(gCountCalls, c.Library ? 1 : 0) << c.Name << ": never through an empty reference";
    }
}

TEST_F(InstalledCards, WindowIsShownAtOnceAndFitted)
{
    Handle({"one"});
    Sup->SetupWindows();
    TPCIForm* form = Sup->PCIForm();
    ASSERT_NE(form, nullptr);
    // The main form owns the window, so it can be found there by name.
    EXPECT_EQ(Main->FindComponent("PCIForm"), form);
    EXPECT_TRUE(form->Visible());
    // The clock hasn't been advanced yet, so the timer has had no chance to show the help window.
    EXPECT_FALSE(Sup->HelpForm()->Visible()) << "the help window follows with the first tick";
    EXPECT_EQ(form->Caption(), "VELUM-4 Cards installed");
    EXPECT_EQ(form->FormStyle(), fsStayOnTop);
    EXPECT_EQ(form->ClientWidth(), 305);
    EXPECT_EQ(form->ClientHeight(), 122);
    EXPECT_EQ(form->PCIMemo()->BoundsRect(), Bounds(0, 0, 305, 89));
    // Centring in the fitted width would give (305 - 73) / 2 = 116, not 115. The button's lower
    // edge, 97 + 25 = 122, is also the client height.
    EXPECT_EQ(form->CloseButton()->BoundsRect(), Bounds(115, 97, 73, 25)) << "not centred again after the fit";
    EXPECT_EQ(form->PCIMemo()->Font().Name, "Tahoma");
    EXPECT_EQ(form->PCIMemo()->Font().Size(), 10);
    EXPECT_TRUE(form->PCIMemo()->Font().Style.Contains(fsBold));
    EXPECT_TRUE(form->PCIMemo()->ReadOnly());
    EXPECT_EQ(form->CloseButton()->Caption(), "Close");

    EXPECT_TRUE(form->DialogKey(true)) << "Esc closes";
    // Closing only hides the form; the object remains and can be shown again.
    EXPECT_FALSE(form->Visible());
}

TEST_F(InstalledCards, FileCommandFirstInTheFileMenuShowsTheWindowAgain)
{
    Handle({"one"});
    Sup->SetupWindows();
    // The existing Exit item plus the added command.
    ASSERT_EQ(File->Count(), 2);
    TMenuItem* command = File->Items(0);
    EXPECT_EQ(command->Name(), "DisplayPCI");
    EXPECT_EQ(command->Caption(), "Display VELUM-4 Cards Installed");
    EXPECT_EQ(File->Items(1), Exit);
    // Owned by the File item, unlike the fixture's own items, which belong to the main form.
    EXPECT_EQ(command->Owner(), File);

    NamedChild<TButton>(*Sup->PCIForm(), "CloseButton").Click();
    EXPECT_FALSE(Sup->PCIForm()->Visible());
    command->Click();
    EXPECT_TRUE(Sup->PCIForm()->Visible());
    // The command shows the existing window and doesn't list the cards again.
    EXPECT_EQ(Sup->PCIForm()->PCIMemo()->Lines().Lines(), std::vector<std::string>{"one"}) << "content kept";
    EXPECT_EQ(gCountCalls, 1) << "the driver is asked once";
}

TEST_F(InstalledCards, OnlyAnExactFileCaptionGetsTheCommand)
{
    // Differences in case, a missing or moved ampersand and a trailing blank each count as another
    // caption.
    for (const char* caption : {"&file", "File", "F&ile", "&File "}) {
        TearDown();
        SetUp();
        File->SetCaption(caption);
        Handle({"one"});
        Sup->SetupWindows();
        // Only Exit is left in the menu, so the command wasn't added.
        EXPECT_EQ(File->Count(), 1) << caption;
        EXPECT_NE(Sup->PCIForm(), nullptr) << caption << ": the window is still built";
        EXPECT_TRUE(Sup->PCIForm()->Visible()) << caption;
    }
}

TEST_F(InstalledCards, WithoutAMainMenuTheWindowIsStillBuilt)
{
    // Detaches the menu without destroying it, so File can still be inspected below.
    Main->SetMenu(nullptr);
    Handle({"one"});
    Sup->SetupWindows();
    EXPECT_EQ(File->Count(), 1);
    EXPECT_TRUE(Sup->PCIForm()->Visible());
    EXPECT_EQ(Header(), "VELUM-4 Series Settings Program");
}

// A card text of any size is listed at once: cut after 512 characters, never inside a character.
TEST_F(InstalledCards, LongTextIsCutWithAnEllipsis)
{
    const std::string e = "\u00e9";
    // Needed because the std::string fill constructor repeats a single byte, while this character
    // takes two in UTF-8.
    auto times = [](const std::string& part, size_t n) {
        std::string s;
        for (size_t i = 0; i < n; ++i)
            s += part;
        return s;
    };
    struct Case {
        const char* Name;
        std::string Text;
        std::string Line;
    };
    // The limit counts characters, not bytes: 600 two-byte characters are 1200 bytes and are cut
    // to 512 characters, or 1024 bytes. The ellipsis comes on top of the 512, and a text of
    // exactly 512 stays whole.
    const Case cases[] = {
        {"512 characters", std::string(512, 'x'), std::string(512, 'x')},
        {"513 characters", std::string(513, 'x'), std::string(512, 'x') + "\u2026"},
        {"two-byte characters", times(e, 600), times(e, 512) + "\u2026"},
        {"1 MiB line", std::string(1 << 20, 'x'), std::string(512, 'x') + "\u2026"},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Handle({"first", c.Text});
        // The limit of two seconds guards against work that grows badly with the length of the 1
        // MiB line.
        const auto start = std::chrono::steady_clock::now();
        Sup->SetupWindows();
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(Sup->PCIForm()->PCIMemo()->Lines().Lines(), (std::vector<std::string>{"first", c.Line})) << c.Name;
        EXPECT_LT(took, std::chrono::seconds(2)) << c.Name;
    }
}

// A driver or handler that throws is reported once; the set-up goes on with what was listed.
TEST_F(InstalledCards, ThrowingDriverOrHandlerIsReportedAndSetUpGoesOn)
{
    struct Case {
        const char* Name;
        std::function<void()> CountThrows;
        // The index at which the handler throws; -1 when the count call throws and no card is
        // reached.
        int ThrowingCard;
        std::string Error;
        std::vector<std::string> Lines;
        const char* Header;
    };
    // Cards listed before the failure stay, so a throw at index 1 keeps "card 0" and the normal
    // header, while a throw at index 0 ends as no card found. An exception not derived from
    // std::exception is reported as an unknown error.
    const Case cases[] = {
        {"count throws an error", [] { throw std::runtime_error("bus fault"); }, -1,
         "Listing the installed cards failed: bus fault", {"No Card Found"}, "No VELUM-4 Series Card Found"},
        {"count throws anything", [] { throw 7; }, -1, "Listing the installed cards failed: unknown error",
         {"No Card Found"}, "No VELUM-4 Series Card Found"},
        {"handler throws at the second card", nullptr, 1, "Listing the installed cards failed: no such port",
         {"card 0"}, "VELUM-4 Series Settings Program"},
        {"handler throws at the first card", nullptr, 0, "Listing the installed cards failed: no such port",
         {"No Card Found"}, "No VELUM-4 Series Card Found"},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        gCardCount = 3;
        gCountThrows = c.CountThrows;
        Sup->OnGetCardString = [this, &c](TObject*, int32_t index) {
            // Recorded before the throw, so the failing card is among those asked.
            Asked.push_back(index);
            if (index == c.ThrowingCard)
                throw std::runtime_error("no such port");
            return "card " + std::to_string(index);
        };
        ASSERT_NO_THROW(Sup->SetupWindows()) << c.Name;
        EXPECT_EQ(Services().Errors.Shown, std::vector<std::string>{c.Error}) << c.Name;
        EXPECT_EQ(Sup->PCIForm()->PCIMemo()->Lines().Lines(), c.Lines) << c.Name;
        EXPECT_EQ(Header(), c.Header) << c.Name;
        // A throw at index 1 means that 0 and 1 were asked, which is 1 + 1 = 2; a throwing count
        // call means none.
        EXPECT_EQ(Asked.size(), c.ThrowingCard < 0 ? 0u : static_cast<size_t>(c.ThrowingCard + 1))
            << c.Name << ": no card is asked after the failure";
        EXPECT_TRUE(Sup->HelpPending() && TimerRunning()) << c.Name << ": the help window still follows";
        EXPECT_NE(Sup->TechForm(), nullptr) << c.Name;
    }
}

TEST_F(InstalledCards, WithoutAHandlerNothingIsAsked)
{
    // With no handler assigned the whole step is skipped: no library load, no window and no menu
    // command, and the header keeps its normal form because no search took place.
    Sup->SetupWindows();
    EXPECT_EQ(Sup->PCIForm(), nullptr);
    EXPECT_EQ(Loader.Loads, 0);
    EXPECT_EQ(File->Count(), 1);
    EXPECT_EQ(Header(), "VELUM-4 Series Settings Program");
}

} // namespace
