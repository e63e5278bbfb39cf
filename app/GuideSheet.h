#pragma once

#include <string>

#include "platform/forms/SheetPrinting.h"

class TForm;

// The guide's bench sheet: made from a private copy of the main window's stored layout, with the
// options chosen now read from `onScreen` (null when no guide is shown), which is left unchanged.
TSheetPaint GuideSheetPaint(const TForm* onScreen);
// The document's title, for the printer's queue and the PDF's properties.
std::string SheetTitle(const std::string& cardName);
// The name a saved sheet is offered under ("VELUM-4 settings.pdf").
std::string SheetFileName(const std::string& cardName);
// Writes the guide's sheet to the file without a display (--sheet); the exit status: 0, or 1 with
// one line on `err` naming the file when it cannot be written.
int WriteSheetFile(const std::string& path, char* program, std::FILE* err);
