#pragma once

#include "platform/forms/Form.h"

class TRichEdit;
class TLabel;
class TButton;
class TMemo;

// The help window: instructions as rich text and the Start button of the guided tour.
class THelpForm : public TForm {
public:
    using TForm::TForm;
    TRichEdit* HelpRich = nullptr;
    TLabel* HelpLabel = nullptr;
    TButton* CloseButton = nullptr;
    TButton* StartButton = nullptr;
    void StartButtonClick(TObject* sender);
};

// The technical-support window.
class TTechForm : public TForm {
public:
    using TForm::TForm;
    TMemo* TechMemo = nullptr;
    TButton* CloseButton = nullptr;
};

// The installed-cards window.
class TPCIForm : public TForm {
public:
    using TForm::TForm;
    TMemo* PCIMemo = nullptr;
    TButton* CloseButton = nullptr;
};
