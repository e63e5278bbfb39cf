#pragma once

#include <string>

// Whether the X display that DISPLAY names answers. Qt aborts the process when it cannot open it,
// so the program asks first; on failure, error holds one line naming the display.
bool XDisplayAnswers(std::string& error);
