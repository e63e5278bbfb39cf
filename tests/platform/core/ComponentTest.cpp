// Components: name rules, lookup by name, ownership and the order of destruction, destruction
// notices, and the loading state.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Exceptions.h"

namespace {

// A component that logs its destruction and the notices it receives.
class TLogged : public TComponent {
public:
    // The name is set after the base has joined the owner, so SetName checks it against the
    // owner's other components.
    TLogged(TComponent* owner, const std::string& name, std::vector<std::string>& log) : TComponent(owner), FLog(log)
    {
        SetName(name);
    }
    // This body runs before the destructor of TComponent, which tells the watchers and destroys
    // the owned components. An owner's line therefore comes before the lines of what it owns.
    ~TLogged() override { FLog.push_back("destroy " + Name()); }
    void Loaded() override
    {
        // The flag is read before the base call, because TComponent::Loaded clears it.
        FLog.push_back("loaded " + Name() + (IsLoading() ? " while loading" : ""));
        TComponent::Loaded();
    }

protected:
    // The component passed in has already run its own destructor body, so only its TComponent
    // part, such as the name, may still be used.
    void Notification(TComponent* component) override { FLog.push_back(Name() + " told of " + component->Name()); }

private:
    // Held by reference, so the vector must be declared before the components that write to it and
    // outlive them.
    std::vector<std::string>& FLog;
};

// A name starts with an ASCII letter or underscore and goes on with letters, digits or
// underscores: "x_2_y" passes, while "1Button" and the UTF-8 bytes of an accented letter are
// refused.
TEST(ComponentName, OnlyIdentifiersAreTaken)
{
    struct Case {
        const char* Name;
        bool Valid;
    };
    const Case cases[] = {
        {"Button1", true}, {"_hidden", true}, {"a", true},       {"x_2_y", true},
        {"1Button", false}, {"two words", false}, {"dash-ed", false}, {"dot.ted", false},
        {"\xC3\xA9t\xC3\xA9", false}, {" Lead", false},    {"Trail ", false},   {"&File", false},
    };
    for (const Case& c : cases) {
        // A new component for each case, so the old name that a refusal must leave is known to be
        // empty.
        TComponent component(nullptr);
        if (c.Valid) {
            EXPECT_NO_THROW(component.SetName(c.Name)) << c.Name;
            EXPECT_EQ(component.Name(), c.Name);
        } else {
            EXPECT_THROW(component.SetName(c.Name), EComponentError) << c.Name;
            EXPECT_EQ(component.Name(), "") << "a refused name leaves the old one: " << c.Name;
        }
    }
}

TEST(ComponentName, ATakenNameIsRefusedWithoutRegardToCaseAndAFreedOneIsFreeAgain)
{
    TComponent owner(nullptr);
    auto* first = new TComponent(&owner);
    auto* second = new TComponent(&owner);
    first->SetName("Panel1");
    try {
        second->SetName("PANEL1");
        ADD_FAILURE() << "a second Panel1 was taken";
    } catch (const EComponentError& e) {
        // The search is case-sensitive, so the error must quote the name as it was asked for, not
        // "Panel1" as the first component holds it.
        EXPECT_NE(std::string(e.what()).find("PANEL1"), std::string::npos) << e.what();
    }
    EXPECT_EQ(second->Name(), "");

    // Renaming: the same name again, another case of its own name, then the old name is free.
    EXPECT_NO_THROW(first->SetName("Panel1"));
    // The check for a taken name has to skip the component itself, or "panel1" would clash with
    // its own "Panel1".
    EXPECT_NO_THROW(first->SetName("panel1"));
    EXPECT_EQ(first->Name(), "panel1");
    first->SetName("Board");
    EXPECT_NO_THROW(second->SetName("Panel1"));
    // Unowned components and the empty name are never in each other's way.
    TComponent loose1(nullptr), loose2(nullptr);
    loose1.SetName("Same");
    EXPECT_NO_THROW(loose2.SetName("Same"));
    auto* third = new TComponent(&owner);
    auto* fourth = new TComponent(&owner);
    EXPECT_NO_THROW(third->SetName(""));
    EXPECT_NO_THROW(fourth->SetName(""));
    // Clearing a name frees it just as renaming does, so the fourth component can take "Panel1"
    // next.
    second->SetName("");
    EXPECT_NO_THROW(fourth->SetName("Panel1"));
}

TEST(FindComponent, FindsOwnedComponentsByNameWithoutRegardToCase)
{
    TComponent owner(nullptr);
    auto* board = new TComponent(&owner);
    board->SetName("BoardImage1");
    auto* nested = new TComponent(board);
    nested->SetName("Inner");
    struct Case {
        const char* Name;
        TComponent* Expected;
    };
    // "BoardImage" and "BoardImage12" are one character shorter and longer than the real name,
    // which shows that whole names are compared and not beginnings.
    const Case cases[] = {
        {"BoardImage1", board}, {"boardimage1", board}, {"BOARDIMAGE1", board},
        {"BoardImage", nullptr}, {"BoardImage12", nullptr}, {"", nullptr},
        {"Inner", nullptr}, // only the owner's own components, not theirs
    };
    for (const Case& c : cases)
        EXPECT_EQ(owner.FindComponent(c.Name), c.Expected) << c.Name;
    EXPECT_EQ(board->FindComponent("INNER"), nested);
    // Lookup must follow a rename at once: the old name finds nothing and the new one finds the
    // same object.
    board->SetName("Renamed");
    EXPECT_EQ(owner.FindComponent("BoardImage1"), nullptr);
    EXPECT_EQ(owner.FindComponent("renamed"), board);
}

// Each component logs itself, then its owned components go from last to first. B was created after
// A, so it goes before A, and A2 goes before A1 once A has logged.
TEST(ComponentOwnership, AnOwnerDestroysWhatItOwnsLastCreatedFirstAndDepthFirst)
{
    std::vector<std::string> log;
    {
        TLogged owner(nullptr, "Owner", log);
        auto* a = new TLogged(&owner, "A", log);
        new TLogged(a, "A1", log);
        new TLogged(a, "A2", log);
        new TLogged(&owner, "B", log);
        auto* c = new TLogged(&owner, "C", log);
        EXPECT_EQ(owner.ComponentCount(), 3);
        EXPECT_EQ(owner.Components(2), c);
        // A component destroyed on its own leaves its owner's list at once.
        delete c;
        EXPECT_EQ(owner.ComponentCount(), 2);
        EXPECT_EQ(owner.FindComponent("C"), nullptr);
        // Drops the "destroy C" line, so the expected list holds only what the end of the scope
        // destroys.
        log.clear();
    }
    EXPECT_EQ(log, (std::vector<std::string>{"destroy Owner", "destroy B", "destroy A", "destroy A2", "destroy A1"}));
}

// x->FreeNotification(y) asks that y be told when x is destroyed. Linking the same pair twice
// still gives one notice.
TEST(FreeNotification, WhicheverGoesFirstTellsTheOtherOnce)
{
    std::vector<std::string> log;
    TComponent owner(nullptr);
    auto* menuItem = new TLogged(&owner, "Item", log);
    auto* circle = new TLogged(&owner, "Circle", log);
    menuItem->FreeNotification(circle);
    menuItem->FreeNotification(circle); // a second link is the same link
    delete menuItem;
    EXPECT_EQ(log, (std::vector<std::string>{"destroy Item", "Circle told of Item"}));

    // The other way round, and across owners.
    log.clear();
    TComponent elsewhere(nullptr);
    auto* reference = new TLogged(&elsewhere, "Reference", log);
    circle->FreeNotification(reference);
    // Circle was linked to Item, which is gone by now. Its destruction must reach only Reference,
    // so the link to Item has to have been dropped when Item went.
    delete circle;
    EXPECT_EQ(log, (std::vector<std::string>{"destroy Circle", "Reference told of Circle"}));

    // Once removed, or once the other is gone, nothing is told.
    log.clear();
    auto* item2 = new TLogged(&owner, "Item2", log);
    item2->FreeNotification(reference);
    item2->RemoveFreeNotification(reference);
    delete item2;
    // Reference was linked to Circle, already destroyed, and to Item2, whose link was removed.
    // Neither may be touched here, and the log shows no notice in either direction.
    delete reference;
    EXPECT_EQ(log, (std::vector<std::string>{"destroy Item2", "destroy Reference"}));
}

// A component's watchers are told before its owned components are destroyed, so "Watcher told of
// Form" comes ahead of "destroy Child". The watcher is declared outside the inner scope because it
// must still be alive to receive both notices.
TEST(FreeNotification, AnOwnerGoingTellsBeforeItsComponentsGo)
{
    std::vector<std::string> log;
    TLogged watcher(nullptr, "Watcher", log);
    {
        TLogged form(nullptr, "Form", log);
        auto* child = new TLogged(&form, "Child", log);
        form.FreeNotification(&watcher);
        child->FreeNotification(&watcher);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"destroy Form", "Watcher told of Form", "destroy Child",
                                             "Watcher told of Child"}));
}

// Loading and designing are separate bits of one state word: ending the load must leave designing
// set, and clearing both brings the word back to 0.
TEST(ComponentState, LoadingLastsUntilLoadedAndDesigningIsItsOwnFlag)
{
    std::vector<std::string> log;
    TLogged c(nullptr, "C", log);
    EXPECT_EQ(c.ComponentState(), 0u);
    c.SetLoading(true);
    c.SetDesigning(true);
    EXPECT_TRUE(c.IsLoading());
    EXPECT_TRUE(c.IsDesigning());
    // The override logs "while loading" because the flag is still set on entry; it is cleared only
    // when the override calls the base.
    c.Loaded();
    EXPECT_EQ(log, (std::vector<std::string>{"loaded C while loading"}));
    EXPECT_FALSE(c.IsLoading());
    EXPECT_TRUE(c.IsDesigning());
    c.SetDesigning(false);
    EXPECT_EQ(c.ComponentState(), 0u);
    c.SetTag(-7);
    EXPECT_EQ(c.Tag(), -7);
}

} // namespace
