#pragma once

#include <string>

#include "platform/core/Backend.h"

class ISheetPrinter;

// The backend of the tests that run with a real toolkit: widgets, text, the event loop, resources,
// start-up, library loading and assistive technology are the toolkit's, while the OS services are
// the doubles of TestServices(), so a test decides the screen, the cursor, the clock and the answers
// of message boxes. A test may stand in for the printer for a while (TPrinterStandIn).
class TTestBackend : public IBackend {
public:
    explicit TTestBackend(IBackend& toolkit) : FToolkit(toolkit) {}

    std::string Name() const override { return "test (" + FToolkit.Name() + ")"; }
    IHandleFactory& Handles() override { return FToolkit.Handles(); }
    IAccessibleBridge& Accessibility() override { return FToolkit.Accessibility(); }
    IEventLoop& Loop() override { return FToolkit.Loop(); }
    ITimerService& Timers() override;
    IScreenService& Screen() override;
    ICursorService& Cursor() override;
    IMessageBoxService& MessageBoxes() override;
    IErrorDisplay& Errors() override;
    IDynamicLibraryService& Libraries() override { return FToolkit.Libraries(); }
    IResourceReader& Resources() override { return FToolkit.Resources(); }
    ITextRenderer& Text() override { return FToolkit.Text(); }
    IApplicationToolkit& Application() override { return FToolkit.Application(); }
    ISheetPrinter& Printer() override;
    ITranslator& Translator() override { return FToolkit.Translator(); }

private:
    friend class TPrinterStandIn;
    IBackend& FToolkit;
    ISheetPrinter* FPrinter = nullptr;
};

// The installed test backend; EInvalidOperation when the installed backend is another.
TTestBackend& TestBackend();

// For as long as it lives, the test backend prints through `printer`.
class TPrinterStandIn {
public:
    explicit TPrinterStandIn(ISheetPrinter& printer);
    ~TPrinterStandIn();
    TPrinterStandIn(const TPrinterStandIn&) = delete;
    TPrinterStandIn& operator=(const TPrinterStandIn&) = delete;

private:
    ISheetPrinter* FPrevious;
};
