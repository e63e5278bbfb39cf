#include "app/MainForm.h"

#include "app/DoublePhotograph.h"
#include "controls/supporter/GuideCommands.h"
#include "platform/graphics/Picture.h"
#include "platform/layout/FormBinding.h"
#include "platform/layout/LayoutLoader.h"
#include "platform/layout/PreparedLayout.h"
#include "platform/os/Resources.h"

namespace {

const TNotifyHandler<TMainForm> kHandlers[] = {
    {"Howtousethisprogram1Click", &TMainForm::Howtousethisprogram1Click},
    {"Exit2Click", &TMainForm::Exit2Click},
    {"TechnicalSupport1Click", &TMainForm::TechnicalSupport1Click},
    {"ClockBoxChange", &TMainForm::ClockBoxChange},
    {"ClockJumperClick", &TMainForm::ClockJumperClick},
    {"ClockPanelEnter", &TMainForm::ClockPanelEnter},
    {"LDBoxChange", &TMainForm::LDBoxChange},
    {"LDOutJumperClick", &TMainForm::LDOutJumperClick},
    {"LDInJumperClick", &TMainForm::LDInJumperClick},
    {"TerminPanelEnter", &TMainForm::TerminPanelEnter},
    {"FormActivate", &TMainForm::FormActivate},
};

} // namespace

void RegisterAppClasses()
{
    RegisterSetupControls();
    RegisterFormClass("TMainForm", typeid(TMainForm));
}

std::string MainFormLayout()
{
    return ReadResource(":/layout/MainForm.lay");
}

TMainForm::TMainForm(TComponent* owner) : TForm(owner)
{
    Load(MainFormLayout());
}

TMainForm::TMainForm(TComponent* owner, std::string_view layout) : TForm(owner)
{
    Load(layout);
}

TMainForm::TMainForm(TComponent* owner, TPreparedLayout& prepared) : TForm(owner)
{
    Load(prepared);
}

void TMainForm::Load(std::string_view layout)
{
    RegisterAppClasses();
    ReadComponentLayout(this, layout);
    BindFields();
}

void TMainForm::Load(TPreparedLayout& prepared)
{
    RegisterAppClasses();
    ReadComponentLayout(this, prepared);
    BindFields();
}

void TMainForm::BindFields()
{
    Bind(this, MainMenu1, "MainMenu1");
    Bind(this, File1, "File1");
    Bind(this, Help1, "Help1");
    Bind(this, Howtousethisprogram1, "Howtousethisprogram1");
    Bind(this, Exit2, "Exit2");
    Bind(this, TechnicalSupport1, "TechnicalSupport1");
    Bind(this, BoardImage1, "BoardImage1");
    Bind(this, ClockPanel, "ClockPanel");
    Bind(this, ClockJumper, "ClockJumper");
    Bind(this, Label14, "Label14");
    Bind(this, ClockBox, "ClockBox");
    Bind(this, TerminPanel, "TerminPanel");
    Bind(this, LDOutJumper, "LDOutJumper");
    Bind(this, LDInJumper, "LDInJumper");
    Bind(this, Label17, "Label17");
    Bind(this, Label18, "Label18");
    Bind(this, LDBox, "LDBox");
    Bind(this, ClockHighlight, "ClockHighlight");
    Bind(this, TermHighlightA1, "TermHighlightA1");
    Bind(this, TermHighlightA2, "TermHighlightA2");
    Bind(this, TermHighlightB1, "TermHighlightB1");
    Bind(this, TermHighlightB2, "TermHighlightB2");
    Bind(this, TermHighlightC1, "TermHighlightC1");
    Bind(this, TermHighlightC2, "TermHighlightC2");
    Bind(this, TermHighlightD1, "TermHighlightD1");
    Bind(this, TermHighlightD2, "TermHighlightD2");
    Bind(this, SetSup, "SetSup");
    // The stored layout holds the photograph at 1x; the 2x one is decoded only where it is shown.
    BoardImage1->Picture()->SetDoubleResolution(DoublePhotograph);
    AddDesktopKeys();
    AddSheetCommands();
}

std::any TMainForm::MethodAddress(const std::string& name)
{
    return FindNotifyHandler(this, kHandlers, name);
}

void TMainForm::Exit2Click(TObject*)
{
    Close();
}

void TMainForm::Howtousethisprogram1Click(TObject*)
{
    ShowHowToUse(*SetSup);
}

void TMainForm::TechnicalSupport1Click(TObject*)
{
    ShowTechnicalSupport(*SetSup);
}

void TMainForm::FormActivate(TObject*)
{
    SetSup->SetupWindows();
    OnActivate = nullptr;
}
