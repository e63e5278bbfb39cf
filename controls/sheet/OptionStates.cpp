/*
 * Finds out what each option of a list does by choosing it and reading back the visible jumpers of
 * the panel. A first pass records one row of states per option. The rows are then compared to pick
 * the jumpers worth showing, and a second pass puts each recorded state back to draw it. The
 * jumpers' states are put back at the end, so the next list of the same panel starts from the same
 * ones.
 */
#include "controls/sheet/OptionStates.h"

#include "controls/jumpers/RadioPanel.h"
#include "platform/controls/ComboBox.h"
#include "platform/core/Hotkey.h"

namespace {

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
    // Position j means the same jumper here, in `before` and in each row of `states`.
    std::vector<TJumperBase*> jumpers;
    for (TControl* c : panel.ControlList())
        if (auto* jumper = dynamic_cast<TJumperBase*>(c); jumper != nullptr && jumper->Visible())
            jumpers.push_back(jumper);
    std::vector<int> before;
    for (TJumperBase* jumper : jumpers)
        before.push_back(jumper->StateNumber());

    // The states each option sets, its handler run from the same start every time.
    const int count = list.Items().Count();
    std::vector<std::vector<int>> states;
    for (int i = 0; i < count; ++i) {
        // A handler may set only some jumpers, so without this the previous option's states would
        // show through.
        for (size_t j = 0; j < jumpers.size(); ++j)
            jumpers[j]->SetStateNumber(before[j]);
        list.UserSelected(i);
        std::vector<int> set;
        for (TJumperBase* jumper : jumpers)
            set.push_back(jumper->StateNumber());
        states.push_back(std::move(set));
    }
    // The jumpers this list moves; all of the panel's when it moves none.
    std::vector<size_t> shown;
    // Rows {0,1}, {0,2} and {0,1} differ from the first only at j = 1, so only that jumper is
    // shown. With fewer than two options nothing is compared, and `states[0]` is not read.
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
            // The picture depends on the current state, so this comes before DrawPicture.
            jumper.SetStateNumber(states[i][j]);
            TSheetJumper drawing;
            drawing.Label = JumperLabel(jumper);
            drawing.Width = jumper.Width();
            drawing.Height = jumper.Height();
            jumper.DrawPicture(drawing.Picture, scale);
            drawing.Name = jumper.Name();
            drawing.State = states[i][j];
            drawing.ShuntColor = jumper.JumperColor();
            if (jumper.HasPinOne())
                drawing.PinOne = PinOneOf(jumper.Orientation());
            option.Jumpers.push_back(std::move(drawing));
        }
        options.push_back(std::move(option));
    }
    for (size_t j = 0; j < jumpers.size(); ++j)
        jumpers[j]->SetStateNumber(before[j]);
    return options;
}
