/*
 * Widens controls whose text is too long and makes room for the growth. FitTexts walks the
 * children from left to right, fits nested containers first, asks TextFitWidth for the width each
 * text needs, and lets MoveRightOf push the neighbours along. The container itself is widened
 * last, once the final places are known.
 */
#include "platform/controls/TextFit.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Label.h"
#include "platform/core/Hotkey.h"
#include "platform/graphics/TextRendering.h"

int TextFitWidth(const TControl* control)
{
    if (const auto* label = dynamic_cast<const TLabel*>(control)) {
        // A wrapping label grows in height, not width.
        if (label->WordWrap() || label->Caption().empty())
            return 0;
        return MeasureTextWidth(label->Font(), StripHotkey(label->Caption()));
    }
    if (const auto* button = dynamic_cast<const TButton*>(control))
        return MeasureTextWidth(button->Font(), StripHotkey(button->Caption())) + kButtonTextMargin;
    if (const auto* box = dynamic_cast<const TComboBox*>(control)) {
        // A list without items still needs the margin, 32.
        int widest = 0;
        for (const std::string& item : box->Items().Lines())
            widest = std::max(widest, MeasureTextWidth(box->Font(), item));
        return widest + kComboBoxTextMargin;
    }
    return 0;
}

namespace {

// Tests against the right edge before the growth, whatever the vertical position. If a control
// grows from 10..50 to 10..70, one at 60 moves to 80. Aligned controls stay, since Realign places
// them.
void MoveRightOf(TWinControl* container, const TControl* grown, int oldRight, int growth)
{
    for (TControl* c : container->ControlList())
        if (c != grown && c->Align() == alNone && c->Left() >= oldRight)
            c->SetLeft(c->Left() + growth);
}

} // namespace

void FitTexts(TWinControl* container)
{
    // Left to right, so that a control moved by its neighbour's growth grows from its new place.
    std::vector<TControl*> controls = container->ControlList();
    std::stable_sort(controls.begin(), controls.end(),
                     [](const TControl* a, const TControl* b) { return a->Left() < b->Left(); });
    // Kept from before any move, and in the sorted order, so the same index finds a control's old
    // edge below.
    std::vector<int> oldRights;
    for (const TControl* c : controls)
        oldRights.push_back(c->Left() + c->Width());
    int neededClient = container->ClientWidth();
    for (TControl* c : controls) {
        // Taken before the nested call, which may widen this control itself; that growth has to
        // push the neighbours too.
        const int oldWidth = c->Width(), oldRight = c->Left() + c->Width();
        if (auto* inner = dynamic_cast<TWinControl*>(c); inner != nullptr && inner->ControlCount() > 0)
            FitTexts(inner);
        const int needed = TextFitWidth(c);
        // The container sets the width of these, so their need is passed on to it instead.
        if (c->Align() == alTop || c->Align() == alBottom || c->Align() == alClient) {
            neededClient = std::max(neededClient, needed);
            continue;
        }
        if (needed > c->Width())
            c->SetWidth(needed);
        if (c->Width() > oldWidth)
            MoveRightOf(container, c, oldRight, c->Width() - oldWidth);
    }
    // The container grows by as much as its controls went right, so its margin stays.
    int growth = 0;
    for (size_t i = 0; i < controls.size(); ++i)
        if (controls[i]->Align() == alNone)
            growth = std::max(growth, controls[i]->Left() + controls[i]->Width() - oldRights[i]);
    neededClient = std::max(neededClient, container->ClientWidth() + growth);
    if (neededClient > container->ClientWidth())
        container->SetClientWidth(neededClient);
}
