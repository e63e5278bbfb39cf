// The installed-cards step of the set-up and the File command that shows its window again.
#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "controls/supporter/SetupSupporter.h"
#include "controls/supporter/PCIForm.h"
#include "driver/KorDrv.h"
#include "platform/core/NewNamed.h"
#include "platform/core/Translation.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/Menus.h"

namespace {

// More cards than any machine holds.
constexpr int32_t kMaxListedCards = 64;
// Far more than a card's description needs, and short enough for the text box to lay out at once.
constexpr size_t kMaxListedCharacters = 512;

// The text cut after kMaxListedCharacters characters (code points, never inside one), marked by an
// ellipsis.
std::string ListedText(std::string text)
{
    size_t characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            continue;
        if (characters++ == kMaxListedCharacters) {
            text.resize(i);
            return text + "\u2026";
        }
    }
    return text;
}

// A driver or handler failure is reported, and the step goes on with what it has.
void ReportListingError()
{
    const std::string what = Tr("TSetupSupporter", "Listing the installed cards failed: %1");
    try {
        throw;
    } catch (const std::exception& e) {
        Application->ShowException(Substitute(what, {e.what()}));
    } catch (...) {
        Application->ShowException(Substitute(what, {Tr("TSetupSupporter", "unknown error")}));
    }
}

// The first top-level item captioned exactly "&File", or null.
TMenuItem* FindFileMenu(TForm* mainForm)
{
    TMainMenu* menu = mainForm->Menu();
    return menu == nullptr ? nullptr : menu->Items()->FindByCaption("&File");
}

} // namespace

bool TSetupSupporter::InstalledCardsStep(TForm* mainForm, const std::string& cardName)
{
    if (TMenuItem* file = FindFileMenu(mainForm)) {
        auto* item = NewNamed<TMenuItem>(file, "DisplayPCI");
        item->SetCaption(TSetupSupporter::InstalledCardsCaption(cardName));
        item->OnClick = [this](TObject* sender) { DisplayPCIClick(sender); };
        file->Insert(0, item);
    }

    FPCIForm = NewNamed<TPCIForm>(mainForm, "PCIForm", cardName);

    // A damaged driver may report any count: more than a machine can hold is listed in part, and
    // the whole list reaches the memo in one change.
    int32_t count = 0;
    int32_t listed = 0;
    std::vector<std::string> lines;
    try {
        BindDriverLibrary();
        count = DriverCardCount();
        listed = std::clamp<int32_t>(count, 0, kMaxListedCards);
        for (int32_t card = 0; card < listed; ++card) {
            std::string text = Raise(OnGetCardString, this, card);
            if (!text.empty())
                lines.push_back(ListedText(std::move(text)));
        }
    } catch (...) {
        ReportListingError();
        count = listed;
    }
    const bool found = !lines.empty();
    if (count > listed) {
        const int32_t more = count - listed;
        lines.push_back(Substitute(more == 1 ? Tr("TSetupSupporter", "(%1 more card reported by the driver, not listed)")
                                             : Tr("TSetupSupporter", "(%1 more cards reported by the driver, not listed)"),
                                   {std::to_string(more)}));
    }
    if (!found)
        FPCIForm->ListNoCard();
    else
        FPCIForm->ListCards(std::move(lines));
    return found;
}

void TSetupSupporter::DisplayPCIClick(TObject*)
{
    if (FPCIForm != nullptr)
        FPCIForm->ShowForm();
}
