#pragma once

#include <string>

#include "platform/forms/Form.h"

class TButton;
class TLabel;
class TRichEdit;

// The help window: a title, the instructions as rich text and the Start button of the guided tour.
// Built hidden, centred over the main window when shown, larger on larger screens.
class THelpForm : public TForm {
public:
    // helpDocument: the instructions, as rich text.
    THelpForm(TComponent* owner, const std::string& helpDocument);

    const TLabel* HelpLabel() const { return FHelpLabel; }
    const TRichEdit* HelpRich() const { return FHelpRich; }
    const TButton* StartButton() const { return FStartButton; }

private:
    void BuildControls(const std::string& helpDocument);
    void FitToScreen();
    // Hides the window and starts the guided tour on the main window's first board image.
    void StartButtonClick();

    TLabel* FHelpLabel = nullptr;
    TRichEdit* FHelpRich = nullptr;
    TButton* FStartButton = nullptr;
};
