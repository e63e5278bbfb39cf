#include "controls/sheet/BenchSheet.h"

#include "controls/board/BoardHighlight.h"
#include "controls/board/BoardImage.h"
#include "controls/jumpers/RadioPanel.h"
#include "controls/sheet/OptionStates.h"
#include "controls/sheet/PaperColours.h"
#include "controls/sheet/SheetSettings.h"
#include "controls/supporter/SetupSupporter.h"
#include "platform/controls/ComboBox.h"
#include "platform/forms/Form.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/JPEGImage.h"
#include "platform/graphics/Picture.h"

namespace {

template <class T>
T* FirstComponent(TComponent& owner)
{
    for (int i = 0; i < owner.ComponentCount(); ++i)
        if (auto* found = dynamic_cast<T*>(owner.Components(i)))
            return found;
    return nullptr;
}

// The photograph as the board image shows it, at twice the resolution where the program gives one
// (paper is finer than a screen): a JPEG at its own resolution, anything else drawn at the board
// image's size.
TBitmap PhotoOf(const TBoardImage& board)
{
    TBitmap photo;
    TPicture* picture = board.Picture();
    if (picture != nullptr)
        picture->PrepareFor(2.0);
    const TGraphic* graphic = picture != nullptr ? picture->GraphicFor(2.0) : nullptr;
    if (auto* jpeg = dynamic_cast<const TJPEGImage*>(graphic))
        return jpeg->Bitmap();
    if (graphic != nullptr && board.Width() > 0 && board.Height() > 0) {
        photo.SetSize(board.Width(), board.Height());
        graphic->Draw(photo.Canvas(), Rect(0, 0, board.Width(), board.Height()));
    }
    return photo;
}

std::string Explanation(const TStrings& lines)
{
    std::string text;
    for (int i = 0; i < lines.Count(); ++i)
        text += (i > 0 ? "\n" : "") + lines[i];
    return text;
}

// The option chosen in the guide's own list of the same name, or -1.
int ChosenOnScreen(const TForm* onScreen, const TComboBox& list)
{
    if (onScreen == nullptr || list.Name().empty())
        return -1;
    auto* shown = dynamic_cast<const TComboBox*>(onScreen->FindComponent(list.Name()));
    return shown != nullptr ? shown->ItemIndex() : -1;
}

} // namespace

TBenchSheet ReadBenchSheet(TForm& copy, const TForm* onScreen, double scale)
{
    const TPaperColours paper;
    TBenchSheet sheet;
    if (auto* supporter = FirstComponent<TSetupSupporter>(copy)) {
        sheet.CardName = supporter->CardName();
        sheet.Header = supporter->HeaderText(sheet.CardName, true);
    }
    if (sheet.CardName.empty())
        sheet.CardName = copy.Caption();
    if (sheet.Header.empty())
        sheet.Header = copy.Caption();

    TBoardImage* board = FirstComponent<TBoardImage>(copy);
    if (board == nullptr)
        return sheet;
    sheet.Photo = PhotoOf(*board);
    sheet.PhotoWidth = board->Width();
    sheet.PhotoHeight = board->Height();
    const std::vector<TBoardHighlight*> settings = SettingsInMenuOrder(*board);
    for (TControl* c : board->ControlList()) {
        auto* circle = dynamic_cast<TBoardHighlight*>(c);
        if (circle == nullptr || !circle->Visible())
            continue;
        sheet.Circles.push_back({circle->BoundsRect(), circle->HighlightType(), circle->PopupCaption(),
                                 circle->PlaceName()});
    }

    for (TBoardHighlight* circle : settings) {
        TSheetSetting setting;
        setting.Title = circle->PopupCaption();
        if (TRadioPanel* panel = circle->RadioPanel()) {
            setting.Explanation = Explanation(panel->Lines());
            for (TControl* c : std::vector<TControl*>(panel->ControlList())) {
                auto* list = dynamic_cast<TComboBox*>(c);
                if (list == nullptr)
                    continue;
                std::vector<TSheetOption> options = OptionStates(*panel, *list, scale);
                const int chosen = ChosenOnScreen(onScreen, *list);
                if (chosen >= 0 && chosen < static_cast<int>(options.size()))
                    options[chosen].Chosen = true;
                setting.OptionLists.push_back(std::move(options));
            }
        }
        sheet.Settings.push_back(std::move(setting));
    }
    return sheet;
}
