// Keeps each option list and its jumper drawing in step, in both directions.
#include "app/MainForm.h"

void TMainForm::ClockBoxChange(TObject*)
{
    ClockJumper->SetJumperState(ClockBox->ItemIndex() == 0 ? jsLeft : jsRight);
}

void TMainForm::ClockJumperClick(TObject*)
{
    ClockBox->SetItemIndex(ClockJumper->JumperState() == jsRight ? 1 : 0);
}

void TMainForm::ClockPanelEnter(TObject*)
{
    ClockBox->SetItemIndex(0);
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
}

void TMainForm::LDOutJumperClick(TObject*)
{
    LDBox->SetItemIndex((LDOutJumper->Closed() ? 1 : 0) + (LDInJumper->Closed() ? 2 : 0));
}

void TMainForm::LDInJumperClick(TObject*)
{
    if (LDOutJumper->OnClick)
        LDOutJumper->OnClick(LDOutJumper);
}

void TMainForm::TerminPanelEnter(TObject*)
{
    LDBox->SetItemIndex(0);
}
