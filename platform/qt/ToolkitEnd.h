#pragma once

#include <functional>
#include <string>

// The two ways the toolkit would end the program on its own, taken over so that each ends with
// one line and status 1: a display platform that cannot start (the toolkit aborts), and a display
// that goes away while the program runs (the toolkit calls exit, whose handlers would then destroy
// the application object against a dead connection and crash).

// Before the application object is made. program names the program in the one line.
void GuardToolkitStart(const std::string& program);
// Once the application object exists; a platform that started without a screen ends the program
// here, in the same one line.
void ToolkitStarted();
// Just before the program destroys the application object itself: an ordinary end from then on.
void ToolkitEnding();

// Work to do when the display goes away (removing files); returns a key for Forget.
int AtDisplayLoss(std::function<void()> cleanup);
void ForgetDisplayLossCleanup(int key);
