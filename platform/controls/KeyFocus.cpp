// Keyboard focus of windowless controls: the windowed parent holds the toolkit's focus and keeps
// which of its windowless children has it; that child draws the ring and gets the keys.
#include <algorithm>

#include "platform/controls/Keys.h"
#include "platform/controls/WinControl.h"
#include "platform/controls/FormFocus.h"
#include "platform/graphics/FocusRing.h"

bool TControl::KeyFocused() const
{
    TWinControl* parent = Parent();
    if (parent == nullptr || parent->FocusedChild() != this)
        return false;
    // Only the active window shows where the keyboard is.
    IFormFocus* form = parent->ParentFormFocus();
    return form != nullptr && form->ActiveControl() == parent && form->Active();
}

bool TControl::KeyDown(uint16_t key)
{
    if (key != VK_RETURN && key != VK_SPACE)
        return false;
    if (Enabled())
        ActivateByKey();
    return true;
}

void TControl::KeyFocusChanged(bool)
{
    Invalidate();
}

void TControl::PaintFocusRing()
{
    if (Canvas() != nullptr && KeyFocused())
        DrawFocusRing(*Canvas(), Rect(0, 0, Width(), Height()));
}

std::vector<TControl*> TWinControl::KeyFocusOrder() const
{
    std::vector<TControl*> order;
    for (TControl* c : FControls)
        if (!c->IsWindowed() && c->KeyFocusable())
            order.push_back(c);
    return order;
}

void TWinControl::SetFocusedChild(TControl* child)
{
    if (child == FFocusedChild)
        return;
    IFormFocus* form = ParentFormFocus();
    const bool focused = form != nullptr && form->ActiveControl() == this && form->Active();
    TControl* old = FFocusedChild;
    FFocusedChild = child;
    if (focused && old != nullptr)
        old->KeyFocusChanged(false);
    if (focused && child != nullptr) {
        child->KeyFocusChanged(true);
        child->NotifyAccessible(TAccessibleChange::Focus);
    }
}

bool TWinControl::FocusNextChild(bool forward, bool wrap)
{
    const std::vector<TControl*> order = KeyFocusOrder();
    if (order.empty())
        return false;
    const int count = static_cast<int>(order.size());
    const auto it = std::find(order.begin(), order.end(), FFocusedChild);
    int next;
    if (it == order.end())
        next = forward ? 0 : count - 1;
    else
        next = static_cast<int>(it - order.begin()) + (forward ? 1 : -1);
    if (next < 0 || next >= count) {
        if (!wrap)
            return false;
        next = (next + count) % count;
    }
    SetFocusedChild(order[next]);
    return true;
}

void TWinControl::KeyChildFocus(bool focused)
{
    if (FFocusedChild == nullptr)
        return;
    FFocusedChild->KeyFocusChanged(focused);
    if (focused)
        FFocusedChild->NotifyAccessible(TAccessibleChange::Focus);
}

bool TWinControl::KeyDownAt(uint16_t key)
{
    // A key that a focused child (an option list) did not use reaches its parent too; it is not
    // meant for the parent's windowless children then.
    if (!Focused())
        return false;
    switch (key) {
    case VK_LEFT:
    case VK_UP:
        return FocusNextChild(false, true);
    case VK_RIGHT:
    case VK_DOWN:
        return FocusNextChild(true, true);
    case VK_HOME:
    case VK_END: {
        const std::vector<TControl*> order = KeyFocusOrder();
        if (order.empty())
            return false;
        SetFocusedChild(key == VK_HOME ? order.front() : order.back());
        return true;
    }
    default:
        break;
    }
    const std::vector<TControl*> order = KeyFocusOrder();
    if (FFocusedChild == nullptr || std::find(order.begin(), order.end(), FFocusedChild) == order.end())
        return false;
    return FFocusedChild->KeyDown(key);
}
