#pragma once

#include <string>

class IHandleFactory;
class IAccessibleBridge;
class IEventLoop;
class ITimerService;
class IScreenService;
class ICursorService;
class IMessageBoxService;
class IErrorDisplay;
class IDynamicLibraryService;
class IResourceReader;
class ITextRenderer;
class IApplicationToolkit;
class ISheetPrinter;
class ITranslator;

// Everything the model asks of its toolkit and operating system, as one object: widget handles,
// assistive technology, the event loop and timers, screen and cursor, message boxes, the error
// display, library loading, resources, text, start-up, printing and the language of texts. A
// program installs one backend
// at start (the Qt one: QtBackend() in platform/qt/QtBackend.h; the tests a recording one, see
// platform/testing) and keeps it for the rest of the process. Each piece is a pure virtual, so a
// backend cannot leave one out; the model uses no piece before a backend is installed, and trying
// to is an error that names the piece.
class IBackend {
public:
    virtual ~IBackend() = default;
    // Names the backend in errors ("Qt", "recording").
    virtual std::string Name() const = 0;

    virtual IHandleFactory& Handles() = 0;
    virtual IAccessibleBridge& Accessibility() = 0;
    virtual IEventLoop& Loop() = 0;
    virtual ITimerService& Timers() = 0;
    virtual IScreenService& Screen() = 0;
    virtual ICursorService& Cursor() = 0;
    virtual IMessageBoxService& MessageBoxes() = 0;
    virtual IErrorDisplay& Errors() = 0;
    virtual IDynamicLibraryService& Libraries() = 0;
    virtual IResourceReader& Resources() = 0;
    virtual ITextRenderer& Text() = 0;
    virtual IApplicationToolkit& Application() = 0;
    virtual ISheetPrinter& Printer() = 0;
    virtual ITranslator& Translator() = 0;
};

// Installs the process's backend; the caller keeps it alive for the rest of the process. Installing
// another one over it is refused (EInvalidOperation): every piece in use would change under the
// windows that were made with the first.
void InstallBackend(IBackend& backend);
// The installed backend. `what` names what the model was doing, for the error raised when no
// backend is installed ("Creating a window used before a backend was installed ...").
IBackend& Backend(const char* what);
// Whether one is installed: for tear-down that has nothing to undo when none ever was.
bool BackendInstalled();
