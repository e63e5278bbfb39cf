#include "controls/supporter/PCIForm.h"

#include <utility>

#include "controls/supporter/BoldFont.h"
#include "platform/controls/Button.h"
#include "platform/controls/Memo.h"
#include "platform/core/NewNamed.h"
#include "platform/core/Translation.h"

TPCIForm::TPCIForm(TComponent* owner, const std::string& cardName) : TForm(owner)
{
    SetCaption(Substitute(Tr("TSetupSupporter", "%1 Cards installed"), {cardName}));
    SetFormStyle(fsStayOnTop);
    SetPosition(poDefaultPosOnly);
    // Shown before its controls are made, at the default size the Close button is placed by.
    ShowForm();

    NEW_NAMED_MEMBER(this, PCIMemo);
    FPCIMemo->SetParent(this);
    FPCIMemo->SetBounds(8, 8, 305, 89);
    FPCIMemo->Font().Assign(BoldFont("Tahoma", 10));
    FPCIMemo->SetReadOnly(true);
    FPCIMemo->SetScrollBars(ssVertical);
    FPCIMemo->SetWordWrap(true);

    NEW_NAMED_MEMBER(this, CloseButton);
    FCloseButton->SetParent(this);
    FCloseButton->SetBounds((Width() - 73) / 2, 105, 73, 25);
    FCloseButton->SetCaption(Tr("TSetupSupporter", "Close"));
    FCloseButton->SetCancel(true);
    FCloseButton->SetTabOrder(0);
    FCloseButton->OnClick = [this](TObject*) { Hide(); };

    // Not centred again after the fit: the button keeps the place the fit gives it.
    FitClientToChildren();
    FPCIMemo->SetAnchors(akLeft | akTop | akRight | akBottom);
    FCloseButton->SetAnchors(akBottom);
}

void TPCIForm::ListCards(std::vector<std::string> lines)
{
    FPCIMemo->Lines().SetLines(std::move(lines));
}

void TPCIForm::ListNoCard()
{
    FPCIMemo->Lines().SetText(Tr("TSetupSupporter", "No Card Found"));
}
