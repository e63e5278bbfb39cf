#pragma once

#include <functional>

#include "platform/forms/Startup.h"

// The setup guide's start, for RunProgram: the layout read and prepared on a second thread while
// the toolkit starts, the photograph at 2x decoded beside the window's making on a screen above 1x,
// the guide's identity, and its main window. `afterMainWindow`, when given, runs once the main
// window exists (the program answers later starts and ends on signals there).
TProgramStart GuideStart(std::function<void()> afterMainWindow = nullptr);
