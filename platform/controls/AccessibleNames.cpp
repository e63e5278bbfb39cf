// Names and states that assistive technology reads from the controls.
#include <algorithm>
#include <climits>

#include "platform/controls/Label.h"
#include "platform/controls/WinControl.h"
#include "platform/core/Hotkey.h"
#include "platform/core/Object.h"
#include "platform/controls/AccessibleBridge.h"
#include "platform/core/Backend.h"

namespace {

// A label names a control when it stands no further than this from it (in pixels).
constexpr int kLabelReach = 8;

int Gap(const TRect& a, const TRect& b)
{
    const int dx = std::max({0, a.Left - b.Right, b.Left - a.Right});
    const int dy = std::max({0, a.Top - b.Bottom, b.Top - a.Bottom});
    return dx + dy;
}

} // namespace

const TControl* TControl::LabelledBy() const
{
    if (FParent == nullptr || dynamic_cast<const TLabel*>(this) != nullptr)
        return nullptr;
    const TControl* best = nullptr;
    int bestGap = INT_MAX;
    for (const TControl* c : FParent->ControlList()) {
        if (dynamic_cast<const TLabel*>(c) == nullptr || !c->Visible())
            continue;
        const int gap = Gap(c->BoundsRect(), BoundsRect());
        if (gap > kLabelReach || gap >= bestGap)
            continue;
        // The label names the control it stands nearest to.
        bool nearer = false;
        for (const TControl* other : FParent->ControlList())
            if (other != this && other != c && dynamic_cast<const TLabel*>(other) == nullptr && other->Visible()
                && Gap(c->BoundsRect(), other->BoundsRect()) < gap)
                nearer = true;
        if (!nearer) {
            best = c;
            bestGap = gap;
        }
    }
    return best;
}

std::string TControl::AccessibleName() const
{
    if (!FAccessibleName.empty())
        return FAccessibleName;
    if (const TControl* label = LabelledBy())
        return StripHotkey(label->Caption());
    return {};
}

TAccessibleState TControl::AccessibleState() const
{
    TAccessibleState state;
    state.Focusable = KeyFocusable();
    state.Focused = KeyFocused();
    return state;
}

TAccessibleRole TLabel::AccessibleRole() const
{
    const TAccessibleRole role = TControl::AccessibleRole();
    return role == TAccessibleRole::Default ? TAccessibleRole::StaticText : role;
}

std::string TLabel::AccessibleName() const
{
    const std::string name = TControl::AccessibleName();
    return name.empty() ? StripHotkey(Caption()) : name;
}

void TControl::SetAccessibleDescription(const std::string& text)
{
    if (text == FAccessibleDescription)
        return;
    FAccessibleDescription = text;
    NotifyAccessible(TAccessibleChange::Description);
}

void TControl::NotifyAccessible(TAccessibleChange change) const
{
    // A control's end is told from its destructor, which must not throw: with no backend there is no
    // bridge that could know the control.
    if (change == TAccessibleChange::Destroyed && !BackendInstalled())
        return;
    AccessibleBridge().Changed(this, change);
}
