// What desktop users expect of every program's menus: F1 for help, Ctrl+Q to quit, and an About box.
#include "app/GuideIdentity.h"
#include "app/Identity.h"
#include "app/MainForm.h"
#include "platform/core/NewNamed.h"
#include "platform/core/Translation.h"
#include "platform/os/OsServices.h"

// Called from BindFields once the layout's fields are bound, as it uses the menu items
// Howtousethisprogram1, Exit2 and Help1 straight away.
void TMainForm::AddDesktopKeys()
{
    Howtousethisprogram1->SetShortCut("F1");
    Exit2->SetShortCut("Ctrl+Q");
    NEW_NAMED_FIELD(this, About1);
    About1->SetCaption(Tr("TMainForm", "&About"));
    // About1 is not in the stored layout, so its handler is set here and has no entry in the
    // kHandlers table.
    About1->OnClick = [this](TObject* sender) { AboutClick(sender); };
    Help1->Add(About1);
}

void TMainForm::AboutClick(TObject*)
{
    const std::string name = GuideDisplayName();
    // The card and its maker are read from SetSup at each click, while the program's own details
    // come from ProgramIdentity.
    ShowAbout(Substitute(Tr("TMainForm", "About %1"), {name}),
              name + " " + ProgramIdentity::Version + "\n\n"
                  + Substitute(Tr("TMainForm", "Guides you through the jumper settings of the %1 %2 serial card."),
                               {SetSup->CompanyName(), SetSup->CardName()})
                  + "\n\n" + Tr("TMainForm", "Released under the MIT licence.") + "\n"
                  + Substitute(Tr("TMainForm", "Made by %1."), {ProgramIdentity::Organisation}));
}
