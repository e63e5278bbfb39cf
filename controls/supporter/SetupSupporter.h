#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Messages.h"
#include "platform/os/OsServices.h"

class TLabel;
class TMemo;
class TMenuItem;
class THelpForm;
class TTechForm;
class TPCIForm;
class TWinControl;
class TControl;
class TButton;
class TForm;

// Returns the text to list for one installed card.
using TPCIEvent = std::function<std::string(TObject* Sender, int32_t CardIndex)>;
// Returns the result text of one channel; clears ItsAllBad when the channel works.
using TCalibEvent = std::function<std::string(TObject* Sender, uint8_t Channel, bool& ItsAllBad)>;

// The controls of one calibration popup. Each member names the place where the application keeps
// the control's reference, read anew at every use, so a set can be registered before its controls
// exist.
struct TCalibControlSet {
    TMemo** ChannelList = nullptr; // line c receives the line of channel c
    TButton** RunButton = nullptr;
    TControl** HiddenControl = nullptr;
    void* Reserved = nullptr; // not read by the supporter
};

// Turns a few settings (maker, card name, support hours) into the header line, the help window with
// its guided-tour Start button, the technical-support window and, with a card-string handler, the
// installed-cards window; shows the help window shortly after start and paces calibration runs.
class TSetupSupporter : public TComponent {
public:
    explicit TSetupSupporter(TComponent* owner);
    ~TSetupSupporter() override;

    // The stored settings, set by the layout before SetupWindows reads them.
    const std::string& CompanyName() const { return FCompanyName; }
    void SetCompanyName(const std::string& value) { FCompanyName = value; }
    const std::string& CardNameA() const { return FCardNameA; }
    void SetCardNameA(const std::string& value) { FCardNameA = value; }
    const std::string& CardNameB() const { return FCardNameB; }
    void SetCardNameB(const std::string& value) { FCardNameB = value; }
    bool UseCardNameB() const { return FUseCardNameB; }
    void SetUseCardNameB(bool value) { FUseCardNameB = value; }
    const std::string& CallHow() const { return FCallHow; }
    void SetCallHow(const std::string& value) { FCallHow = value; }
    bool MultiPort() const { return FMultiPort; }
    void SetMultiPort(bool value) { FMultiPort = value; }
    uint8_t Channels() const { return FChannels; }
    void SetChannels(uint8_t value) { FChannels = value; }
    bool ChangeButtons() const { return FChangeButtons; }
    void SetChangeButtons(bool value) { FChangeButtons = value; }
    bool bSeries() const { return FbSeries; }
    void SetbSeries(bool value) { FbSeries = value; }

    TPCIEvent OnGetCardString;
    TCalibEvent OnGetCalibString;
    TNotifyEvent OnStopButtonClick;
    TNotifyEvent OnStartButtonClick;

    const TNotifyEvent& OnBeginCalib() const { return FOnBeginCalib; }
    void SetOnBeginCalib(TNotifyEvent handler);

    bool Calibrating() const { return FCalibrating; }
    void SetCalibrating(bool on);
    // Registers one calibration popup's controls, read anew at every pass.
    void AddCalibControls(const TCalibControlSet& set) { FCalibControls.push_back(set); }
    const std::vector<TCalibControlSet>& CalibControls() const { return FCalibControls; }

    void SetupWindows();

    // The help document as rich text, assembled from the settings.
    std::string HelpDocument(const std::string& cardName) const;
    std::string SupportText() const;
    // The header line's text for a card that was found or not.
    std::string HeaderText(const std::string& cardName, bool found) const;
    std::string CardName() const { return FUseCardNameB ? FCardNameB : FCardNameA; }
    std::string SeriesSuffix() const;
    // The File menu's entry that lists the installed cards.
    static std::string InstalledCardsCaption(const std::string& cardName);

    // The windows SetupWindows builds (null before, and the installed-cards window without a
    // card-string handler), and the header line over the photograph.
    THelpForm* HelpForm() const { return FHelpForm; }
    TTechForm* TechForm() const { return FTechForm; }
    TPCIForm* PCIForm() const { return FPCIForm; }
    TLabel* HeaderLabel() const { return FHeaderLabel; }
    // Help > How to use this program and Help > Technical Support: nothing before SetupWindows.
    void ShowHelpWindow();
    void ShowTechWindow();
    // Whether the help window waits for the next tick to be shown.
    bool HelpPending() const { return FHelpPending; }
    // The window that receives the supporter's timer ticks.
    HWND WindowHandle() const { return FWindowHandle; }

private:
    void UpdateTimer();
    void WndProc(TMessage& message);
    void TimerTick();
    void ShowChannelLine(uint8_t channel, const std::string& text);
    void ResetButtons();
    void DisplayPCIClick(TObject* sender);
    void BuildHeader(TForm* mainForm);
    bool InstalledCardsStep(TForm* mainForm, const std::string& cardName);
    void CalibrationPass();
    void TickFailed();

    std::string FCompanyName;
    std::string FCardNameA;
    std::string FCardNameB;
    bool FUseCardNameB = false;
    std::string FCallHow;
    bool FMultiPort = false;
    uint8_t FChannels = 8;
    bool FChangeButtons = true;
    bool FbSeries = true;
    TNotifyEvent FOnBeginCalib;
    std::vector<TCalibControlSet> FCalibControls;
    bool FInTick = false;
    bool FHelpPending = false;
    bool FCalibrating = false;
    HWND FWindowHandle = 0;
    TLabel* FHeaderLabel = nullptr;
    TPCIForm* FPCIForm = nullptr;
    THelpForm* FHelpForm = nullptr;
    TTechForm* FTechForm = nullptr;
};
