#pragma once

#include <string>

// A caption as it reads: a single & marks the next letter as the hotkey and is dropped, && is a
// literal &. The one rule for menus, labels, accessible names and printed text.
std::string StripHotkey(const std::string& caption);
