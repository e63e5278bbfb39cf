#pragma once

#include <string>

// The program's start and end, through the installed backend (ApplicationToolkit.h).

// Creates the toolkit application for the program. Under Wayland it asks for XWayland (xcb) unless
// the user chose a platform, since popups need real window positions. Returns false, with a one-line
// reason, when no display can be used. A chosen platform that cannot start ends the process with
// one line and status 1, and so does a display that goes away while the program runs.
bool InitializeApplication(int& argc, char** argv, std::string& error);
// Creates the toolkit application for work that shows no window, such as writing a document to a
// file: it needs no display and never opens one.
bool InitializeWithoutDisplay(int& argc, char** argv, std::string& error);
// Destroys the application's windows and components while the toolkit still runs, then the toolkit.
void FinalizeApplication();
// Device pixels per logical pixel of the primary screen (2 on a screen at 2x), once started.
double PrimaryDeviceScale();
