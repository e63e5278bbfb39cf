// The form keeps the keyboard focus of its controls as objects, on a backend that realises nothing:
// the controls reach it through the form's focus interface.
#include <gtest/gtest.h>

#include <string>

#include "platform/controls/Button.h"
#include "platform/forms/Form.h"
#include "platform/testing/FakeHandles.h"
#include "platform/testing/TestServices.h"

namespace {

// Members are built in the order declared and destroyed in reverse: the form goes first, then the
// factory is uninstalled, then Handles itself is destroyed. Reordering them would leave a pointer
// to a dead factory.
struct FormFocus : testing::Test {
    TFakeHandleFactory Handles;
    // Installed before the form exists, removed after it is gone.
    struct TInstall {
        explicit TInstall(IHandleFactory* factory)
        {
            TestServices().Reset();
            SetHandleFactory(factory);
        }
        ~TInstall() { SetHandleFactory(nullptr); }
    } Install{&Handles};
    TForm Form{nullptr};
    // The form owns both buttons and deletes them. Owning does not place them in it, so SetUp
    // still sets the parent.
    TButton* First = new TButton(&Form);
    TButton* Second = new TButton(&Form);
    std::string Log;

    void SetUp() override
    {
        for (TButton* b : {First, Second})
            b->SetParent(&Form);
        First->SetName("First");
        Second->SetName("Second");
        for (TButton* b : {First, Second}) {
            b->OnEnter = [this, b](TObject*) { Log += "enter " + b->Name() + ";"; };
            b->OnExit = [this, b](TObject*) { Log += "exit " + b->Name() + ";"; };
        }
        // Shown last, so the buttons already have their parent, names and handlers when the
        // windows are made.
        Form.ShowForm();
    }
};

} // namespace

TEST_F(FormFocus, ControlsFindTheirFormAndMoveItsFocus)
{
    // At least three handles: the form and its two buttons.
    EXPECT_GE(Handles.Created, 3);
    EXPECT_EQ(First->ParentForm(), &Form);
    EXPECT_EQ(Form.ParentForm(), &Form);
    First->SetFocus();
    EXPECT_TRUE(First->Focused());
    EXPECT_EQ(Form.ActiveControl(), First);
    Second->SetFocus();
    EXPECT_FALSE(First->Focused());
    EXPECT_TRUE(Second->Focused());
    // The log is not cleared after ShowForm, so it would also show an extra focus move made while
    // showing.
    EXPECT_EQ(Log, "enter First;exit First;enter Second;");
}

TEST_F(FormFocus, FocusLeavesAControlThatIsHiddenOrRemoved)
{
    First->SetFocus();
    ASSERT_EQ(Form.ActiveControl(), First);
    First->SetVisible(false);
    EXPECT_EQ(Form.ActiveControl(), nullptr);
    Second->SetFocus();
    ASSERT_EQ(Form.ActiveControl(), Second);
    Second->SetParent(nullptr);
    EXPECT_EQ(Form.ActiveControl(), nullptr);
    EXPECT_FALSE(Second->Focused());
    // Without a form, no focus.
    Second->SetFocus();
    EXPECT_FALSE(Second->Focused());
    // Without a parent the button is still owned by the form; deleting it here takes it off the
    // form's list, so it is not destroyed twice.
    delete Second;
}

TEST_F(FormFocus, AControlWithoutAFormHasNone)
{
    TButton loose(nullptr);
    EXPECT_EQ(loose.ParentForm(), nullptr);
    // Both lookups answer null instead of raising, so callers have to check.
    EXPECT_EQ(loose.ParentFormFocus(), nullptr);
}
