#pragma once

#include <string>

// The program's start and end, through the installed backend (ApplicationToolkit.h).

// Creates the toolkit application for the program. Under Wayland it asks for XWayland (xcb) unless
// the user chose a platform, since popups need real window positions. Returns false, with a one-line
// reason, when no display can be used.
bool InitializeApplication(int& argc, char** argv, std::string& error);
// Destroys the application's windows and components while the toolkit still runs, then the toolkit.
void FinalizeApplication();
