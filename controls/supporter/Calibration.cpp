// Calibration runs: a pass per timer tick while a run is active.
#include "controls/supporter/SetupSupporter.h"
#include "platform/controls/Button.h"
#include "platform/controls/Memo.h"
#include "platform/core/Translation.h"

void TSetupSupporter::SetCalibrating(bool on)
{
    // Asking for the state already set does nothing, so callers may switch off more than once
    // without disturbing the timer.
    if (on == FCalibrating)
        return;
    FCalibrating = on;
    UpdateTimer();
}

void TSetupSupporter::CalibrationPass()
{
    Raise(FOnBeginCalib, this);
    // Tested on every pass, since the begin event above may be what assigns the handler. The run
    // stops before the box opens, so no further pass starts behind it.
    if (!OnGetCalibString) {
        SetCalibrating(false);
        MessageBox("Error: calibration begun, but OnGetCalibString isn't assigned.", "OnGetCalibString Not Assigned",
                   MB_OK | MB_ICONWARNING | MB_TOPMOST | MB_SETFOREGROUND);
        ResetButtons();
        return;
    }
    for (const TCalibControlSet& set : FCalibControls)
        if (set.HiddenControl != nullptr && *set.HiddenControl != nullptr)
            (*set.HiddenControl)->Hide();
    // One flag goes to the handler for every channel, and the failure box appears only if it is
    // still true after the last. With no channels it stays true, so the pass counts as a failure.
    bool itsAllBad = true;
    for (unsigned c = 0; c < FChannels; ++c) {
        const auto channel = static_cast<uint8_t>(c);
        const std::string text = Raise(OnGetCalibString, this, channel, itsAllBad);
        ShowChannelLine(channel, text);
    }
    if (!itsAllBad)
        return;
    // Off before the box, so that its loop gets no ticks from us.
    SetCalibrating(false);
    const int answer = MessageBox(
        Tr("TSetupSupporter", "Total A/D failure. The card may not be installed, or it may be installed at a different base address."),
        Tr("TSetupSupporter", "Total A/D failure"), MB_RETRYCANCEL | MB_ICONWARNING | MB_DEFBUTTON2 | MB_TOPMOST | MB_SETFOREGROUND);
    // Retry only restarts the timer; the next pass comes with a later tick and not from inside
    // this one.
    if (answer == IDRETRY)
        SetCalibrating(true);
    else
        ResetButtons();
}

void TSetupSupporter::ShowChannelLine(uint8_t channel, const std::string& text)
{
    const std::string line = Substitute(Tr("TSetupSupporter", "Channel %1"), {std::to_string(channel)}) + "\t" + text;
    // The channel's number is also the index of its line in each list, and the tab separates the
    // name from the reading.
    for (const TCalibControlSet& set : FCalibControls)
        if (set.ChannelList != nullptr && *set.ChannelList != nullptr)
            (*set.ChannelList)->Lines().Put(channel, line);
}

void TSetupSupporter::ResetButtons()
{
    // Without FChangeButtons the buttons keep their captions and handlers, but the run is stopped
    // all the same.
    if (FChangeButtons) {
        for (const TCalibControlSet& set : FCalibControls) {
            if (set.RunButton == nullptr || *set.RunButton == nullptr)
                continue;
            TButton* button = *set.RunButton;
            button->OnClick = OnStartButtonClick;
            button->SetCaption(Tr("TSetupSupporter", "Start"));
        }
    }
    SetCalibrating(false);
}
