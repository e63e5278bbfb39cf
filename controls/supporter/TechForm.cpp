/*
 * Builds the support window in its constructor: controls first, then the window's size, then the
 * anchors. Close only hides the window, so the same instance can be shown again.
 */
#include "controls/supporter/TechForm.h"

#include "controls/supporter/TranslatedFit.h"
#include "platform/controls/Button.h"
#include "platform/controls/Memo.h"
#include "platform/core/NewNamed.h"
#include "platform/core/Translation.h"

TTechForm::TTechForm(TComponent* owner, const std::string& supportText) : TForm(owner)
{
    SetCaption(Tr("TSetupSupporter", "Technical Support"));
    SetFormStyle(fsStayOnTop);
    SetPosition(poDefaultPosOnly);

    NEW_NAMED_MEMBER(this, TechMemo);
    FTechMemo->SetAccessibleName(Tr("TSetupSupporter", "How to get technical support"));
    FTechMemo->SetParent(this);
    FTechMemo->SetBounds(8, 8, 305, 89);
    FTechMemo->SetReadOnly(true);
    FTechMemo->SetScrollBars(ssVertical);
    FTechMemo->SetWordWrap(true);
    FTechMemo->Lines().SetText(supportText);

    NEW_NAMED_MEMBER(this, CloseButton);
    FCloseButton->SetParent(this);
    // The left of 165 is provisional: the button is centred below, once the final width is known.
    FCloseButton->SetBounds(165, 105, 73, 25);
    FCloseButton->SetCaption(Tr("TSetupSupporter", "Close"));
    FCloseButton->SetCancel(true);
    FCloseButton->SetTabOrder(0);
    FCloseButton->OnClick = [this](TObject*) { Hide(); };

    FitClientToChildren();
    FitTranslatedWindow(this, FTechMemo);
    // Anchored only after the fits, so that their resizing of the window does not also stretch the
    // memo.
    FTechMemo->SetAnchors(akLeft | akTop | akRight | akBottom);
    // With a client width of 321 and a button 73 wide, left is 124.
    FCloseButton->SetLeft((ClientWidth() - FCloseButton->Width()) / 2);
    FCloseButton->SetAnchors(akBottom);
}
