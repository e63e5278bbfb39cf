#include "controls/supporter/SupporterForms.h"

#include "controls/board/BoardImage.h"
#include "platform/forms/Application.h"

void THelpForm::StartButtonClick(TObject*)
{
    Hide();
    TForm* mainForm = Application->MainForm();
    if (mainForm == nullptr)
        return;
    // Any board image will do, a derived one too: the tour starts at its First circle.
    for (TControl* control : mainForm->ControlList()) {
        if (dynamic_cast<TBoardImage*>(control) != nullptr) {
            control->Perform(WM_STARTTOUR, 0, 0);
            return;
        }
    }
}
