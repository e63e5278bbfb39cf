/*
 * Translates the model's accessible role and state into Qt's: the role through a switch, the state
 * by adding flags to those the caller already holds.
 */
#include "platform/qt/AccessibleMapping.h"

QAccessible::Role RoleOf(TAccessibleRole role, QAccessible::Role fallback)
{
    switch (role) {
    case TAccessibleRole::Button:
        return QAccessible::Button;
    case TAccessibleRole::CheckBox:
        return QAccessible::CheckBox;
    case TAccessibleRole::RadioButton:
        return QAccessible::RadioButton;
    case TAccessibleRole::StaticText:
        return QAccessible::StaticText;
    case TAccessibleRole::Heading:
        return QAccessible::Heading;
    case TAccessibleRole::Graphic:
        return QAccessible::Graphic;
    case TAccessibleRole::Grouping:
        return QAccessible::Grouping;
    case TAccessibleRole::Window:
        return QAccessible::Window;
    case TAccessibleRole::Dialog:
        return QAccessible::Dialog;
    case TAccessibleRole::Default:
        break;
    }
    // Reached for Default, so the caller's own choice of role stands.
    return fallback;
}

void AddState(QAccessible::State& q, const TAccessibleState& s)
{
    // Or-ing can set a flag but not clear it: one already true in q stays true when s has it
    // false.
    q.focusable |= s.Focusable;
    q.focused |= s.Focused;
    q.checkable |= s.Checkable;
    q.checked |= s.Checked;
    q.pressed |= s.Pressed;
    q.hasPopup |= s.HasPopup;
    q.expanded |= s.Expanded;
    q.hotTracked |= s.Lit;
}
