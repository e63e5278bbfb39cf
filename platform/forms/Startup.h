#pragma once

#include <functional>
#include <string>

// The program's start and end, through the installed backend (ApplicationToolkit.h).

enum class TToolkitStart {
    // On the user's display, following the desktop's looks, the window system's changes of a
    // window's place and size coming back to the model.
    Desktop,
    // For work that shows no window, such as writing a document to a file: no display is needed and
    // none is opened.
    WithoutDisplay,
    // For a test run: offscreen unless the environment chose a platform, and the model the only truth
    // about windows (no window-system feedback, no desktop looks).
    Test,
};

// Creates the toolkit application for the program. Under Wayland it asks for XWayland (xcb) unless
// the user chose a platform, since popups need real window positions. Returns false, with a one-line
// reason, when no display can be used. A chosen platform that cannot start ends the process with
// one line and status 1, and so does a display that goes away while the program runs.
bool InitializeApplication(int& argc, char** argv, std::string& error,
                           TToolkitStart how = TToolkitStart::Desktop);
// InitializeApplication for work that shows no window.
bool InitializeWithoutDisplay(int& argc, char** argv, std::string& error);
// Destroys the application's windows and components while the toolkit still runs, then the toolkit.
void FinalizeApplication();
// Device pixels per logical pixel of the primary screen (2 on a screen at 2x), once started.
double PrimaryDeviceScale();

// How a program with windows starts and ends: the setup guide, the example and the benchmark's probe
// all start through RunProgram, each with its own steps.
struct TProgramStart {
    // Begins each line the start writes to standard error ("setup-guide").
    std::string Name;
    // The application's title, and the caption of the box that says the windows cannot be made.
    std::string Title;
    // What cannot be loaded when MakeWindows throws ("The main window's stored layout").
    std::string WindowsSource;
    // Work begun before the toolkit starts, to run beside it (reading the layout ahead).
    std::function<void()> BeforeToolkit;
    // Once the toolkit runs, before the windows are made (the program's identity).
    std::function<void()> AfterToolkit;
    // Creates the windows. What it throws is written to standard error and shown in a box, and the
    // program ends with status 2.
    std::function<void()> MakeWindows;
    // Runs the program once its windows exist and returns its status; the application's event loop
    // when not set.
    std::function<int()> Run;
};

// Starts the toolkit through the installed backend, then the program's steps, runs it and ends the
// toolkit. Status 1, with one line naming the reason, when the toolkit cannot start (no display).
int RunProgram(int& argc, char** argv, const TProgramStart& start);
