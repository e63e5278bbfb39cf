#pragma once

#include <string>
#include <vector>

#include "platform/forms/Form.h"

class TButton;
class TMemo;

// The installed-cards window: one line per card the driver lists, over a Close button. Shown at
// once, as it is made, and filled once the cards are listed.
class TPCIForm : public TForm {
public:
    // cardName: the card the window lists, in its caption.
    TPCIForm(TComponent* owner, const std::string& cardName);

    // The cards' lines, in one change of the list.
    void ListCards(std::vector<std::string> lines);
    // The list says that no card was found.
    void ListNoCard();

    const TMemo* PCIMemo() const { return FPCIMemo; }
    const TButton* CloseButton() const { return FCloseButton; }

private:
    TMemo* FPCIMemo = nullptr;
    TButton* FCloseButton = nullptr;
};
