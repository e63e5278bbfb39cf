#pragma once

#include <string>

struct TApplicationIdentity;
class TForm;

// The toolkit's part in the application's life: starting and ending it, telling the desktop who the
// program is, bringing a window forward. The backend installs it at start; Startup.h and
// ApplicationIdentity.h are the model's calls to it.
class IApplicationToolkit {
public:
    virtual ~IApplicationToolkit() = default;
    virtual bool Initialize(int& argc, char** argv, std::string& error) = 0;
    // Starts the toolkit for work that shows no window (writing a document), with no display.
    virtual bool InitializeWithoutDisplay(int& argc, char** argv, std::string& error) = 0;
    virtual void Finalize() = 0;
    virtual void SetIdentity(const TApplicationIdentity& identity) = 0;
    // Restores the form's window if it is minimised, raises it and makes it the active window.
    virtual void BringToFront(TForm* form) = 0;
    // Device pixels per logical pixel of the primary screen, once the toolkit has started.
    virtual double PrimaryDeviceScale() const { return 1.0; }
};

void SetApplicationToolkit(IApplicationToolkit* toolkit);
// The installed toolkit; EInvalidOperation when there is none.
IApplicationToolkit& ApplicationToolkit();
