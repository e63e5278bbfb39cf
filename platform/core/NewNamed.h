#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "platform/core/Component.h"

// A new component of type T owned by owner and named name: the name a child is found by (in tests,
// in lookups, by screen readers) is written once, where the child is made. Further arguments go to
// T's constructor after the owner.
template <class T, class... Args>
T* NewNamed(TComponent* owner, const std::string& name, Args&&... args)
{
    auto* component = new T(owner, std::forward<Args>(args)...);
    component->SetName(name);
    return component;
}

// Makes owner->field, of the field's class, owned by owner and named as the field is spelled, so the
// field's name is the component name's only home.
#define NEW_NAMED_FIELD(owner, field) \
    ((owner)->field = NewNamed<std::remove_pointer_t<decltype((owner)->field)>>((owner), #field))

// The same for a private field F<name> read through an accessor name(): the component is named name.
#define NEW_NAMED_MEMBER(owner, name) \
    ((owner)->F##name = NewNamed<std::remove_pointer_t<decltype((owner)->F##name)>>((owner), #name))
