#include "controls/supporter/SetupSupporter.h"

#include <exception>

#include "controls/board/BoardImage.h"
#include "controls/supporter/BoldFont.h"
#include "controls/supporter/HelpForm.h"
#include "controls/supporter/PCIForm.h"
#include "controls/supporter/TechForm.h"
#include "platform/controls/Label.h"
#include "platform/core/Exceptions.h"
#include "platform/core/NewNamed.h"
#include "platform/core/Translation.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/os/UtilityWindow.h"

namespace {

constexpr unsigned kTimerId = 1;
constexpr unsigned kTimerPeriod = 100;

} // namespace

TSetupSupporter::TSetupSupporter(TComponent* owner) : TComponent(owner)
{
    FWindowHandle = AllocateHWnd([this](TMessage& message) { WndProc(message); });
}

TSetupSupporter::~TSetupSupporter()
{
    // A pending help window must not restart the timer on the way out either.
    FCalibrating = false;
    FHelpPending = false;
    UpdateTimer();
    DeallocateHWnd(FWindowHandle);
    FWindowHandle = 0;
}

void TSetupSupporter::SetOnBeginCalib(TNotifyEvent handler)
{
    FOnBeginCalib = std::move(handler);
    UpdateTimer();
}

void TSetupSupporter::UpdateTimer()
{
    KillTimer(FWindowHandle, kTimerId);
    if (FHelpPending || FCalibrating) {
        if (!SetTimer(FWindowHandle, kTimerId, kTimerPeriod))
            throw EOutOfResources("Not enough timers available");
    }
}

void TSetupSupporter::WndProc(TMessage& message)
{
    if (message.Msg != WM_TIMER) {
        DefWindowProc(FWindowHandle, message);
        return;
    }
    try {
        TimerTick();
    } catch (...) {
        TickFailed();
    }
}

void TSetupSupporter::TickFailed()
{
    const std::exception_ptr error = std::current_exception();
    const bool wasCalibrating = FCalibrating || FInTick;
    FInTick = false;
    // The error display is modal and ticks keep coming: stop them first, so that a failure that
    // repeats on every tick is shown once. A run that failed is over.
    FHelpPending = false;
    FCalibrating = false;
    KillTimer(FWindowHandle, kTimerId);
    try {
        std::rethrow_exception(error);
    } catch (...) {
        Application->HandleException();
    }
    if (wasCalibrating) {
        try {
            ResetButtons();
        } catch (...) {
            Application->HandleException();
        }
    }
}

void TSetupSupporter::TimerTick()
{
    if (FHelpPending) {
        if (FHelpForm != nullptr)
            FHelpForm->ShowForm();
        FHelpPending = false;
        UpdateTimer();
        return;
    }
    // A tick that arrives while a pass waits in a handler's own modal loop is dropped.
    if (FInTick)
        return;
    FInTick = true;
    CalibrationPass();
    FInTick = false;
}

void TSetupSupporter::ShowHelpWindow()
{
    if (FHelpForm != nullptr)
        FHelpForm->ShowForm();
}

void TSetupSupporter::ShowTechWindow()
{
    if (FTechForm != nullptr)
        FTechForm->ShowForm();
}

void TSetupSupporter::SetupWindows()
{
    if (IsDesigning())
        return;
    TForm* mainForm = Application->MainForm();
    if (mainForm == nullptr)
        throw EInvalidOperation("The setup supporter needs the application's main window to build its windows");
    // Built once: a second call would only duplicate the windows.
    if (FHelpForm != nullptr)
        return;
    const std::string cardName = CardName();
    BuildHeader(mainForm);
    FHelpForm = NewNamed<THelpForm>(mainForm, "HelpForm", HelpDocument(cardName));
    FTechForm = NewNamed<TTechForm>(mainForm, "TechForm", SupportText());
    bool found = true;
    if (OnGetCardString)
        found = InstalledCardsStep(mainForm, cardName);
    FHeaderLabel->SetCaption(HeaderText(cardName, found));
    // Screen readers call the photograph by the card it shows.
    for (TControl* control : mainForm->ControlList())
        if (dynamic_cast<TBoardImage*>(control) != nullptr && control->AccessibleName().empty())
            control->SetAccessibleName(Substitute(Tr("TSetupSupporter", "%1 %2%3 card"), {FCompanyName, cardName, SeriesSuffix()}));
    FHelpPending = true;
    UpdateTimer();
}

void TSetupSupporter::BuildHeader(TForm* mainForm)
{
    FHeaderLabel = NewNamed<TLabel>(mainForm, "HeaderLabel");
    FHeaderLabel->SetAlignment(taCenter);
    FHeaderLabel->Font().Assign(BoldFont("Tahoma", 18, clBlack));
    FHeaderLabel->SetParent(mainForm);
    FHeaderLabel->SetAlign(alTop);
    FHeaderLabel->SetAccessibleRole(TAccessibleRole::Heading);
}
