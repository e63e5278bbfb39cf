/*
 * Makes a panel's two-pin jumpers act as one choice and holds back its final anchors until Place.
 * A click reaches JumperClicked after the jumper has toggled itself; SelectJumper then closes that
 * jumper and opens the others.
 */
#include "controls/jumpers/RadioPanel.h"

#include "platform/forms/Form.h"

#include "controls/jumpers/TwoJumper.h"

TRadioPanel::TRadioPanel(TComponent* owner) : TCustomPanel(owner)
{
    SetAnchors(akLeft | akTop);
    FFinalAnchors = akLeft | akTop;
    FPlaced = false;
    FSetCaptionFromName = false;
    FRadioEnabled = false;
    SetBevelOuter(bvNone);
    SetHeight(100);
    SetWidth(194);
    SetVisible(false);
}

TRadioPanel::~TRadioPanel() = default;

void TRadioPanel::SetLines(const TStrings& lines)
{
    FLines.Assign(lines);
}

void TRadioPanel::SetFinalAnchors(TAnchors anchors)
{
    FFinalAnchors = anchors;
    if (FPlaced)
        SetAnchors(anchors);
}

void TRadioPanel::SelectJumper(TTwoJumper* jumper)
{
    bool changed = false;
    // Walks a copy of the list, so a change to the panel's controls during the loop cannot upset
    // the iteration.
    for (TControl* c : std::vector<TControl*>(ControlList())) {
        if (!IsExactly<TTwoJumper>(c))
            continue;
        auto* two = static_cast<TTwoJumper*>(c);
        const bool target = two == jumper;
        // Read before SetClosed overwrites it. Clicking the jumper already closed counts as a
        // change too: its own toggle has just opened it, so it is closed again and OnRadioChange
        // is raised.
        if (two->Closed() != target)
            changed = true;
        two->SetClosed(target);
    }
    if (changed)
        Raise(OnRadioChange, jumper);
}

void TRadioPanel::Place()
{
    FPlaced = true;
    SetAnchors(FFinalAnchors);
}

void TRadioPanel::JumperClicked(TJumperBase& jumper)
{
    if (!IsExactly<TRadioPanel>(this) || !FRadioEnabled)
        return;
    if (auto* two = dynamic_cast<TTwoJumper*>(&jumper))
        SelectJumper(two);
}

TColor TRadioPanel::JumperBackground() const
{
    return IsExactly<TRadioPanel>(this) ? Color() : clBtnFace;
}

std::string TRadioPanel::AccessibleName() const
{
    const TForm* form = ParentForm();
    return FPlaced && form != nullptr ? form->Caption() : TCustomPanel::AccessibleName();
}
