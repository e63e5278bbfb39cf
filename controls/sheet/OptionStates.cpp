#include "controls/sheet/OptionStates.h"

#include "controls/jumpers/RadioPanel.h"
#include "controls/jumpers/ThreeJumper.h"
#include "controls/jumpers/TwoJumper.h"
#include "platform/controls/ComboBox.h"
#include "platform/core/Hotkey.h"

namespace {

// A jumper's state as one number: open or closed, or where the shunt sits.
int StateOf(const TJumperBase& jumper)
{
    if (auto* two = dynamic_cast<const TTwoJumper*>(&jumper))
        return two->Closed() ? 1 : 0;
    if (auto* three = dynamic_cast<const TThreeJumper*>(&jumper))
        return three->JumperState();
    return 0;
}

void SetStateOf(TJumperBase& jumper, int state)
{
    if (auto* two = dynamic_cast<TTwoJumper*>(&jumper))
        two->SetClosed(state != 0);
    else if (auto* three = dynamic_cast<TThreeJumper*>(&jumper))
        three->SetJumperState(static_cast<TJumperState>(state));
}

// The frame's left end after the turn.
TPinOne PinOneOf(TOrientationType orientation)
{
    switch (orientation) {
    case otDown:
        return TPinOne::Right;
    case otLeft:
        return TPinOne::Bottom;
    case otRight:
        return TPinOne::Top;
    default:
        return TPinOne::Left;
    }
}

} // namespace

std::string JumperLabel(const TJumperBase& jumper)
{
    const TControl* label = jumper.LabelledBy();
    return label != nullptr ? StripHotkey(label->Caption()) : std::string();
}

std::vector<TSheetOption> OptionStates(TRadioPanel& panel, TComboBox& list, double scale)
{
    std::vector<TJumperBase*> jumpers;
    for (TControl* c : panel.ControlList())
        if (auto* jumper = dynamic_cast<TJumperBase*>(c); jumper != nullptr && jumper->Visible())
            jumpers.push_back(jumper);
    std::vector<int> before;
    for (TJumperBase* jumper : jumpers)
        before.push_back(StateOf(*jumper));

    // The states each option sets, its handler run from the same start every time.
    const int count = list.Items().Count();
    std::vector<std::vector<int>> states;
    for (int i = 0; i < count; ++i) {
        for (size_t j = 0; j < jumpers.size(); ++j)
            SetStateOf(*jumpers[j], before[j]);
        list.UserSelected(i);
        std::vector<int> set;
        for (TJumperBase* jumper : jumpers)
            set.push_back(StateOf(*jumper));
        states.push_back(std::move(set));
    }
    // The jumpers this list moves; all of the panel's when it moves none.
    std::vector<size_t> shown;
    for (size_t j = 0; j < jumpers.size(); ++j)
        for (int i = 1; i < count; ++i)
            if (states[i][j] != states[0][j]) {
                shown.push_back(j);
                break;
            }
    if (shown.empty())
        for (size_t j = 0; j < jumpers.size(); ++j)
            shown.push_back(j);

    std::vector<TSheetOption> options;
    for (int i = 0; i < count; ++i) {
        TSheetOption option;
        option.Text = list.Items()[i];
        for (size_t j : shown) {
            TJumperBase& jumper = *jumpers[j];
            SetStateOf(jumper, states[i][j]);
            TSheetJumper drawing;
            drawing.Label = JumperLabel(jumper);
            drawing.Width = jumper.Width();
            drawing.Height = jumper.Height();
            jumper.DrawPicture(drawing.Picture, scale);
            drawing.Name = jumper.Name();
            drawing.State = states[i][j];
            drawing.ShuntColor = jumper.JumperColor();
            if (dynamic_cast<const TThreeJumper*>(&jumper) != nullptr)
                drawing.PinOne = PinOneOf(jumper.Orientation());
            option.Jumpers.push_back(std::move(drawing));
        }
        options.push_back(std::move(option));
    }
    for (size_t j = 0; j < jumpers.size(); ++j)
        SetStateOf(*jumpers[j], before[j]);
    return options;
}
