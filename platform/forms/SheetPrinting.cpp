#include "platform/forms/SheetPrinting.h"

#include "platform/core/Backend.h"

namespace {
TBackendSlot<ISheetPrinter> gPrinter("Printing");
}

void SetSheetPrinter(ISheetPrinter* printer)
{
    gPrinter.Install(printer);
}

ISheetPrinter& SheetPrinter()
{
    return gPrinter.Get();
}
