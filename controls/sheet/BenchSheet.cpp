#include "controls/sheet/BenchSheet.h"
#include "platform/core/Translation.h"

#include <algorithm>
#include <cctype>

#include "controls/board/BoardHighlight.h"
#include "controls/board/BoardImage.h"
#include "controls/jumpers/JumperBase.h"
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

// A place of the form letters and number ("A1"): the unit it belongs to and which of the panel's
// jumpers (1 the leftmost) lies under it.
bool SplitPlace(const std::string& place, std::string& unit, int& number)
{
    size_t letters = 0;
    while (letters < place.size() && std::isalpha(static_cast<unsigned char>(place[letters])))
        ++letters;
    if (letters == 0 || letters == place.size() || place.size() - letters > 3)
        return false;
    number = 0;
    for (size_t i = letters; i < place.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(place[i])))
            return false;
        number = number * 10 + (place[i] - '0');
    }
    unit = place.substr(0, letters);
    return true;
}

// The panel's jumpers from left to right, as the card's places number them.
std::vector<const TJumperBase*> JumpersOf(const TControl* panel)
{
    std::vector<const TJumperBase*> jumpers;
    if (auto* parent = dynamic_cast<const TWinControl*>(panel))
        for (TControl* c : parent->ControlList())
            if (auto* jumper = dynamic_cast<const TJumperBase*>(c); jumper != nullptr && jumper->Visible())
                jumpers.push_back(jumper);
    std::stable_sort(jumpers.begin(), jumpers.end(),
                     [](const TJumperBase* a, const TJumperBase* b) { return a->Left() < b->Left(); });
    return jumpers;
}

// The label with the unit put in for its placeholder: "LDxO" of port A is "LDAO". The placeholder is
// a lower-case x between capitals or at the end.
std::string NameForUnit(std::string label, const std::string& unit)
{
    if (unit.empty())
        return label;
    for (size_t i = 0; i < label.size(); ++i) {
        const auto capitalOrEdge = [&label](size_t at) {
            return at >= label.size() || std::isupper(static_cast<unsigned char>(label[at]));
        };
        if (label[i] == 'x' && (i == 0 || capitalOrEdge(i - 1)) && capitalOrEdge(i + 1)) {
            label.replace(i, 1, unit);
            i += unit.size() - 1;
        }
    }
    return label;
}

// The option that closes this jumper and leaves every other one of its list open, if there is one.
std::string OptionSettingAlone(const TSheetSetting& setting, const std::string& jumper)
{
    for (const auto& options : setting.OptionLists)
        for (const TSheetOption& option : options) {
            bool alone = !option.Jumpers.empty();
            bool found = false;
            for (const TSheetJumper& j : option.Jumpers) {
                if (j.Name == jumper)
                    found = j.State != 0;
                else if (j.State != 0)
                    alone = false;
            }
            if (alone && found)
                return option.Text;
        }
    return {};
}

// What the sheet says beside a circle: the jumper under it by the panel's name for it, and what tells
// it from its neighbours.
void NameThePart(TSheetCircle& circle, const TBoardHighlight& highlight, const TSheetSetting* setting)
{
    const std::vector<const TJumperBase*> jumpers = JumpersOf(highlight.RadioPanel());
    const TJumperBase* jumper = nullptr;
    std::string unit;
    int number = 0;
    if (SplitPlace(circle.PlaceName, unit, number)) {
        if (number >= 1 && number <= static_cast<int>(jumpers.size()))
            jumper = jumpers[number - 1];
    } else if (circle.PlaceName.empty() && jumpers.size() == 1) {
        jumper = jumpers.front();
    }
    if (jumper == nullptr)
        return;
    circle.Part = NameForUnit(JumperLabel(*jumper), unit);
    if (jumper->HasPinOne())
        circle.Note = circle.Place.Width() >= circle.Place.Height() ? Tr("TBenchSheet", "pin 1 on the left") : Tr("TBenchSheet", "pin 1 at the top");
    else if (setting != nullptr)
        circle.Note = OptionSettingAlone(*setting, jumper->Name());
}

// "Port A" to "Port D" where every circle of the setting has a place of letters and number.
std::vector<std::string> UnitsOf(const std::vector<const TSheetCircle*>& circles, const std::string& title)
{
    std::vector<std::string> units;
    for (const TSheetCircle* circle : circles) {
        std::string unit;
        int number = 0;
        if (!SplitPlace(circle->PlaceName, unit, number))
            return {};
        if (std::find(units.begin(), units.end(), unit) == units.end())
            units.push_back(unit);
    }
    if (units.size() < 2)
        return {};
    std::sort(units.begin(), units.end());
    const std::string word = title.substr(0, title.find(' '));
    for (std::string& unit : units)
        unit = word + " " + unit;
    return units;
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

    std::vector<const TBoardHighlight*> shown;
    for (TControl* c : board->ControlList()) {
        auto* highlight = dynamic_cast<TBoardHighlight*>(c);
        if (highlight == nullptr || !highlight->Visible())
            continue;
        TSheetCircle circle;
        circle.Place = highlight->BoundsRect();
        circle.Kind = highlight->HighlightType();
        circle.Title = highlight->PopupCaption();
        circle.PlaceName = highlight->PlaceName();
        sheet.Circles.push_back(std::move(circle));
        shown.push_back(highlight);
    }
    for (size_t i = 0; i < settings.size(); ++i) {
        std::vector<const TSheetCircle*> linked;
        for (size_t c = 0; c < shown.size(); ++c)
            if (shown[c] == settings[i] || shown[c]->IsLinkedWith(settings[i])) {
                NameThePart(sheet.Circles[c], *shown[c], &sheet.Settings[i]);
                linked.push_back(&sheet.Circles[c]);
            }
        sheet.Settings[i].Units = UnitsOf(linked, sheet.Settings[i].Title);
    }
    return sheet;
}
