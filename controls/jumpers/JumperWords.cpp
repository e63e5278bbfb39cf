// The jumper drawings in words, for screen readers: name, state and the events that speak them.
#include "controls/jumpers/JumperBase.h"
#include "controls/jumpers/ThreeJumper.h"

std::string TJumperBase::AccessibleName() const
{
    const std::string label = TGraphicControl::AccessibleName();
    return (label.empty() ? std::string("Jumper") : label + " jumper") + ", " + StateText();
}

TAccessibleState TJumperBase::AccessibleState() const
{
    TAccessibleState state = TGraphicControl::AccessibleState();
    state.Checkable = true;
    state.Checked = Shunted();
    return state;
}

void TJumperBase::StateChanged()
{
    NotifyAccessible(TAccessibleChange::State);
    NotifyAccessible(TAccessibleChange::Name);
}

std::string TThreeJumper::StateText() const
{
    if (FJumperState == jsOpen)
        return "no shunt";
    // The frame's left end faces up for otRight, down for otLeft and right for otDown.
    const bool left = FJumperState == jsLeft;
    const char* side = "";
    switch (FOrientation) {
    case otUp:
        side = left ? "left" : "right";
        break;
    case otDown:
        side = left ? "right" : "left";
        break;
    case otRight:
        side = left ? "upper" : "lower";
        break;
    case otLeft:
        side = left ? "lower" : "upper";
        break;
    }
    return std::string("shunt on ") + side + " pair";
}
