// The control tree: parents and child lists, what goes when a parent or a child is destroyed, hover
// and clicks routed to windowless children, alignment, anchors and tab order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/controls/GraphicControl.h"
#include "platform/controls/WinControl.h"
#include "platform/core/Exceptions.h"

namespace {

// A windowless control that logs what reaches it.
class TProbe : public TGraphicControl {
public:
    // The log is held by reference, so the vector has to outlive the probe. Each test therefore
    // declares it ahead of the controls that destroy their probes. The name is set before the
    // parent, so the probe is already named when it joins the child list.
    TProbe(TComponent* owner, TWinControl* parent, const std::string& name, std::vector<std::string>& log)
        : TGraphicControl(owner), FLog(log)
    {
        SetName(name);
        SetParent(parent);
        OnClick = [this](TObject*) { FLog.push_back("click " + Name()); };
    }
    // Name() still works here because the base classes are torn down after this body runs. The
    // entry lets a test read the order of destruction from the log.
    ~TProbe() override { FLog.push_back("destroy " + Name()); }

protected:
    // WParam goes into the log so that a test can check the marker sent with the message. The
    // message is then passed on, so the base class still does its own handling.
    void CMMouseEnter(TMessage& m) override
    {
        FLog.push_back("enter " + Name() + " marker " + std::to_string(m.WParam));
        TGraphicControl::CMMouseEnter(m);
    }
    void CMMouseLeave(TMessage& m) override
    {
        FLog.push_back("leave " + Name() + " marker " + std::to_string(m.WParam));
        TGraphicControl::CMMouseLeave(m);
    }

private:
    std::vector<std::string>& FLog;
};

// Names come in child list order, which is also the stacking order from back to front. A control
// that was given no name shows up as an empty string.
std::vector<std::string> Names(const TWinControl& parent)
{
    std::vector<std::string> names;
    for (TControl* c : parent.ControlList())
        names.push_back(c->Name());
    return names;
}

TEST(ControlTree, ParentingMovesAControlBetweenChildListsAndRefusesItself)
{
    std::vector<std::string> log;
    // Owner and parent are separate links: both probes stay owned by a while they move to b. As b
    // is declared last it is destroyed first and takes P and Q with it; they leave a's component
    // list on the way, so a does not delete them again.
    TWinControl a(nullptr), b(nullptr);
    auto* p = new TProbe(&a, &a, "P", log);
    auto* q = new TProbe(&a, &a, "Q", log);
    EXPECT_EQ(Names(a), (std::vector<std::string>{"P", "Q"}));
    p->SetParent(&b);
    EXPECT_EQ(p->Parent(), &b);
    EXPECT_EQ(Names(a), (std::vector<std::string>{"Q"}));
    EXPECT_EQ(Names(b), (std::vector<std::string>{"P"}));
    EXPECT_THROW(b.SetParent(&b), EInvalidOperation);
    EXPECT_EQ(b.Parent(), nullptr);
    // A null parent detaches the control without destroying it. Its owner still holds it, so it
    // can be given a new parent below.
    q->SetParent(nullptr);
    EXPECT_EQ(a.ControlCount(), 0);
    q->SetParent(&b);
    // The back is the start of the child list, so Q moves ahead of P; BringToFront puts it at the
    // end again.
    q->SendToBack();
    EXPECT_EQ(Names(b), (std::vector<std::string>{"Q", "P"}));
    q->BringToFront();
    EXPECT_EQ(Names(b), (std::vector<std::string>{"P", "Q"}));
}

TEST(ControlTree, AChildDestroyedLeavesItsParentAndAParentTakesItsChildrenWithIt)
{
    std::vector<std::string> log;
    TComponent owner(nullptr);
    auto* parent = new TWinControl(&owner);
    parent->SetName("Parent");
    auto* inner = new TWinControl(&owner);
    // This child has no name and is parented first, which is why the list checked further down
    // starts with an empty string.
    inner->SetParent(parent);
    // Owned elsewhere, parented here: the parent still takes them with it, last first.
    new TProbe(&owner, parent, "First", log);
    auto* middle = new TProbe(&owner, parent, "Middle", log);
    new TProbe(&owner, inner, "Nested", log);
    new TProbe(&owner, parent, "Last", log);
    // The hovered and pressed child is forgotten when it goes.
    parent->SetBounds(0, 0, 100, 100);
    middle->SetBounds(10, 10, 10, 10);
    // The move makes Middle the hovered child and the press makes it the pressed one, so its
    // deletion has to clear both links. The log is emptied afterwards to drop the enter entry.
    parent->MouseMoveAt(15, 15);
    parent->MouseDownAt(mbLeft, 15, 15);
    ASSERT_EQ(parent->MouseControl(), middle);
    log.clear();
    delete middle;
    EXPECT_EQ(parent->MouseControl(), nullptr);
    EXPECT_EQ(Names(*parent), (std::vector<std::string>{"", "First", "Last"}));
    EXPECT_EQ(owner.FindComponent("Middle"), nullptr);
    parent->MouseUpAt(mbLeft, 15, 15); // no click reaches the destroyed child
    EXPECT_EQ(log, (std::vector<std::string>{"destroy Middle"}));

    log.clear();
    delete parent;
    // Children go from the end of the list to its start: Last, First, then the unnamed inner
    // window, which logs nothing itself but takes Nested with it.
    EXPECT_EQ(log, (std::vector<std::string>{"destroy Last", "destroy First", "destroy Nested"}));
    EXPECT_EQ(owner.ComponentCount(), 0) << "each left its owner as it went";
}

// A parent of 100 x 60 with children A (0,0 40x40) and B (20,20 40x40) overlapping; B is later in
// the list, so it is on top.
struct THover {
    // Declared before Parent so that it is destroyed after it: the probes write their destroy
    // entries while Parent is going.
    std::vector<std::string> Log;
    TWinControl Parent{nullptr};
    TProbe *A, *B;
    THover()
    {
        Parent.SetBounds(0, 0, 100, 60);
        A = new TProbe(&Parent, &Parent, "A", Log);
        A->SetBounds(0, 0, 40, 40);
        B = new TProbe(&Parent, &Parent, "B", Log);
        B->SetBounds(20, 20, 40, 40);
    }
};

TEST(MouseRouting, HoverEntersAndLeavesTheTopmostChildWithMarkerZero)
{
    THover h;
    h.Parent.MouseMoveAt(5, 5);    // A only
    h.Parent.MouseMoveAt(30, 30);  // both: B is on top
    h.Parent.MouseMoveAt(31, 31);  // still B: nothing new
    h.Parent.MouseMoveAt(80, 50);  // the parent itself
    // Restacking alone logs nothing here, since the pointer is over the parent itself. The new
    // order counts at the next move, where (30, 30) lies in both children.
    h.A->BringToFront();
    h.Parent.MouseMoveAt(30, 30);  // now A is on top
    h.Parent.MouseLeft();          // leaving the parent's window leaves the child too
    EXPECT_EQ(h.Log, (std::vector<std::string>{"enter A marker 0", "leave A marker 0", "enter B marker 0",
                                               "leave B marker 0", "enter A marker 0", "leave A marker 0"}));
    // A hidden child is not hit; a disabled one is still entered.
    h.Log.clear();
    // The pointer has already left, so hiding A adds no leave entry and the log holds just what
    // the next move causes.
    h.A->Hide();
    h.B->SetEnabled(false);
    h.Parent.MouseMoveAt(30, 30);
    EXPECT_EQ(h.Log, (std::vector<std::string>{"enter B marker 0"}));
}

TEST(MouseRouting, AClickIsAPressAndReleaseOnTheSameEnabledChild)
{
    struct Case {
        const char* Name;
        int DownX, DownY, UpX, UpY;
        TMouseButton Button;
        bool EnableB;
        std::vector<std::string> Expected;
    };
    // A covers 0 to 40 and B 20 to 60 on both axes, so (5, 5) is on A alone, (30, 30) on both and
    // (50, 50) on B alone. Clicks pass through a disabled child to the one beneath, whereas hover
    // still enters it.
    const Case cases[] = {
        {"on A", 5, 5, 6, 6, mbLeft, true, {"click A"}},
        {"overlap goes to B", 30, 30, 30, 30, mbLeft, true, {"click B"}},
        {"press A release B", 5, 5, 50, 50, mbLeft, true, {}},
        {"right button", 5, 5, 5, 5, mbRight, true, {}},
        {"disabled B: A beneath gets it", 30, 30, 30, 30, mbLeft, false, {"click A"}},
    };
    for (const Case& c : cases) {
        // A fresh pair for each case keeps presses and log entries from carrying over. The log is
        // compared before the pair is destroyed, so it has no destroy entries.
        THover h;
        h.B->SetEnabled(c.EnableB);
        h.Parent.MouseDownAt(c.Button, c.DownX, c.DownY);
        h.Parent.MouseUpAt(c.Button, c.UpX, c.UpY);
        EXPECT_EQ(h.Log, c.Expected) << c.Name;
    }
}

TEST(Arrangement, AlignedChildrenShareTheClientAreaInTheirOrder)
{
    TWinControl parent(nullptr);
    parent.SetBounds(0, 0, 200, 100);
    auto add = [&](TAlign align, int w, int h) {
        auto* c = new TWinControl(&parent);
        c->SetParent(&parent);
        // The size is set before the alignment because an aligned control keeps the extent across
        // its edge: the top one keeps its height of 20 while its width of 1 is stretched to 200.
        c->SetBounds(0, 0, w, h);
        c->SetAlign(align);
        return c;
    };
    // The client control is created first yet gets what the others leave. Top and bottom take the
    // full width, left and right fit between them from 20 to 90, and 30 to 160 remains across.
    TWinControl* client = add(alClient, 1, 1);
    TWinControl* top = add(alTop, 1, 20);
    TWinControl* bottom = add(alBottom, 1, 10);
    TWinControl* left = add(alLeft, 30, 1);
    TWinControl* right = add(alRight, 40, 1);
    EXPECT_EQ(top->BoundsRect(), Rect(0, 0, 200, 20));
    EXPECT_EQ(bottom->BoundsRect(), Rect(0, 90, 200, 100));
    EXPECT_EQ(left->BoundsRect(), Rect(0, 20, 30, 90));
    EXPECT_EQ(right->BoundsRect(), Rect(160, 20, 200, 90));
    EXPECT_EQ(client->BoundsRect(), Rect(30, 20, 160, 90));
    parent.SetBounds(0, 0, 300, 200);
    // The right control now starts at 300 - 40 = 260 and the bottom one at 200 - 10 = 190, which
    // bounds the client area.
    EXPECT_EQ(client->BoundsRect(), Rect(30, 20, 260, 190));
    top->Hide(); // a hidden control gives its room to the others
    EXPECT_EQ(left->BoundsRect(), Rect(0, 0, 30, 190));
}

TEST(Arrangement, AnchorsKeepTheDistancesTheyName)
{
    struct Case {
        const char* Name;
        TAnchors Anchors;
        TRect After; // the child at (10, 10, 20 x 20) in 100 x 100, once the parent is 200 x 150
    };
    // The parent grows by 100 across and 50 down. Anchored right and bottom, the child moves by
    // that much, to (110, 60); with all four anchors it grows instead, to 120 x 70. With none, its
    // centre goes from 20 of 100 to 40 of 200 across and 30 of 150 down.
    const Case cases[] = {
        {"left top", akLeft | akTop, Rect(10, 10, 30, 30)},
        {"right bottom", akRight | akBottom, Rect(110, 60, 130, 80)},
        {"all four stretch", akLeft | akTop | akRight | akBottom, Rect(10, 10, 130, 80)},
        {"none keeps the centre in proportion", 0, Rect(30, 20, 50, 40)},
    };
    for (const Case& c : cases) {
        TWinControl parent(nullptr);
        parent.SetBounds(0, 0, 100, 100);
        auto* child = new TWinControl(&parent);
        child->SetParent(&parent);
        child->SetBounds(10, 10, 20, 20);
        child->SetAnchors(c.Anchors);
        parent.SetBounds(0, 0, 200, 150);
        EXPECT_EQ(child->BoundsRect(), c.After) << c.Name;
        // Shrinking back must restore the exact starting bounds, so resizing there and back leaves
        // no drift.
        parent.SetBounds(0, 0, 100, 100);
        EXPECT_EQ(child->BoundsRect(), Rect(10, 10, 30, 30)) << c.Name << ": and back";
    }
}

TEST(Arrangement, TabOrderCountsWindowedSiblingsAndAMoveClosesTheGap)
{
    std::vector<std::string> log;
    TWinControl parent(nullptr);
    std::vector<TWinControl*> w;
    for (int i = 0; i < 3; ++i) {
        w.push_back(new TWinControl(&parent));
        w.back()->SetParent(&parent);
        new TProbe(&parent, &parent, "G" + std::to_string(i), log); // windowless: no tab order
    }
    EXPECT_EQ(w[0]->TabOrder(), 0);
    EXPECT_EQ(w[1]->TabOrder(), 1);
    EXPECT_EQ(w[2]->TabOrder(), 2);
    // The others keep their relative order and shift up by one: w[2], w[0], w[1].
    w[2]->SetTabOrder(0);
    EXPECT_EQ(w[2]->TabOrder(), 0);
    EXPECT_EQ(w[0]->TabOrder(), 1);
    EXPECT_EQ(w[1]->TabOrder(), 2);
    w[2]->SetTabOrder(99); // past the end: last
    EXPECT_EQ(w[0]->TabOrder(), 0);
    EXPECT_EQ(w[1]->TabOrder(), 1);
    EXPECT_EQ(w[2]->TabOrder(), 2);
}

TEST(ControlSetters, AHeldValueRequestsNoRepaintAndAChangeOne)
{
    struct Case {
        const char* Name;
        void (*Set)(TControl&, bool other);
    };
    // With false each setter passes the value the control already holds, so the first three rows
    // depend on the defaults: enabled, clBtnFace and an empty caption. With true it passes a
    // different one. The lambdas capture nothing, which lets them convert to the plain function
    // pointer.
    const Case cases[] = {
        {"Enabled", [](TControl& c, bool other) { c.SetEnabled(!other); }},
        {"Color", [](TControl& c, bool other) { c.SetColor(other ? clRed : clBtnFace); }},
        {"Caption", [](TControl& c, bool other) { c.SetCaption(other ? "changed" : ""); }},
        {"Bounds", [](TControl& c, bool other) { c.SetBounds(0, 0, other ? 20 : 10, 10); }},
    };
    for (const Case& c : cases) {
        TWinControl parent(nullptr);
        auto* control = new TGraphicControl(&parent);
        control->SetParent(&parent);
        control->SetBounds(0, 0, 10, 10);
        // Counts are taken after the setup, whose own repaint requests would otherwise be
        // included. The checks below compare against them and accept more than one request for a
        // change.
        const int start = control->RepaintRequests(), parentStart = parent.RepaintRequests();
        c.Set(*control, false);
        EXPECT_EQ(control->RepaintRequests(), start) << c.Name;
        EXPECT_EQ(parent.RepaintRequests(), parentStart) << c.Name;
        c.Set(*control, true);
        EXPECT_GT(control->RepaintRequests(), start) << c.Name;
        EXPECT_GT(parent.RepaintRequests(), parentStart) << c.Name << ": a windowless control is drawn by its parent";
    }
}

TEST(ControlSetters, ColourAndFontFollowTheParentUntilSetOnTheControl)
{
    TWinControl parent(nullptr);
    auto* follows = new TGraphicControl(&parent);
    auto* own = new TGraphicControl(&parent);
    follows->SetParentColor(true);
    for (TControl* c : {follows, own})
        c->SetParent(&parent);
    own->SetColor(clYellow);
    // Assigning a font to the control ends its following of the parent's font, so the Arial given
    // to the parent later does not reach it. The lambda builds the font in place because the
    // height is set after construction.
    own->Font().Assign([] {
        TFont f;
        f.Height = -20;
        return f;
    }());
    EXPECT_FALSE(own->ParentFont());

    parent.SetColor(clNavy);
    TFont bold;
    bold.Name = "Arial";
    bold.Style = TFontStyles(fsBold);
    parent.Font().Assign(bold);
    EXPECT_EQ(follows->Color(), clNavy);
    EXPECT_EQ(follows->Font().Name, "Arial");
    EXPECT_TRUE(follows->Font().Style.Contains(fsBold));
    EXPECT_TRUE(follows->ParentFont()) << "taking the parent's font is no font of its own";
    EXPECT_EQ(own->Color(), clYellow);
    EXPECT_EQ(own->Font().Height, -20);
    EXPECT_EQ(own->Font().Name, "MS Sans Serif");

    // A colour set on the control ends following; asking to follow again takes the parent's at once.
    follows->SetColor(clLime);
    parent.SetColor(clWhite);
    EXPECT_EQ(follows->Color(), clLime);
    EXPECT_FALSE(follows->ParentColor());
    follows->SetParentColor(true);
    EXPECT_EQ(follows->Color(), clWhite);
}

} // namespace
