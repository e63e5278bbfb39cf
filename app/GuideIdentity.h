#pragma once

#include <string>

#include "platform/forms/ApplicationIdentity.h"

// The guide as the desktop knows it: names and version from the build, the icon in the sizes that
// window lists and task bars draw.
TApplicationIdentity GuideIdentity();

// The guide's name in the desktop's language, as its desktop entry gives it there.
std::string GuideDisplayName();
