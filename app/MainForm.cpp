/*
 * Creates the main window from a stored layout and connects it to the code. Each constructor goes
 * through a Load overload, which registers the classes, reads the components into the form and
 * then calls BindFields to fill the fields and add the menu entries the layout lacks. Handler
 * names are looked up through MethodAddress in one table, and several handlers simply pass the
 * request to SetSup.
 */
#include "app/MainForm.h"

#include "app/DoublePhotograph.h"
#include "platform/graphics/Picture.h"
#include "platform/layout/FormBinding.h"
#include "platform/layout/LayoutLoader.h"
#include "platform/layout/PreparedLayout.h"
#include "platform/os/Resources.h"

namespace {

// Each handler by the name the layout gives it, written once.
#define HANDLER(Name) TNotifyHandler<TMainForm>{#Name, &TMainForm::Name}
// MethodAddress searches this table, so a new handler named in the layout needs an entry here as
// well.
const TNotifyHandler<TMainForm> kHandlers[] = {
    HANDLER(Howtousethisprogram1Click),
    HANDLER(Exit2Click),
    HANDLER(TechnicalSupport1Click),
    HANDLER(ClockBoxChange),
    HANDLER(ClockJumperClick),
    HANDLER(ClockPanelEnter),
    HANDLER(LDBoxChange),
    HANDLER(LDOutJumperClick),
    HANDLER(LDInJumperClick),
    HANDLER(TerminPanelEnter),
    HANDLER(FormActivate),
};
#undef HANDLER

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

std::unique_ptr<TForm> NewMainFormCopy()
{
    // The copy has no owner component, so the returned pointer alone is responsible for deleting
    // it.
    return std::make_unique<TMainForm>(nullptr, MainFormLayout());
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
    // Runs for each form made, including every copy made for the sheet, so registration has to
    // tolerate being repeated.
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
// Expands to one BIND_FIELD per entry of the list that also declares the fields, so a component
// added there is declared and bound together.
#define MAIN_FORM_BIND(Type, Name) BIND_FIELD(this, Name);
    MAIN_FORM_COMPONENTS(MAIN_FORM_BIND)
#undef MAIN_FORM_BIND
    // The stored layout holds the photograph at 1x; the 2x one is decoded only where it is shown.
    BoardImage1->Picture()->SetDoubleResolution(DoublePhotograph);
    // These two use Help1, File1 and Exit2, which are null until the binding above has run.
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
    SetSup->ShowHelpWindow();
}

void TMainForm::TechnicalSupport1Click(TObject*)
{
    SetSup->ShowTechWindow();
}

void TMainForm::FormActivate(TObject*)
{
    SetSup->SetupWindows();
    // Clearing the handler makes the set-up happen on the first activation only; if SetupWindows
    // throws, the handler stays and the next activation tries again.
    OnActivate = nullptr;
}
