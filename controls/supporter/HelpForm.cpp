#include "controls/supporter/HelpForm.h"

#include <algorithm>
#include <cmath>

#include "controls/board/BoardImage.h"
#include "controls/supporter/BoldFont.h"
#include "controls/supporter/TranslatedFit.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/RichEdit.h"
#include "platform/core/NewNamed.h"
#include "platform/core/Translation.h"
#include "platform/forms/Application.h"
#include "platform/forms/Screen.h"

THelpForm::THelpForm(TComponent* owner, const std::string& helpDocument) : TForm(owner)
{
    SetCaption(Tr("TSetupSupporter", "Instructions for Settings utility"));
    SetFormStyle(fsStayOnTop);
    SetPosition(poMainFormCenter);
    BuildControls(helpDocument);
    FitToScreen();
}

void THelpForm::BuildControls(const std::string& helpDocument)
{
    NEW_NAMED_MEMBER(this, HelpLabel);
    FHelpLabel->SetCaption(Tr("TSetupSupporter", "How to use this program"));
    FHelpLabel->SetAlignment(taCenter);
    FHelpLabel->Font().Assign(BoldFont("Verdana", 12));
    FHelpLabel->SetParent(this);
    FHelpLabel->SetAlign(alTop);

    NEW_NAMED_MEMBER(this, HelpRich);
    // Screen readers hear what the text is, not only "read only text".
    FHelpRich->SetAccessibleName(Tr("TSetupSupporter", "How to use this program"));
    FHelpRich->SetParent(this);
    FHelpRich->SetBounds(0, 24, 305, 73);
    FHelpRich->SetReadOnly(true);
    FHelpRich->SetScrollBars(ssVertical);
    FHelpRich->SetColor(static_cast<TColor>(0xDDDDDD));
    FHelpRich->SetRichText(helpDocument);
    // Read with the window's name when it opens, as a screen reader reads a message box.
    SetAccessibleDescription(FHelpRich->PlainText());

    NEW_NAMED_MEMBER(this, StartButton);
    FStartButton->SetParent(this);
    FStartButton->SetBounds(0, 105, 173, 25);
    FStartButton->SetCaption(Tr("TSetupSupporter", "Start"));
    FStartButton->SetDefault(true);
    FStartButton->SetCancel(true);
    FStartButton->SetTabOrder(0);
    FStartButton->OnClick = [this](TObject*) { StartButtonClick(); };

    SetClientWidth(FHelpRich->Width());
    FitClientToChildren();
    SetClientHeight(ClientHeight() + 8);
    FitTranslatedWindow(this, FHelpRich);
    FHelpRich->SetAnchors(akLeft | akTop | akRight | akBottom);
    FStartButton->SetLeft((ClientWidth() - FStartButton->Width()) / 2);
    FStartButton->SetAnchors(akBottom);
}

// Larger screens get a larger window; the text box takes up the growth. Halves go to even.
void THelpForm::FitToScreen()
{
    const double s = std::max(1.0, std::min(Screen->Width() / 800.0, Screen->Height() / 450.0));
    SetClientWidth(static_cast<int>(std::nearbyint(ClientWidth() * s)));
    SetClientHeight(static_cast<int>(std::nearbyint(ClientHeight() * s)));
}

void THelpForm::StartButtonClick()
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
