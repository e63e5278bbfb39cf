#pragma once

class IBackend;

// The start of a test program: installs the test backend over `toolkit` (its widgets, text and loop;
// the OS services' doubles of TestServices()) and starts it as for a test run. The model's tests
// start over RecordingBackend(), the toolkit's over the Qt backend (StartQtTestApplication).
void StartTestApplication(IBackend& toolkit, int& argc, char** argv);
// Destroys the application's remaining windows, then ends the toolkit.
void StopTestApplication();

// StartTestApplication over the Qt backend, offscreen unless QT_QPA_PLATFORM says otherwise
// (platform_testing_qt).
void StartQtTestApplication(int& argc, char** argv);
