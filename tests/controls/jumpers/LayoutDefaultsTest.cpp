// A stored layout that gives none of the jumpers' and the panel's properties: what the guide then
// shows and does is what their descriptions promise, read from what is drawn and what clicks do.
#include <gtest/gtest.h>

#include <string>

#include "controls/SetupCtrls.h"
#include "platform/forms/Form.h"
#include "platform/layout/FormBinding.h"
#include "platform/layout/LayoutLoader.h"
#include "tests/controls/jumpers/JumperRender.h"

namespace {

class TBareForm : public TForm {
public:
    explicit TBareForm(TComponent* owner) : TForm(owner)
    {
        RegisterSetupControls();
        RegisterFormClass("TBareForm", typeid(TBareForm));
        ReadComponentLayout(this, R"(object BareForm: TBareForm
  Width = 300
  Height = 200
  object Panel: TRadioPanel
    object First: TTwoJumper
    end
    object Second: TTwoJumper
      Left = 40
    end
    object Shunt: TThreeJumper
      Left = 80
    end
  end
end
)");
        Panel = dynamic_cast<TRadioPanel*>(FindComponent("Panel"));
        First = dynamic_cast<TTwoJumper*>(FindComponent("First"));
        Second = dynamic_cast<TTwoJumper*>(FindComponent("Second"));
        Shunt = dynamic_cast<TThreeJumper*>(FindComponent("Shunt"));
    }
    TRadioPanel* Panel = nullptr;
    TTwoJumper* First = nullptr;
    TTwoJumper* Second = nullptr;
    TThreeJumper* Shunt = nullptr;

    void ClickAt(TControl* jumper)
    {
        Panel->MouseDownAt(mbLeft, jumper->Left() + 5, jumper->Top() + 5);
        Panel->MouseUpAt(mbLeft, jumper->Left() + 5, jumper->Top() + 5);
    }
};

struct LayoutDefaults : testing::Test {
    TBareForm Form{nullptr};
    void SetUp() override
    {
        ASSERT_NE(Form.Panel, nullptr);
        ASSERT_NE(Form.First, nullptr);
        ASSERT_NE(Form.Second, nullptr);
        ASSERT_NE(Form.Shunt, nullptr);
    }
};

TEST_F(LayoutDefaults, ThePanelWaitsHiddenForItsPopup)
{
    EXPECT_FALSE(Form.Panel->Visible());
    EXPECT_FALSE(Form.Panel->Placed());
    // Not yet placed: a wider window neither moves nor stretches it.
    const TRect bounds = Form.Panel->BoundsRect();
    Form.SetWidth(600);
    EXPECT_EQ(Form.Panel->BoundsRect(), bounds);
}

TEST_F(LayoutDefaults, TwoPinJumpersAreOpenGreyWithYellowPinsAndToggleEachAlone)
{
    TBitmap s = Render(*Form.Panel);
    const TRect first = Form.First->BoundsRect();
    EXPECT_EQ(first.Width(), 34);
    EXPECT_EQ(first.Height(), 18);
    // Open: the grey base and the two yellow pins, no maroon shunt, on the panel's button face.
    EXPECT_EQ(At(s, first.Left + first.Width() / 2, first.Top + first.Height() / 2), ColorToRGB(clGray));
    EXPECT_NE(BoxOf(s, clYellow, first).Width(), 0);
    EXPECT_EQ(BoxOf(s, clMaroon, first).Width(), 0);
    EXPECT_EQ(At(s, first.Left, first.Top), ColorToRGB(clBtnFace));
    EXPECT_EQ(Form.First->AccessibleName(), "Jumper, open");

    // No radio group unless the layout asks for one: both close, each on its own click.
    Form.ClickAt(Form.First);
    Form.ClickAt(Form.Second);
    EXPECT_TRUE(Form.First->Closed());
    EXPECT_TRUE(Form.Second->Closed());
    s = Render(*Form.Panel);
    EXPECT_EQ(At(s, first.Left + first.Width() / 2, first.Top + 2), ColorToRGB(clMaroon));
}

TEST_F(LayoutDefaults, ThreePinJumperStartsWithoutAShuntAndMayReturnToNone)
{
    EXPECT_EQ(Form.Shunt->Width(), 43);
    EXPECT_EQ(Form.Shunt->Height(), 18);
    TBitmap s = Render(*Form.Panel);
    EXPECT_EQ(BoxOf(s, clMaroon, Form.Shunt->BoundsRect()).Width(), 0);
    EXPECT_EQ(Form.Shunt->AccessibleName(), "Jumper, no shunt");
    std::string seen;
    for (int i = 0; i < 3; ++i) {
        Form.ClickAt(Form.Shunt);
        seen += Form.Shunt->AccessibleName() + "; ";
    }
    // Upright: the shunt moves from the left pair to the right one, then off again (AllowOpen).
    EXPECT_EQ(seen, "Jumper, shunt on left pair; Jumper, shunt on right pair; Jumper, no shunt; ");
}

} // namespace
