// The radio panel: its lines, anchors, painting and jumper selection.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "controls/jumpers/RadioPanel.h"
#include "controls/jumpers/ThreeJumper.h"
#include "controls/jumpers/TwoJumper.h"
#include "tests/controls/jumpers/JumperRender.h"

namespace {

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

    // Placed as a popup does it.
    p->Place();
    EXPECT_TRUE(p->Placed());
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

// What a radio panel does with its jumpers' clicks, and with SelectJumper called directly. Each
// case starts from the fixture (A, B, C open but `closed`, T on its left pair, D closed), runs the
// steps ("A" a click on A, "=A" SelectJumper(A), "=stranger" with a jumper not on the panel) and
// ends with A, B, C as `states`, T and D as given, and `log` raised in that order.
struct TSelectCase {
    const char* Name;
    bool DerivedPanel;
    bool Radio;
    const char* Closed;
    std::vector<std::string> Steps;
    const char* States;
    TJumperState T;
    bool D;
    std::vector<std::string> Log;
};

const TSelectCase kSelectCases[] = {
    {"OpenJumperClickedWhileAnotherIsClosed", false, true, "-B-", {"A"}, "A--", jsLeft, true, {"radio A", "click A"}},
    {"OpenJumperClickedWhileNoneIsClosed", false, true, "---", {"B"}, "-B-", jsLeft, true, {"click B"}},
    {"ClosedJumperClickedStaysClosed", false, true, "--C", {"C"}, "--C", jsLeft, true, {"radio C", "click C"}},
    {"ClosedJumperClickedOpensTheOthers", false, true, "A-C", {"C"}, "--C", jsLeft, true, {"radio C", "click C"}},
    // The derived jumper's click still asks the panel to select it; as no member of the group it is
    // not closed again, and the group opens.
    {"DerivedJumperIsNoMember", false, true, "---", {"A", "B", "D"}, "---", jsLeft, false,
     {"click A", "radio B", "click B", "radio D", "click D"}},
    {"ThreePinClickOnlyMovesItselfOn", false, true, "-B-", {"T"}, "-B-", jsRight, true, {"click T"}},
    // Only a parent of exactly the radio panel's class selects; each click toggles its own jumper.
    {"DerivedPanelIsNoRadioGroup", true, true, "-B-", {"A", "B"}, "A--", jsLeft, true, {"click A", "click B"}},
    {"RadioOffTogglesEachAlone", false, false, "---", {"A", "B", "A"}, "-B-", jsLeft, true,
     {"click A", "click B", "click A"}},
    {"StrangerSelectedOpensThemAll", false, true, "A--", {"=stranger"}, "---", jsLeft, true, {"radio stranger"}},
    {"SelectingTheClosedOneChangesNothing", false, true, "A--", {"=A"}, "A--", jsLeft, true, {}},
};

void PrintTo(const TSelectCase& c, std::ostream* os)
{
    *os << c.Name;
}

class SelectJumper : public testing::TestWithParam<TSelectCase> {};

TEST_P(SelectJumper, ClosesTheChosenAloneAndRaisesOnChange)
{
    const TSelectCase& c = GetParam();
    TRadioFixture f(c.DerivedPanel ? std::make_unique<TDerivedRadioPanel>(nullptr) : std::make_unique<TRadioPanel>(nullptr));
    f.Panel.SetRadioEnabled(c.Radio);
    const std::string closed = c.Closed;
    f.A->SetClosed(closed[0] != '-');
    f.B->SetClosed(closed[1] != '-');
    f.C->SetClosed(closed[2] != '-');
    TTwoJumper stranger(nullptr);
    stranger.SetName("stranger");
    const std::map<std::string, TJumperBase*> byName = {{"A", f.A}, {"B", f.B}, {"C", f.C}, {"T", f.T}, {"D", f.D}};
    for (const std::string& step : c.Steps) {
        // A jumper that a step leaves as it was is not repainted (the one clicked aside).
        std::map<std::string, std::pair<int, int>> before;
        for (const auto& [name, jumper] : byName)
            before[name] = {jumper->StateNumber(), jumper->RepaintRequests()};
        if (step == "=stranger")
            f.Panel.SelectJumper(&stranger);
        else if (step[0] == '=')
            f.Panel.SelectJumper(static_cast<TTwoJumper*>(byName.at(step.substr(1))));
        else
            f.ClickAt(byName.at(step));
        for (const auto& [name, jumper] : byName) {
            if (name != step && jumper->StateNumber() == before[name].first) {
                EXPECT_EQ(jumper->RepaintRequests(), before[name].second) << name << " repainted at step " << step;
            }
        }
    }
    EXPECT_EQ(f.States(), c.States);
    EXPECT_EQ(f.T->JumperState(), c.T);
    EXPECT_EQ(f.D->Closed(), c.D);
    EXPECT_EQ(f.Log, c.Log);
}

INSTANTIATE_TEST_SUITE_P(Cases, SelectJumper, testing::ValuesIn(kSelectCases),
                         [](const testing::TestParamInfo<TSelectCase>& info) { return std::string(info.param.Name); });

// The change event calls a copy: a handler that clears itself and then reads its captures reads
// them intact, and the jumper's own click still follows.
TEST(RadioPanel, OnRadioChangeHandlerMayClearItself)
{
    TRadioFixture f;
    f.B->SetClosed(true);
    f.Panel.OnRadioChange = [&f, word = std::string(40, 'r')](TObject* sender) {
        f.Panel.OnRadioChange = nullptr;
        f.Log.push_back(word + TRadioFixture::Name(sender));
    };
    f.ClickAt(f.A);
    f.ClickAt(f.C);
    EXPECT_EQ(f.States(), "--C");
    EXPECT_EQ(f.Log, (std::vector<std::string>{std::string(40, 'r') + "A", "click A", "click C"}));
}

} // namespace
