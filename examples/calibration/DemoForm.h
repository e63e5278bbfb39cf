#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "controls/SetupCtrls.h"
#include "examples/calibration/SimulatedDriver.h"
#include "platform/controls/Button.h"
#include "platform/forms/Form.h"
#include "platform/controls/Label.h"
#include "platform/controls/Memo.h"
#include "platform/forms/Menus.h"

// The demo's main window: the card photograph with one red calibration circle whose popup holds
// the channel list and the Start/Stop button, and a supporter with a card-string handler. Without
// the maker's driver library it simulates one card and says so at the bottom of the window.
class TDemoForm : public TForm {
public:
    explicit TDemoForm(TComponent* owner);
    TDemoForm(TComponent* owner, std::string_view layout);
    ~TDemoForm() override;

    TMainMenu* MainMenu1 = nullptr;
    TMenuItem* File1 = nullptr;
    TMenuItem* Exit1 = nullptr;
    TMenuItem* Help1 = nullptr;
    TMenuItem* HowTo1 = nullptr;
    TMenuItem* TechnicalSupport1 = nullptr;
    TBoardImage* BoardImage1 = nullptr;
    TBoardHighlight* CalibHighlight = nullptr;
    TRadioPanel* CalibPanel = nullptr;
    TMemo* ChannelMemo = nullptr;
    TButton* RunButton = nullptr;
    TLabel* HintLabel = nullptr;
    TLabel* DriverLabel = nullptr;
    TSetupSupporter* SetSup = nullptr;
    // The control that a calibration pass hides (the hint under the channel list).
    TControl* CalibHint = nullptr;

    void FormActivate(TObject* Sender);
    void Exit1Click(TObject* Sender);
    void HowTo1Click(TObject* Sender);
    void TechnicalSupport1Click(TObject* Sender);
    void RunButtonClick(TObject* Sender);
    void StopButtonClick(TObject* Sender);
    void BeginCalib(TObject* Sender);
    std::string GetCardString(TObject* Sender, int32_t CardIndex);
    std::string GetCalibString(TObject* Sender, uint8_t Channel, bool& ItsAllBad);

    std::any MethodAddress(const std::string& name) override;

    bool Simulated() const { return FDriver.Loader().Simulating(); }
    int Passes() const { return FPasses; }

private:
    void Load(std::string_view layout);
    void BindFields();

    TSimulatedDriverScope FDriver;
    int FPasses = 0;
};

// The demo's stored layout, as compiled into it.
std::string DemoFormLayout();
