#include "controls/supporter/SetupSupporter.h"

#include <cmath>
#include <exception>

#include "controls/board/BoardImage.h"
#include "controls/supporter/SupporterForms.h"
#include "platform/forms/Application.h"
#include "platform/controls/Button.h"
#include "platform/core/Exceptions.h"
#include "platform/core/NewNamed.h"
#include "platform/forms/Form.h"
#include "platform/controls/Label.h"
#include "platform/controls/Memo.h"
#include "platform/controls/RichEdit.h"
#include "platform/core/Translation.h"
#include "platform/forms/CaptionFit.h"
#include "platform/controls/TextFit.h"
#include "platform/forms/Screen.h"
#include "platform/os/UtilityWindow.h"

namespace {

constexpr unsigned kTimerId = 1;
constexpr unsigned kTimerPeriod = 100;
constexpr TAnchors kAllAnchors = akLeft | akTop | akRight | akBottom;

TFont MakeFont(const char* name, int points, TColor color)
{
    TFont font;
    font.Name = name;
    font.SetSize(points);
    font.Style = TFontStyles(fsBold);
    font.Color = color;
    return font;
}

// A translated window grows to its texts and its caption; its text box takes the new width.
void FitTranslatedWindow(TForm* form, TControl* box)
{
    FitTexts(form);
    FitCaption(form);
    box->SetWidth(form->ClientWidth() - 2 * box->Left());
}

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

void TSetupSupporter::CloseButtonClick(TObject* sender)
{
    auto* control = dynamic_cast<TControl*>(sender);
    if (control == nullptr)
        return;
    if (TForm* form = control->ParentForm())
        form->Hide();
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
    BuildHelpWindow(mainForm, cardName);
    BuildTechWindow(mainForm);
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
    FHeaderLabel->Font().Assign(MakeFont("Tahoma", 18, clBlack));
    FHeaderLabel->SetParent(mainForm);
    FHeaderLabel->SetAlign(alTop);
    FHeaderLabel->SetAccessibleRole(TAccessibleRole::Heading);
}

void TSetupSupporter::BuildHelpWindow(TForm* mainForm, const std::string& cardName)
{
    FHelpForm = NewNamed<THelpForm>(mainForm, "HelpForm");
    THelpForm* form = FHelpForm;
    form->SetCaption(Tr("TSetupSupporter", "Instructions for Settings utility"));
    form->SetFormStyle(fsStayOnTop);
    form->SetPosition(poMainFormCenter);

    NEW_NAMED_FIELD(form, HelpLabel);
    form->HelpLabel->SetCaption(Tr("TSetupSupporter", "How to use this program"));
    form->HelpLabel->SetAlignment(taCenter);
    form->HelpLabel->Font().Assign(MakeFont("Verdana", 12, clWindowText));
    form->HelpLabel->SetParent(form);
    form->HelpLabel->SetAlign(alTop);

    NEW_NAMED_FIELD(form, HelpRich);
    // Screen readers hear what the text is, not only "read only text".
    form->HelpRich->SetAccessibleName(Tr("TSetupSupporter", "How to use this program"));
    form->HelpRich->SetParent(form);
    form->HelpRich->SetBounds(0, 24, 305, 73);
    form->HelpRich->SetReadOnly(true);
    form->HelpRich->SetScrollBars(ssVertical);
    form->HelpRich->SetColor(static_cast<TColor>(0xDDDDDD));
    form->HelpRich->SetRichText(HelpDocument(cardName));
    // Read with the window's name when it opens, as a screen reader reads a message box.
    form->SetAccessibleDescription(form->HelpRich->PlainText());

    NEW_NAMED_FIELD(form, StartButton);
    form->StartButton->SetParent(form);
    form->StartButton->SetBounds(0, 105, 173, 25);
    form->StartButton->SetCaption(Tr("TSetupSupporter", "Start"));
    form->StartButton->SetDefault(true);
    form->StartButton->SetCancel(true);
    form->StartButton->SetTabOrder(0);
    form->StartButton->OnClick = [form](TObject* sender) { form->StartButtonClick(sender); };

    form->SetClientWidth(form->HelpRich->Width());
    form->FitClientToChildren();
    form->SetClientHeight(form->ClientHeight() + 8);
    if (Translating())
        FitTranslatedWindow(form, form->HelpRich);
    form->HelpRich->SetAnchors(kAllAnchors);
    form->StartButton->SetLeft((form->ClientWidth() - form->StartButton->Width()) / 2);
    form->StartButton->SetAnchors(akBottom);

    // Larger screens get a larger window; the text box takes up the growth. Halves go to even.
    double s = std::min(Screen->Width() / 800.0, Screen->Height() / 450.0);
    if (s < 1)
        s = 1;
    form->SetClientWidth(static_cast<int>(std::nearbyint(form->ClientWidth() * s)));
    form->SetClientHeight(static_cast<int>(std::nearbyint(form->ClientHeight() * s)));
}

void TSetupSupporter::BuildTechWindow(TForm* mainForm)
{
    FTechForm = NewNamed<TTechForm>(mainForm, "TechForm");
    TTechForm* form = FTechForm;
    form->SetCaption(Tr("TSetupSupporter", "Technical Support"));
    form->SetFormStyle(fsStayOnTop);
    form->SetPosition(poDefaultPosOnly);

    NEW_NAMED_FIELD(form, TechMemo);
    form->TechMemo->SetAccessibleName(Tr("TSetupSupporter", "How to get technical support"));
    form->TechMemo->SetParent(form);
    form->TechMemo->SetBounds(8, 8, 305, 89);
    form->TechMemo->SetReadOnly(true);
    form->TechMemo->SetScrollBars(ssVertical);
    form->TechMemo->SetWordWrap(true);
    form->TechMemo->Lines().SetText(SupportText());

    NEW_NAMED_FIELD(form, CloseButton);
    form->CloseButton->SetParent(form);
    form->CloseButton->SetBounds(165, 105, 73, 25);
    form->CloseButton->SetCaption(Tr("TSetupSupporter", "Close"));
    form->CloseButton->SetCancel(true);
    form->CloseButton->SetTabOrder(0);
    form->CloseButton->OnClick = [this](TObject* sender) { CloseButtonClick(sender); };

    form->FitClientToChildren();
    if (Translating())
        FitTranslatedWindow(form, form->TechMemo);
    form->TechMemo->SetAnchors(kAllAnchors);
    form->CloseButton->SetLeft((form->ClientWidth() - form->CloseButton->Width()) / 2);
    form->CloseButton->SetAnchors(akBottom);
}
