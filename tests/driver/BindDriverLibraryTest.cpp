/*
 * Exercises BindDriverLibrary against a fake loader instead of a real library. The entry-point
 * list macro is expanded both into the expected names and into a snapshot of the global
 * references, so the two stay in step with the list. A test typically sets what the fake refuses,
 * binds, then compares the references, DriverBound, the recorded loads and lookups, and
 * DriverCardCount. The references and the flag are global, so the fixture resets them before and
 * after each test.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "driver/KorDrv.h"
#include "platform/os/DynamicLibrary.h"

namespace {

#define ENTRY_NAME(name, result, parameters) #name,
// The entry points in the order the library is searched.
const std::vector<std::string> kEntryNames = {KORDRV_ENTRY_POINTS(ENTRY_NAME)};
#undef ENTRY_NAME

template <class F>
void* Address(F f)
{
    return reinterpret_cast<void*>(f);
}

// What each reference currently holds, by entry-point name.
std::map<std::string, void*> References()
{
// Reads the global references at the moment of the call, so a snapshot must be taken anew after a
// bind or reset.
#define ENTRY_REFERENCE(name, result, parameters) {#name, Address(name)},
    return {KORDRV_ENTRY_POINTS(ENTRY_REFERENCE)};
#undef ENTRY_REFERENCE
}

int32_t gFakeCards = 0;
int32_t FakeGetNumCards()
{
    return gFakeCards;
}

// A loader that hands out one library whose exports the test chooses. Every name but
// GetNumCards gets a distinct address that is never called.
class TFakeLibraries : public IDynamicLibraryService {
public:
    bool Loadable = true;
    std::set<std::string> Missing;
    std::vector<std::string> Loads;
    std::vector<std::string> Lookups;

    void* Load(const std::string& fileName) override
    {
        Loads.push_back(fileName);
        return Loadable ? &FHandle : nullptr;
    }
    void* Symbol(void* library, const std::string& name) override
    {
        // Recorded before the checks, so a refused name also counts as looked up.
        Lookups.push_back(name);
        if (library != &FHandle || Missing.count(name) != 0)
            return nullptr;
        return ExportOf(name);
    }
    // Ignores Missing, so it tells what a name's address would be. GetNumCards alone gets a
    // callable function, because DriverCardCount calls it.
    void* ExportOf(const std::string& name)
    {
        if (name == "GetNumCards")
            return Address(&FakeGetNumCards);
        for (size_t i = 0; i < kEntryNames.size(); ++i)
            if (kEntryNames[i] == name)
                return &FMarks[i];
        return nullptr;
    }

private:
    int FHandle = 0;
    // One byte per entry point, whose address serves as its mark; the list has 33 names, and a
    // longer one would run past the end.
    char FMarks[33] = {};
};

class BindDriverLibraryTest : public testing::Test {
protected:
    TFakeLibraries Libraries;
    // Empty until SetUp fills it, so the fake is installed only between SetUp and TearDown.
    std::optional<TLibraryLoaderScope> Loading;

    void SetUp() override
    {
        ResetDriverBinding();
        Loading.emplace(Libraries);
        gFakeCards = 3;
    }
    void TearDown() override
    {
        Loading.reset();
        // The references may still point into Libraries, which dies with the fixture.
        ResetDriverBinding();
    }
};

TEST_F(BindDriverLibraryTest, BindsEveryEntryPointInOrderFromTheNamedLibrary)
{
    BindDriverLibrary();

    EXPECT_TRUE(DriverBound);
    EXPECT_EQ(Libraries.Loads, std::vector<std::string>{"KORDRV.dll"});
    EXPECT_EQ(Libraries.Lookups, kEntryNames);
    for (const auto& [name, address] : References())
        EXPECT_EQ(address, Libraries.ExportOf(name)) << name;
    EXPECT_EQ(DriverCardCount(), 3);
    gFakeCards = -2;
    EXPECT_EQ(DriverCardCount(), -2) << "the library's answer is passed on as it is";
}

TEST_F(BindDriverLibraryTest, OnceBoundLaterCallsDoNothing)
{
    BindDriverLibrary();
    // Either setting would make a new attempt fail, so a binding that survives shows that none was
    // made.
    Libraries.Loadable = false;
    Libraries.Missing = {"GetNumCards"};

    BindDriverLibrary();

    EXPECT_TRUE(DriverBound);
    EXPECT_EQ(Libraries.Loads.size(), 1u);
    EXPECT_EQ(Libraries.Lookups.size(), 33u);
    EXPECT_EQ(Address(GetNumCards), Address(&FakeGetNumCards));
}

TEST_F(BindDriverLibraryTest, MissingLibraryLeavesEverythingEmptyAndIsRetried)
{
    Libraries.Loadable = false;

    BindDriverLibrary();

    EXPECT_FALSE(DriverBound);
    // With no library handle the binder must stop before asking for names. The second call below
    // loads again because DriverBound stayed false.
    EXPECT_TRUE(Libraries.Lookups.empty());
    for (const auto& [name, address] : References())
        EXPECT_EQ(address, nullptr) << name;
    EXPECT_EQ(DriverCardCount(), 0);

    Libraries.Loadable = true;
    BindDriverLibrary();
    EXPECT_EQ(Libraries.Loads.size(), 2u);
    EXPECT_TRUE(DriverBound);
    EXPECT_EQ(DriverCardCount(), 3);
}

// Whichever entry point is missing, nothing counts as bound; the others are still looked up
// and the card count stays 0 even where GetNumCards itself was found.
TEST_F(BindDriverLibraryTest, AnyMissingEntryPointLeavesTheLibraryUnbound)
{
    for (const std::string& missing : kEntryNames) {
        SCOPED_TRACE(missing);
        ResetDriverBinding();
        // Clears the recorded calls in place: the object the loader scope refers to and the
        // addresses of its marks stay the same.
        Libraries = TFakeLibraries();
        Libraries.Missing = {missing};

        BindDriverLibrary();

        EXPECT_FALSE(DriverBound);
        EXPECT_EQ(Libraries.Lookups, kEntryNames);
        for (const auto& [name, address] : References())
            EXPECT_EQ(address, name == missing ? nullptr : Libraries.ExportOf(name)) << name;
        EXPECT_EQ(DriverCardCount(), 0);
    }
}

TEST_F(BindDriverLibraryTest, FailedBindingIsRetriedFromTheLoad)
{
    Libraries.Missing = {"WDGPet"};
    BindDriverLibrary();
    ASSERT_FALSE(DriverBound);

    BindDriverLibrary();
    EXPECT_FALSE(DriverBound);
    EXPECT_EQ(Libraries.Loads.size(), 2u);
    // Two full passes of 33 names; a missing one does not end the search early.
    EXPECT_EQ(Libraries.Lookups.size(), 66u);

    Libraries.Missing.clear();
    BindDriverLibrary();
    EXPECT_TRUE(DriverBound);
    EXPECT_EQ(DriverCardCount(), 3);
}

TEST_F(BindDriverLibraryTest, CardCountNeverCallsAnEmptyReference)
{
    DriverBound = true; // as if bound, but the reference was never filled
    EXPECT_EQ(DriverCardCount(), 0);
}

TEST_F(BindDriverLibraryTest, ResetForgetsTheBinding)
{
    BindDriverLibrary();
    ResetDriverBinding();

    EXPECT_FALSE(DriverBound);
    for (const auto& [name, address] : References())
        EXPECT_EQ(address, nullptr) << name;
}

} // namespace
