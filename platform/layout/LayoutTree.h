#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/layout/LayoutParser.h"

// Questions about a parsed layout, for code that needs its stored values without loading it into
// components (the photograph's generator, checks against the stored places). Names and classes are
// compared without regard to case, as the loader does.

// The object of that name at any depth, or null.
const TLayoutObject* FindLayoutObject(const TLayoutObject& root, std::string_view name);

// Every object of that class below the root, in layout order.
std::vector<const TLayoutObject*> LayoutObjectsOfClass(const TLayoutObject& root, std::string_view className);

// The integer stored last for the property, or `absent` when the object does not store it; throws
// ELayoutError when the stored value is not an integer.
int64_t LayoutInteger(const TLayoutObject& object, std::string_view property, int64_t absent = 0);
