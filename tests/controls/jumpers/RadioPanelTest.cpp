// The radio panel: its defaults, lines, anchors, painting and jumper selection.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/jumpers/RadioPanel.h"
#include "controls/jumpers/ThreeJumper.h"
#include "controls/jumpers/TwoJumper.h"
#include "tests/controls/jumpers/JumperRender.h"

namespace {

TEST(RadioPanel, NewPanelIsHiddenWithoutBevelAndWithItsDefaults)
{
    TRadioPanel p(nullptr);
    EXPECT_EQ(p.Width(), 194);
    EXPECT_EQ(p.Height(), 100);
    EXPECT_FALSE(p.Visible());
    EXPECT_EQ(p.BevelOuter(), bvNone);
    EXPECT_EQ(p.BevelInner(), bvNone);
    EXPECT_EQ(p.MemoHeight(), 58);
    EXPECT_EQ(p.Lines().Count(), 0);
    EXPECT_FALSE(p.RadioEnabled());
    EXPECT_FALSE(p.FPlaced);
    EXPECT_EQ(p.Anchors(), akLeft | akTop);
    EXPECT_EQ(p.FinalAnchors(), akLeft | akTop);
    EXPECT_EQ(p.Color(), clBtnFace);
}

TEST(RadioPanel, LinesAreCopiedNotShared)
{
    TRadioPanel p(nullptr);
    TStrings given;
    given.Add("first");
    p.SetLines(given);
    given.Add("second");
    given.Put(0, "changed");
    ASSERT_EQ(p.Lines().Count(), 1);
    EXPECT_EQ(p.Lines()[0], "first");
    EXPECT_EQ(given.Count(), 2); // the caller keeps its list
}

TEST(RadioPanel, FinalAnchorsTakeEffectOnlyOncePlacedAndThenAtOnce)
{
    TCustomPanel popup(nullptr);
    popup.SetBounds(0, 0, 194, 200);
    auto* p = new TRadioPanel(&popup);
    p->SetParent(&popup);
    p->SetFinalAnchors(akLeft | akTop | akRight);
    EXPECT_EQ(p->Anchors(), akLeft | akTop);
    EXPECT_EQ(p->FinalAnchors(), akLeft | akTop | akRight);
    popup.SetWidth(250);
    EXPECT_EQ(p->Width(), 194); // on the main window it neither moves nor stretches

    // Placed as a popup does it: anchors from FinalAnchors, then the mark.
    p->SetAnchors(p->FinalAnchors());
    p->FPlaced = true;
    popup.SetWidth(300);
    EXPECT_EQ(p->Width(), 244);
    EXPECT_EQ(p->Left(), 0);

    p->SetFinalAnchors(akLeft | akTop);
    EXPECT_EQ(p->Anchors(), akLeft | akTop);
    popup.SetWidth(400);
    EXPECT_EQ(p->Width(), 244);
}

TEST(RadioPanel, PaintsItsColourAndNoCaption)
{
    TRadioPanel p(nullptr);
    p.SetName("ClockPanel");
    p.SetColor(clWhite);
    EXPECT_EQ(p.Caption(), "");
    TBitmap s = Render(p);
    ASSERT_EQ(s.Width(), 194);
    ASSERT_EQ(s.Height(), 100);
    int other = 0;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            other += At(s, x, y) != clWhite;
    EXPECT_EQ(other, 0);
}

class TDerivedTwoJumper : public TTwoJumper {
public:
    using TTwoJumper::TTwoJumper;
};

class TDerivedRadioPanel : public TRadioPanel {
public:
    using TRadioPanel::TRadioPanel;
};

// A radio-enabled panel with three two-pin jumpers A, B, C side by side, a three-pin jumper T and a
// jumper D of a class derived from the two-pin one. Events are logged in order.
struct TRadioFixture {
    std::unique_ptr<TRadioPanel> Owned;
    TRadioPanel& Panel;
    TTwoJumper *A, *B, *C;
    TThreeJumper* T;
    TDerivedTwoJumper* D;
    std::vector<std::string> Log;

