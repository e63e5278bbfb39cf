// The circle for keyboard and screen-reader users: focus, Enter and Space, name, role and state.
#include "controls/board/BoardHighlight.h"
#include "controls/board/PopupForm.h"
#include "platform/core/Translation.h"

void TBoardHighlight::ActivateByKey()
{
    // As the guided tour does: enter, click and leave, so the popup opens pinned and focused.
    Perform(CM_MOUSEENTER, 0, 0);
    Click();
    Perform(CM_MOUSELEAVE, 0, 0);
}

void TBoardHighlight::SetKeyLit(bool on)
{
    if (FKeyLit == on)
        return;
    FKeyLit = on;
    Invalidate();
    NotifyAccessible(TAccessibleChange::State);
}

void TBoardHighlight::KeyFocusChanged(bool focused)
{
    // Coming back after a popup of the group closed (the main window active again): as the popup's
    // close left the group.
    const bool alone = focused && FKeyLightsAlone;
    FKeyLightsAlone = false;
    auto light = [focused](TBoardHighlight* c) { c->SetKeyLit(focused); };
    if (BoardParent() != nullptr && !alone)
        ForEachLinked(light, true);
    else
        light(this);
    TGraphicControl::KeyFocusChanged(focused);
}

void TBoardHighlight::RestFromKeys()
{
    TWinControl* parent = Parent();
    if (parent == nullptr || BoardParent() == nullptr)
        return;
    auto* focused = dynamic_cast<TBoardHighlight*>(parent->FocusedChild());
    if (focused == nullptr || !IsLinkedWith(focused))
        return;
    // The focused circle keeps its ring and its light; the lit group was the mouse's and the
    // popup's as much as the keyboard's.
    focused->FKeyLightsAlone = true;
    ForEachLinked(
        [focused](TBoardHighlight* c) {
            if (c != focused)
                c->SetKeyLit(false);
        },
        true);
}

TBoardHighlight* TBoardHighlight::GroupOwner()
{
    if (FPopup != nullptr || BoardParent() == nullptr)
        return FPopup != nullptr ? this : nullptr;
    TBoardHighlight* owner = nullptr;
    ForEachLinked(
        [&owner](TBoardHighlight* c) {
            if (owner == nullptr && c->FPopup != nullptr)
                owner = c;
        },
        false);
    return owner;
}

std::string TBoardHighlight::PlaceName() const
{
    if (BoardParent() == nullptr)
        return {};
    const std::string& own = Name();
    size_t shared = own.size();
    bool linked = false;
    for (TControl* c : Parent()->ControlList()) {
        auto* other = dynamic_cast<TBoardHighlight*>(c);
        if (other == nullptr || other == this || !IsLinkedWith(other))
            continue;
        linked = true;
        const std::string& name = other->Name();
        size_t n = 0;
        while (n < shared && n < name.size() && name[n] == own[n])
            ++n;
        shared = n;
    }
    return linked ? own.substr(shared) : std::string();
}

std::string TBoardHighlight::AccessibleName() const
{
    std::string name = TGraphicControl::AccessibleName();
    if (!name.empty())
        return name;
    name = FPopupCaption;
    const std::string place = PlaceName();
    if (!place.empty())
        name = name.empty() ? place : Substitute(Tr("TBoardHighlight", "%1, %2", "setting, place"), {name, place});
    return name;
}

std::string TBoardHighlight::AccessibleDescription() const
{
    if (!FCreatePopup || FPopupCaption.empty())
        return TGraphicControl::AccessibleDescription();
    return Substitute(Tr("TBoardHighlight", "Opens the %1 window"), {FPopupCaption});
}

TAccessibleState TBoardHighlight::AccessibleState() const
{
    TAccessibleState state = TGraphicControl::AccessibleState();
    auto* owner = const_cast<TBoardHighlight*>(this)->GroupOwner();
    const bool shown = owner != nullptr && owner->FPopup->Visible();
    state.Checkable = true;
    state.Checked = state.Pressed = shown && owner->FPinned;
    state.HasPopup = FCreatePopup;
    state.Expanded = shown;
    state.Lit = FLit || FKeyLit;
    return state;
}
