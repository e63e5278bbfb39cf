#pragma once

class IBackend;

// The Qt realisation of the model: every piece of the backend (platform/core/Backend.h). A program
// installs it first, before anything else of the model: InstallBackend(QtBackend()). Its OS services
// (screen, cursor, timers, message boxes) need the toolkit application, which start-up makes
// (InitializeApplication).
IBackend& QtBackend();

// Whether window-system changes of a window's place and size come back to the model, and whether
// WindowState is passed on to the window manager. Off in tests, where the model is the only truth.
void SetWindowSystemFeedback(bool on);
bool WindowSystemFeedback();
