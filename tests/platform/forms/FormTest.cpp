// Forms: focus moving between controls in nested parents (OnExit and OnEnter along the parent
// chains), closing with each close action, activation, and the default and cancel buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/Screen.h"

namespace {

// A form that is not the main window, with two panels, each holding two edits, and an edit of the
// panel's own on the left:
//
//   Form
//   +-- Left           +-- Right
//   |   +-- L1         |   +-- R1
//   |   +-- Inner      |   +-- R2
//   |       +-- I1
//   +-- Alone
//
// Every OnEnter and OnExit is logged in order.
struct TFocusForm {
    std::unique_ptr<TForm> Main = std::make_unique<TForm>(nullptr); // the application's main window
    TForm Form{nullptr};
    std::vector<std::string> Log;
    TWinControl *Left, *L1, *Inner, *I1, *Right, *R1, *R2, *Alone;

    TFocusForm()
    {
        Left = Add("Left", &Form);
        L1 = Add("L1", Left);
        Inner = Add("Inner", Left);
        I1 = Add("I1", Inner);
        Right = Add("Right", &Form);
        R1 = Add("R1", Right);
        R2 = Add("R2", Right);
        Alone = Add("Alone", &Form);
        Form.SetBorderStyle(bsNone);
        Form.Show(); // only a showing control takes the focus
    }
    TWinControl* Add(const char* name, TWinControl* parent)
    {
        auto* c = new TWinControl(&Form);
        c->SetName(name);
        c->SetParent(parent);
        c->OnEnter = [this, c](TObject* sender) {
            EXPECT_EQ(sender, c);
            Log.push_back("enter " + c->Name());
        };
        c->OnExit = [this, c](TObject*) { Log.push_back("exit " + c->Name()); };
        return c;
    }
    std::vector<std::string> Move(TWinControl* to)
    {
        Log.clear();
        Form.FocusControl(to);
        return Log;
    }
};

using TLog = std::vector<std::string>;

TEST(FormFocus, ExitsRunInwardOutAndEntersOutsideInUpToTheCommonParent)
{
    TFocusForm f;
    ASSERT_EQ(Application->MainForm(), f.Main.get());
    struct Step {
        TWinControl* TFocusForm::*To;
        TLog Expected;
        TWinControl* TFocusForm::*Ends = nullptr; // where the focus ends, when not on To
    };
    const Step steps[] = {
        {&TFocusForm::I1, {"enter Left", "enter Inner", "enter I1"}},
        {&TFocusForm::L1, {"exit I1", "exit Inner", "enter L1"}},
        {&TFocusForm::R2, {"exit L1", "exit Left", "enter Right", "enter R2"}},
        // A container hands the focus on to its first control in tab order.
        {&TFocusForm::Right, {"exit R2", "enter R1"}, &TFocusForm::R1},
        {&TFocusForm::Right, {}, &TFocusForm::R1}, // which has it already
        {&TFocusForm::I1, {"exit R1", "exit Right", "enter Left", "enter Inner", "enter I1"}},
        {&TFocusForm::I1, {}}, // where it already is
        {&TFocusForm::Alone, {"exit I1", "exit Inner", "exit Left", "enter Alone"}},
    };
    for (const Step& s : steps) {
        TWinControl* to = f.*(s.To);
        TWinControl* ends = s.Ends != nullptr ? f.*(s.Ends) : to;
        EXPECT_EQ(f.Move(to), s.Expected) << "to " << to->Name();
        EXPECT_EQ(f.Form.ActiveControl(), ends) << "to " << to->Name();
        EXPECT_TRUE(ends->Focused()) << "to " << to->Name();
    }
}

TEST(FormFocus, AHandlerMovingTheFocusOnGoesOnFromWhereTheFocusHadGot)
{
    struct Case {
        const char* What;
        TWinControl* TFocusForm::*From;
        TWinControl* TFocusForm::*To;
        TWinControl* TFocusForm::*Handler; // whose OnExit (when From holds it) or OnEnter moves on
        TWinControl* TFocusForm::*OnTo;
        TLog Expected;
    };
    const Case cases[] = {
        {"an exit handler", &TFocusForm::I1, &TFocusForm::R1, &TFocusForm::Inner, &TFocusForm::Alone,
         {"exit I1", "exit Inner", "exit Left", "enter Alone"}},
        {"an enter handler", &TFocusForm::Alone, &TFocusForm::R1, &TFocusForm::Right, &TFocusForm::I1,
         {"exit Alone", "enter Right", "exit Right", "enter Left", "enter Inner", "enter I1"}},
    };
    for (const Case& c : cases) {
        TFocusForm f;
        f.Move(f.*(c.From));
        TWinControl* handler = f.*(c.Handler);
        TWinControl* onTo = f.*(c.OnTo);
        bool moved = false;
        auto moveOn = [&, handler](TObject*) {
            f.Log.push_back((handler->ContainsControl(f.*(c.From)) ? "exit " : "enter ") + handler->Name());
            if (!std::exchange(moved, true))
                f.Form.FocusControl(onTo);
        };
        (handler->ContainsControl(f.*(c.From)) ? handler->OnExit : handler->OnEnter) = moveOn;
        EXPECT_EQ(f.Move(f.*(c.To)), c.Expected) << c.What;
        EXPECT_EQ(f.Form.ActiveControl(), onTo) << c.What;
        EXPECT_TRUE(onTo->Focused()) << c.What;
    }
}

TEST(FormFocus, HiddenDisabledOrForeignControlsTakeNoFocusAndAGoneOneLeavesNone)
{
    TFocusForm f;
    f.Right->Hide();
    EXPECT_EQ(f.Move(f.R1), TLog{}) << "inside a hidden parent";
    f.Right->Show();
    f.L1->SetEnabled(false);
    EXPECT_EQ(f.Move(f.L1), TLog{});
    TWinControl stranger(nullptr);
    EXPECT_EQ(f.Move(&stranger), TLog{});
    EXPECT_EQ(f.Form.ActiveControl(), nullptr);

    // Hiding the focused control's parent, or destroying it, leaves the form without a focused control.
    f.Move(f.I1);
    f.Inner->Hide();
    EXPECT_EQ(f.Form.ActiveControl(), nullptr);
    f.Inner->Show();
    f.Move(f.R2);
    delete f.Right;
    EXPECT_EQ(f.Form.ActiveControl(), nullptr);
    EXPECT_EQ(f.Move(f.I1), (TLog{"enter Left", "enter Inner", "enter I1"}));
}

TEST(FormClose, EachCloseActionDoesWhatItNames)
{
    struct Case {
        bool Main;
        TCloseAction Action;
        bool VisibleAfter;
        bool Terminated;
    };
    const Case cases[] = {
        {false, caHide, false, false}, // the default of a secondary window
        {false, caNone, true, false},  // the window stays
        {true, caFree, true, true},    // the default of the main window: the program ends
        {true, caHide, true, true},    // any action but caNone ends it
        {true, caNone, true, false},
    };
    for (const Case& c : cases) {
        auto main = std::make_unique<TForm>(nullptr);
        ASSERT_EQ(Application->MainForm(), main.get());
        TForm secondary(nullptr);
        TForm& form = c.Main ? *main : secondary;
        form.SetBorderStyle(bsNone);
        form.Show();
        std::vector<TCloseAction> offered;
        form.OnClose = [&](TObject* sender, TCloseAction& action) {
            EXPECT_EQ(sender, &form);
            offered.push_back(action);
            action = c.Action;
        };
        form.Close();
        EXPECT_EQ(offered, (std::vector<TCloseAction>{c.Main ? caFree : caHide}));
        EXPECT_EQ(form.Visible(), c.VisibleAfter) << c.Main << " " << c.Action;
        EXPECT_EQ(Application->Terminated(), c.Terminated) << c.Main << " " << c.Action;
    }
    EXPECT_FALSE(Application->Terminated()) << "the main window gone, the next one starts afresh";
}

TEST(FormClose, CloseFromItsOwnOnCloseIsNotReentered)
{
    TFocusForm f;
    int calls = 0;
    f.Form.Show();
    f.Form.OnClose = [&](TObject*, TCloseAction&) {
        ++calls;
        f.Form.Close();
    };
    f.Form.Close();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(f.Form.Visible());
}

TEST(FormActivation, OneActiveWindowAtATimeEachToldOnce)
{
    TFocusForm f;
    TForm other(nullptr);
    TLog log;
    for (TForm* form : {&f.Form, &other}) {
        form->OnActivate = [&log, form, &f](TObject*) { log.push_back(form == &f.Form ? "activate form" : "activate other"); };
        form->OnDeactivate = [&log, form, &f](TObject*) { log.push_back(form == &f.Form ? "deactivate form" : "deactivate other"); };
    }
    f.Form.Activate();
    f.Form.Activate();
    other.Activate();
    EXPECT_EQ(log, (TLog{"activate form", "deactivate form", "activate other"}));
    EXPECT_EQ(Screen->ActiveForm(), &other);
    EXPECT_FALSE(f.Form.Active());
    EXPECT_TRUE(other.Active());
}

TEST(FormDialogKeys, EnterPressesTheDefaultAndEscTheCancelButtonAnywhereInTheForm)
{
    TFocusForm f;
    TLog log;
    auto button = [&](TWinControl* parent, const char* name) {
        auto* b = new TButton(&f.Form);
        b->SetParent(parent);
        b->OnClick = [&log, name](TObject*) { log.push_back(name); };
        return b;
    };
    button(f.Left, "plain");
    TButton* ok = button(f.Inner, "ok");
    TButton* cancel = button(f.Right, "cancel");
    EXPECT_FALSE(f.Form.DialogKey(false)) << "no default button yet";
    ok->SetDefault(true);
    cancel->SetCancel(true);
    EXPECT_TRUE(f.Form.DialogKey(false));
    EXPECT_TRUE(f.Form.DialogKey(true));
    ok->SetEnabled(false); // a button that cannot take the focus is not pressed
    EXPECT_FALSE(f.Form.DialogKey(false));
    EXPECT_EQ(log, (TLog{"ok", "cancel"}));
}

} // namespace
