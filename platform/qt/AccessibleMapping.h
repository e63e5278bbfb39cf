#pragma once

#include <QAccessible>

#include "platform/controls/Accessibility.h"

// The model's accessible roles and states in the toolkit's terms.
QAccessible::Role RoleOf(TAccessibleRole role, QAccessible::Role fallback);
void AddState(QAccessible::State& q, const TAccessibleState& s);
