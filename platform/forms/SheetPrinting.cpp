/*
 * Fetches the installed backend's sheet printer anew on each call.
 */
#include "platform/forms/SheetPrinting.h"

#include "platform/core/Backend.h"

ISheetPrinter& SheetPrinter()
{
    return Backend("Printing").Printer();
}
