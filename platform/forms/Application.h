#pragma once

#include <exception>
#include <string>

#include "platform/core/Component.h"

class TForm;

// The application object: the main window is the first form created, and the message loop ends
// when the main window closes.
class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    TForm* MainForm() const { return FMainForm; }
    void FormCreated(TForm* form);
    void FormDestroyed(TForm* form);

    std::string Title;
    std::string IconPath;

    // Runs the message loop until the main window closes or Terminate is called. Returns the exit code.
    int Run();
    void Terminate();
    bool Terminated() const { return FTerminated; }
    void ProcessMessages();

    // The standard error display; a display that is already open is not stacked with another.
    void ShowException(const std::exception& error);
    void ShowException(const std::string& message);
    // Shows the exception being handled (call from a catch block).
    void HandleException();

private:
    TForm* FMainForm = nullptr;
    bool FTerminated = false;
};

extern TApplication* Application;
