/*
 * Forwards toolkit work to the wrapped backend and answers OS services from TestServices(). The
 * printer is the toolkit's unless a TPrinterStandIn has put its own in FPrinter.
 */
#include "platform/testing/TestBackend.h"

#include "platform/core/Exceptions.h"
#include "platform/testing/TestServices.h"

ITimerService& TTestBackend::Timers()
{
    return TestServices().Timers;
}

IScreenService& TTestBackend::Screen()
{
    return TestServices().Screen;
}

ICursorService& TTestBackend::Cursor()
{
    return TestServices().Cursor;
}

IMessageBoxService& TTestBackend::MessageBoxes()
{
    return TestServices().MessageBoxes;
}

IErrorDisplay& TTestBackend::Errors()
{
    return TestServices().Errors;
}

ISheetPrinter& TTestBackend::Printer()
{
    return FPrinter != nullptr ? *FPrinter : FToolkit.Printer();
}

TTestBackend& TestBackend()
{
    auto* backend = dynamic_cast<TTestBackend*>(&Backend("The test backend"));
    if (backend == nullptr)
        throw EInvalidOperation("The installed backend is not the test backend: " + Backend("The test backend").Name());
    return *backend;
}

TPrinterStandIn::TPrinterStandIn(ISheetPrinter& printer) : FPrevious(TestBackend().FPrinter)
{
    TestBackend().FPrinter = &printer;
}

TPrinterStandIn::~TPrinterStandIn()
{
    TestBackend().FPrinter = FPrevious;
}
