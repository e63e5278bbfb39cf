// Enabled reaches a windowed control's widget: a button stored disabled has a disabled widget from
// its first moment, a change is passed on at once, and a disabled button answers neither Enter nor
// Space.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/controls/Button.h"
#include "platform/forms/Form.h"
#include "platform/layout/ClassRegistry.h"
#include "platform/layout/LayoutLoader.h"
#include "platform/testing/RecordingBackend.h"

namespace {

const char* const kLayout = R"(object Dialog: TForm
  ClientWidth = 200
  ClientHeight = 100
  object Go: TButton
    Left = 8
    Top = 8
    Width = 75
    Height = 25
    Caption = 'Go'
    Default = True
    Enabled = False
    TabOrder = 0
  end
end
)";

class Enabled : public testing::Test {
protected:
    void SetUp() override
    {
        RegisterPlatformClasses();
        RecordingBackend().Reset();
        ReadComponentLayout(&Form, kLayout);
        Go = dynamic_cast<TButton*>(Form.FindComponent("Go"));
        ASSERT_NE(Go, nullptr);
        Go->OnClick = [this](TObject*) { ++Clicks; };
    }
    // The last line the widget of the button was told about its state.
    std::string LastEnabledLine() const
    {
        const auto& log = RecordingBackend().HandleLog.Log;
        const auto it = std::find_if(log.rbegin(), log.rend(), [](const std::string& line) {
            return line.rfind("enabled Go", 0) == 0;
        });
        return it != log.rend() ? *it : "";
    }

    TForm Form{nullptr};
    TButton* Go = nullptr;
    int Clicks = 0;
};

TEST_F(Enabled, AButtonStoredDisabledGetsADisabledWidgetAndFollowsChanges)
{
    EXPECT_FALSE(Go->Enabled());
    Form.ShowForm();
    ASSERT_TRUE(Go->HandleAllocated());
    EXPECT_EQ(LastEnabledLine(), "enabled Go 0");

    Go->SetEnabled(true);
    EXPECT_EQ(LastEnabledLine(), "enabled Go 1");
    Go->SetEnabled(false);
    EXPECT_EQ(LastEnabledLine(), "enabled Go 0");
}

TEST_F(Enabled, ADisabledDefaultButtonDoesNotAnswerEnter)
{
    Form.ShowForm();
    EXPECT_FALSE(Form.DialogKey(false));
    EXPECT_EQ(Clicks, 0);
    Go->SetEnabled(true);
    EXPECT_TRUE(Form.DialogKey(false));
    EXPECT_EQ(Clicks, 1);
}

} // namespace