    explicit TRadioFixture(std::unique_ptr<TRadioPanel> panel = std::make_unique<TRadioPanel>(nullptr))
        : Owned(std::move(panel)), Panel(*Owned)
    {
        Panel.SetRadioEnabled(true);
        A = Add<TTwoJumper>("A", 0);
        B = Add<TTwoJumper>("B", 40);
        C = Add<TTwoJumper>("C", 80);
        T = Add<TThreeJumper>("T", 120);
        D = Add<TDerivedTwoJumper>("D", 170);
        T->SetJumperState(jsLeft);
        D->SetClosed(true);
        Panel.OnRadioChange = [this](TObject* sender) { Log.push_back("radio " + Name(sender)); };
    }
    template <class TJ>
    TJ* Add(const char* name, int left)
    {
        auto* j = new TJ(&Panel);
        j->SetName(name);
        j->SetParent(&Panel);
        j->SetLeft(left);
        j->OnClick = [this](TObject* sender) { Log.push_back("click " + Name(sender)); };
        return j;
    }
    static std::string Name(TObject* o) { return static_cast<TComponent*>(o)->Name(); }
    void ClickAt(TControl* j)
    {
        Panel.MouseDownAt(mbLeft, j->Left() + 5, j->Top() + 5);
        Panel.MouseUpAt(mbLeft, j->Left() + 5, j->Top() + 5);
    }
    std::string States() const
    {
        return std::string(A->Closed() ? "A" : "-") + (B->Closed() ? "B" : "-") + (C->Closed() ? "C" : "-");
    }
};

TEST(SelectJumper, ClickOnAnOpenJumperWhileAnotherIsClosed)
{
    TRadioFixture f;
    f.B->SetClosed(true);
    f.ClickAt(f.A);
    EXPECT_EQ(f.States(), "A--");
    EXPECT_EQ(f.Log, (std::vector<std::string>{"radio A", "click A"}));
}

TEST(SelectJumper, ClickOnAnOpenJumperWhileNoneIsClosed)
{
    TRadioFixture f;
    f.ClickAt(f.B);
    EXPECT_EQ(f.States(), "-B-");
    EXPECT_EQ(f.Log, (std::vector<std::string>{"click B"}));
}

TEST(SelectJumper, ClickOnTheClosedJumperKeepsItClosed)
{
    TRadioFixture f;
    f.C->SetClosed(true);
    f.ClickAt(f.C);
    EXPECT_EQ(f.States(), "--C");
    EXPECT_EQ(f.Log, (std::vector<std::string>{"radio C", "click C"}));
    f.A->SetClosed(true);
    f.Log.clear();
    f.ClickAt(f.C);
    EXPECT_EQ(f.States(), "--C");
    EXPECT_EQ(f.Log, (std::vector<std::string>{"radio C", "click C"}));
}

TEST(SelectJumper, LeavesThreePinAndDerivedJumpersAlone)
{
    TRadioFixture f;
    f.ClickAt(f.A);
    f.ClickAt(f.B);
    EXPECT_EQ(f.T->JumperState(), jsLeft);
    EXPECT_TRUE(f.D->Closed());
    // The derived jumper's own click still asks the panel to select it; as no member of the
    // group it is not closed again, and the group opens.
    f.Log.clear();
    f.ClickAt(f.D);
    EXPECT_FALSE(f.D->Closed());
    EXPECT_EQ(f.States(), "---");
    EXPECT_EQ(f.Log, (std::vector<std::string>{"radio D", "click D"}));
    // A three-pin click only moves itself on.
    f.ClickAt(f.B);
    f.Log.clear();
    f.ClickAt(f.T);
    EXPECT_EQ(f.T->JumperState(), jsRight);
    EXPECT_EQ(f.States(), "-B-");
    EXPECT_EQ(f.Log, (std::vector<std::string>{"click T"}));
}

TEST(SelectJumper, APanelOfADerivedClassIsNoRadioGroup)
{
    // Only a parent of exactly the radio panel's class selects: here each click toggles its own
    // jumper, and the panel raises nothing.
    TRadioFixture f(std::make_unique<TDerivedRadioPanel>(nullptr));
    f.B->SetClosed(true);
    f.ClickAt(f.A);
    EXPECT_EQ(f.States(), "AB-");
    f.ClickAt(f.B);
    EXPECT_EQ(f.States(), "A--");
    EXPECT_EQ(f.Log, (std::vector<std::string>{"click A", "click B"}));
}

TEST(SelectJumper, AJumperNotOnThePanelOpensThemAll)
{
    TRadioFixture f;
    f.A->SetClosed(true);
    TTwoJumper stranger(nullptr);
    stranger.SetName("stranger");
    f.Panel.SelectJumper(&stranger);
    EXPECT_EQ(f.States(), "---");
    EXPECT_EQ(f.Log, (std::vector<std::string>{"radio stranger"}));
}

TEST(SelectJumper, NotUsedWhenRadioIsOff)
{
    TRadioFixture f;
    f.Panel.SetRadioEnabled(false);
    f.ClickAt(f.A);
    f.ClickAt(f.B);
    EXPECT_EQ(f.States(), "AB-");
    f.ClickAt(f.A);
    EXPECT_EQ(f.States(), "-B-");
    EXPECT_EQ(f.Log, (std::vector<std::string>{"click A", "click B", "click A"}));
}

TEST(SelectJumper, ASettingThatChangesNothingRequestsNoRepaint)
{
    TRadioFixture f;
    f.A->SetClosed(true);
    const int b = f.B->RepaintRequests(), c = f.C->RepaintRequests();
    f.Panel.SelectJumper(f.A);
    EXPECT_EQ(f.B->RepaintRequests(), b);
    EXPECT_EQ(f.C->RepaintRequests(), c);
    EXPECT_TRUE(f.Log.empty());
}

} // namespace
