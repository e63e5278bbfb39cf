// Keeps each option list and its jumper drawing in step, in both directions.
#include "app/MainForm.h"

#include <initializer_list>

namespace {

// Each jumper drawing describes the option its list shows, so that a screen reader tells the
// choice a click on a jumper has just made; nothing while the list shows none.
void DescribeChoice(const TComboBox* box, std::initializer_list<TControl*> jumpers)
{
    const std::string text = box->Text().empty() ? std::string() : box->AccessibleName() + ": " + box->Text();
    for (TControl* jumper : jumpers)
        jumper->SetAccessibleDescription(text);
}

} // namespace

void TMainForm::ClockBoxChange(TObject*)
{
    ClockJumper->SetJumperState(ClockBox->ItemIndex() == 0 ? jsLeft : jsRight);
    DescribeChoice(ClockBox, {ClockJumper});
}

void TMainForm::ClockJumperClick(TObject*)
{
    ClockBox->SetItemIndex(ClockJumper->JumperState() == jsRight ? 1 : 0);
    DescribeChoice(ClockBox, {ClockJumper});
}

void TMainForm::ClockPanelEnter(TObject*)
{
    ClockBox->SetItemIndex(0);
    DescribeChoice(ClockBox, {ClockJumper});
}

void TMainForm::LDBoxChange(TObject*)
{
    // The index is read afresh for each case, as a handler of a jumper could change it.
    if (LDBox->ItemIndex() == 0) {
        LDOutJumper->SetClosed(false);
        LDInJumper->SetClosed(false);
    }
    if (LDBox->ItemIndex() == 1) {
        LDOutJumper->SetClosed(true);
        LDInJumper->SetClosed(false);
    }
    if (LDBox->ItemIndex() == 2) {
        LDOutJumper->SetClosed(false);
        LDInJumper->SetClosed(true);
    }
    if (LDBox->ItemIndex() == 3) {
        LDOutJumper->SetClosed(true);
        LDInJumper->SetClosed(true);
    }
    DescribeChoice(LDBox, {LDOutJumper, LDInJumper});
}

void TMainForm::LDOutJumperClick(TObject*)
{
    LDBox->SetItemIndex((LDOutJumper->Closed() ? 1 : 0) + (LDInJumper->Closed() ? 2 : 0));
    DescribeChoice(LDBox, {LDOutJumper, LDInJumper});
}

void TMainForm::LDInJumperClick(TObject*)
{
    Raise(LDOutJumper->OnClick, LDOutJumper);
}

void TMainForm::TerminPanelEnter(TObject*)
{
    LDBox->SetItemIndex(0);
    DescribeChoice(LDBox, {LDOutJumper, LDInJumper});
}
