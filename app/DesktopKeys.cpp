// What desktop users expect of every program's menus: F1 for help, Ctrl+Q to quit, and an About box.
#include "app/Identity.h"
#include "app/MainForm.h"
#include "platform/os/OsServices.h"

void TMainForm::AddDesktopKeys()
{
    Howtousethisprogram1->SetShortCut("F1");
    Exit2->SetShortCut("Ctrl+Q");
    About1 = new TMenuItem(this);
    About1->SetName("About1");
    About1->SetCaption("&About");
    About1->OnClick = [this](TObject* sender) { AboutClick(sender); };
    Help1->Add(About1);
}

void TMainForm::AboutClick(TObject*)
{
    ShowAbout(std::string("About ") + ProgramIdentity::DisplayName,
              std::string(ProgramIdentity::DisplayName) + " " + ProgramIdentity::Version + "\n\n"
                  + "Guides you through the jumper settings of the " + SetSup->CompanyName + " "
                  + SetSup->CardName() + " serial card.\n\n" + "Released under the MIT licence.\n"
                  + "Made by " + ProgramIdentity::Organisation + ".");
}
