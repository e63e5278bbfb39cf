#pragma once

// The Qt realisation of the model: widget handles, accessibility, text, the event loop, start-up and
// resources. The program's main and the test start-up call it first, before anything else of the
// model; the OS services follow with InitializeApplication (or the test doubles).
void InstallQtBackend();

// Whether window-system changes of a window's place and size come back to the model, and whether
// WindowState is passed on to the window manager. Off in tests, where the model is the only truth.
void SetWindowSystemFeedback(bool on);
bool WindowSystemFeedback();
