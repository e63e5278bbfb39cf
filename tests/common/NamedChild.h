#pragma once

#include <stdexcept>
#include <string>

#include "platform/core/Component.h"

// The component of `owner` named `name`, of type T: tests act on a window's controls as a user, a
// screen reader or a scenario finds them, by name. Throws when there is none of that type.
template <class T>
T& NamedChild(const TComponent& owner, const std::string& name)
{
    auto* child = dynamic_cast<T*>(owner.FindComponent(name));
    if (child == nullptr)
        throw std::logic_error(owner.Name() + " has no " + name + " of the expected type");
    return *child;
}
