#pragma once

#include <string>

#include "platform/forms/Form.h"

class TButton;
class TMemo;

// The technical-support window: how to reach the maker, over a Close button. Built hidden, placed
// where the system puts new windows.
class TTechForm : public TForm {
public:
    // supportText: the text to show, lines separated by CR LF.
    TTechForm(TComponent* owner, const std::string& supportText);

    const TMemo* TechMemo() const { return FTechMemo; }
    const TButton* CloseButton() const { return FCloseButton; }

private:
    TMemo* FTechMemo = nullptr;
    TButton* FCloseButton = nullptr;
};
