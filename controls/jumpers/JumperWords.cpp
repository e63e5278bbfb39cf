// The jumper drawings in words, for screen readers: name, state and the events that speak them.
#include "controls/jumpers/JumperBase.h"
#include "controls/jumpers/ThreeJumper.h"
#include "controls/jumpers/TwoJumper.h"
#include "platform/core/Translation.h"

std::string TJumperBase::AccessibleName() const
{
    const std::string label = TGraphicControl::AccessibleName();
    return Substitute(Tr("TJumperBase", "%1, %2"),
                      {label.empty() ? Tr("TJumperBase", "Jumper") : Substitute(Tr("TJumperBase", "%1 jumper"), {label}),
                       StateText()});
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
        return Tr("TJumperBase", "no shunt");
    // The frame's left end faces up for otRight, down for otLeft and right for otDown.
    const bool left = FJumperState == jsLeft;
    // Whole phrases, so that a language may inflect the side.
    const std::string leftPair = Tr("TJumperBase", "shunt on left pair");
    const std::string rightPair = Tr("TJumperBase", "shunt on right pair");
    const std::string upperPair = Tr("TJumperBase", "shunt on upper pair");
    const std::string lowerPair = Tr("TJumperBase", "shunt on lower pair");
    switch (FOrientation) {
    case otUp:
        return left ? leftPair : rightPair;
    case otDown:
        return left ? rightPair : leftPair;
    case otRight:
        return left ? upperPair : lowerPair;
    case otLeft:
        return left ? lowerPair : upperPair;
    }
    return upperPair;
}

std::string TTwoJumper::StateText() const
{
    return FClosed ? Tr("TJumperBase", "closed") : Tr("TJumperBase", "open");
}
