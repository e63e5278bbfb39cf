/*
 * Builds the demo window from a stored text layout and answers the events of its setup supporter,
 * SetSup. Loading registers the classes, creates the components, binds them to the fields and then
 * hands the calibration popup's controls to SetSup, in that order. After that the menu and button
 * handlers mostly pass requests on to SetSup, and MethodAddress supplies by name the handlers that
 * answer with card and channel texts. FPasses counts calibration passes and makes the simulated
 * readings vary.
 */
#include "examples/calibration/DemoForm.h"

#include <cmath>
#include <cstdio>

#include "driver/KorDrv.h"
#include "platform/layout/FormBinding.h"
#include "platform/layout/LayoutLoader.h"
#include "platform/os/Resources.h"

namespace {

void RegisterDemoClasses()
{
    RegisterSetupControls();
    RegisterFormClass("TDemoForm", typeid(TDemoForm));
}

const TNotifyHandler<TDemoForm> kNotifyHandlers[] = {
    {"FormActivate", &TDemoForm::FormActivate},       {"Exit1Click", &TDemoForm::Exit1Click},
    {"HowTo1Click", &TDemoForm::HowTo1Click},         {"TechnicalSupport1Click", &TDemoForm::TechnicalSupport1Click},
    {"RunButtonClick", &TDemoForm::RunButtonClick},   {"StopButtonClick", &TDemoForm::StopButtonClick},
    {"BeginCalib", &TDemoForm::BeginCalib},
};

// Scratch register of a UART channel, relative to the card's I/O base.
uint32_t ScratchRegister(uint8_t channel)
{
    // Each channel takes eight registers and this is the last of them: channel 0 gives 7, channel
    // 3 gives 31.
    return channel * 8u + 7u;
}

} // namespace

std::string DemoFormLayout()
{
    return ReadResource(":/layout/DemoForm.lay");
}

TDemoForm::TDemoForm(TComponent* owner) : TForm(owner)
{
    Load(DemoFormLayout());
}

TDemoForm::TDemoForm(TComponent* owner, std::string_view layout) : TForm(owner)
{
    Load(layout);
}

TDemoForm::~TDemoForm()
{
    // Ends a running calibration while the form's members, the driver scope among them, still
    // exist.
    if (SetSup != nullptr)
        SetSup->SetCalibrating(false);
}

void TDemoForm::Load(std::string_view layout)
{
    // The layout names its classes as text, so they must be registered before it is read, and the
    // fields can be bound only once the components exist.
    RegisterDemoClasses();
    ReadComponentLayout(this, layout);
    BindFields();
    // The popup's controls by reference: the popup is built only when the circle first opens it.
    SetSup->AddCalibControls({&ChannelMemo, &RunButton, &CalibHint, nullptr});
}

void TDemoForm::BindFields()
{
    BIND_FIELD(this, MainMenu1);
    BIND_FIELD(this, File1);
    BIND_FIELD(this, Exit1);
    BIND_FIELD(this, Help1);
    BIND_FIELD(this, HowTo1);
    BIND_FIELD(this, TechnicalSupport1);
    BIND_FIELD(this, BoardImage1);
    BIND_FIELD(this, CalibHighlight);
    BIND_FIELD(this, CalibPanel);
    BIND_FIELD(this, ChannelMemo);
    BIND_FIELD(this, RunButton);
    BIND_FIELD(this, HintLabel);
    BIND_FIELD(this, DriverLabel);
    BIND_FIELD(this, SetSup);
    CalibHint = HintLabel;
}

// The result holds a different function type for each kind of event, and is empty for an unknown
// name. The handlers capture this form, so they must not be called after it is gone.
std::any TDemoForm::MethodAddress(const std::string& name)
{
    if (std::any notify = FindNotifyHandler(this, kNotifyHandlers, name); notify.has_value())
        return notify;
    if (name == "GetCardString")
        return TPCIEvent([this](TObject* sender, int32_t index) { return GetCardString(sender, index); });
    if (name == "GetCalibString")
        return TCalibEvent([this](TObject* sender, uint8_t channel, bool& allBad) {
            return GetCalibString(sender, channel, allBad);
        });
    return {};
}

void TDemoForm::FormActivate(TObject*)
{
    SetSup->SetupWindows();
    // Clears its own hook, so later activations do not set up the windows again.
    OnActivate = nullptr;
    // Tested before DriverBound, because the simulating loader resolves every entry point and so
    // looks like a complete library.
    if (Simulated())
        DriverLabel->SetCaption(std::string(DriverLibraryFileName)
                                + " is not installed: the card and its readings are simulated.");
    else if (DriverBound)
        DriverLabel->SetCaption(std::string("Using the driver library ") + DriverLibraryFileName + ".");
    else
        DriverLabel->SetCaption(std::string(DriverLibraryFileName) + " was found but lacks entry points: no card can be read.");
}

void TDemoForm::Exit1Click(TObject*)
{
    Close();
}

void TDemoForm::HowTo1Click(TObject*)
{
    SetSup->ShowHelpWindow();
}

void TDemoForm::TechnicalSupport1Click(TObject*)
{
    SetSup->ShowTechWindow();
}

void TDemoForm::RunButtonClick(TObject*)
{
    RunButton->SetCaption("Stop");
    // One button serves as both Start and Stop: each handler installs the other for the next
    // click.
    RunButton->OnClick = [this](TObject* sender) { StopButtonClick(sender); };
    SetSup->SetCalibrating(true);
}

void TDemoForm::StopButtonClick(TObject*)
{
    SetSup->SetCalibrating(false);
    RunButton->SetCaption("Start");
    RunButton->OnClick = [this](TObject* sender) { RunButtonClick(sender); };
}

void TDemoForm::BeginCalib(TObject*)
{
    ++FPasses;
}

std::string TDemoForm::GetCardString(TObject*, int32_t CardIndex)
{
    const std::string card = "VELUM-4 card " + std::to_string(CardIndex + 1);
    return Simulated() ? card + " (simulated)" : card;
}

// ItsAllBad is cleared for a channel that answers and otherwise left as the caller set it.
std::string TDemoForm::GetCalibString(TObject*, uint8_t Channel, bool& ItsAllBad)
{
    char text[64];
    if (Simulated()) {
        // A clock error that wanders a little from pass to pass, as a real crystal's reading does.
        const double error = 0.05 * Channel + 0.02 * std::sin(FPasses * 0.7 + Channel);
        // Channel 2 before the first pass gives 0.10 + 0.02 * sin(2), printed as +0.12.
        std::snprintf(text, sizeof text, "loopback OK, clock %+.2f %%", error);
        ItsAllBad = false;
        return text;
    }
    // The simulated case has returned by now, so its stub entry points are not called through
    // these pointers.
    if (!DriverBound || RelInPortB == nullptr)
        return "no driver";
    // The pattern differs by channel: 0x5A for channel 0, 0x5B for channel 1.
    RelOutPortB(0, ScratchRegister(Channel), static_cast<uint8_t>(0x5A ^ Channel));
    const uint8_t value = RelInPortB(0, ScratchRegister(Channel));
    if (value != static_cast<uint8_t>(0x5A ^ Channel)) {
        std::snprintf(text, sizeof text, "no answer (read 0x%02X)", value);
        return text;
    }
    ItsAllBad = false;
    return "loopback OK";
}
