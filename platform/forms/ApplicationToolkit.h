#pragma once

#include <string>

struct TApplicationIdentity;
enum class TToolkitStart;
class TForm;

// The toolkit's part in the application's life: starting and ending it, telling the desktop who the
// program is, bringing a window forward. A piece of the backend (platform/core/Backend.h); Startup.h and
// ApplicationIdentity.h are the model's calls to it.
class IApplicationToolkit {
public:
    virtual ~IApplicationToolkit() = default;
    // Starts the toolkit as `how` says (Startup.h); false, with a one-line reason, when it cannot.
    virtual bool Initialize(int& argc, char** argv, TToolkitStart how, std::string& error) = 0;
    virtual void Finalize() = 0;
    virtual void SetIdentity(const TApplicationIdentity& identity) = 0;
    // Restores the form's window if it is minimised, raises it and makes it the active window.
    virtual void BringToFront(TForm* form) = 0;
    // Device pixels per logical pixel of the primary screen, once the toolkit has started.
    virtual double PrimaryDeviceScale() const { return 1.0; }
};

// The installed backend's; EInvalidOperation when no backend is installed.
IApplicationToolkit& ApplicationToolkit();
