#pragma once

#include <string>

#include "platform/core/Component.h"

// A new component of type T owned by owner and named name: the name a child is found by (in tests,
// in lookups, by screen readers) is written once, where the child is made.
template <class T>
T* NewNamed(TComponent* owner, const std::string& name)
{
    auto* component = new T(owner);
    component->SetName(name);
    return component;
}
