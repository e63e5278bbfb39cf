#pragma once

// Installs the Qt backend, creates the toolkit application for a test run (offscreen unless
// QT_QPA_PLATFORM says otherwise) and installs the test doubles of the OS services.
void StartTestApplication(int& argc, char** argv);
// Destroys the application's remaining windows and the toolkit application.
void StopTestApplication();
