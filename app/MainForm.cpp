#include "app/MainForm.h"

#include <map>

#include "platform/layout/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/layout/LayoutLoader.h"
#include "platform/layout/PreparedLayout.h"
#include "platform/os/Resources.h"

namespace {

using THandler = void (TMainForm::*)(TObject*);

const std::map<std::string, THandler>& Handlers()
{
    static const std::map<std::string, THandler> handlers = {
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
    return handlers;
}

template <class T>
void Bind(TMainForm* form, T*& field, const char* name)
{
    field = dynamic_cast<T*>(form->FindComponent(name));
    if (field == nullptr)
        throw ELayoutError(1, std::string("the layout lacks the component ") + name + " of the class the window needs");
}

} // namespace

void RegisterAppClasses()
{
    RegisterSetupControls();
    static bool done = false;
    if (done)
        return;
    done = true;
    TClassInfo info;
    info.Name = "TMainForm";
    info.Parent = "TForm";
    info.Type = typeid(TMainForm);
    ClassRegistry().Register(std::move(info));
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
    AddDesktopKeys();
}

std::any TMainForm::MethodAddress(const std::string& name)
{
    auto it = Handlers().find(name);
    if (it == Handlers().end())
        return {};
    THandler handler = it->second;
    return TNotifyEvent([this, handler](TObject* sender) { (this->*handler)(sender); });
}

void TMainForm::Exit2Click(TObject*)
{
    Close();
}

void TMainForm::Howtousethisprogram1Click(TObject*)
{
    if (SetSup->HelpForm != nullptr)
        SetSup->HelpForm->ShowForm();
}

void TMainForm::TechnicalSupport1Click(TObject*)
{
    if (SetSup->TechForm != nullptr)
        SetSup->TechForm->ShowForm();
}

void TMainForm::FormActivate(TObject*)
{
    SetSup->SetupWindows();
    OnActivate = nullptr;
}
