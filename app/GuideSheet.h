#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "platform/forms/SheetPrinting.h"

class TForm;

// Makes a private copy of the main window from its stored layout, never shown.
using TFormFactory = std::function<std::unique_ptr<TForm>()>;

// The guide's bench sheet: made from a copy that `makeCopy` makes afresh for each painting, with the
// options chosen now read from `onScreen` (null when no guide is shown), which is left unchanged.
TSheetPaint GuideSheetPaint(TFormFactory makeCopy, const TForm* onScreen);
// The document's title, for the printer's queue and the PDF's properties.
std::string SheetTitle(const std::string& cardName);
// The name a saved sheet is offered under ("VELUM-4 settings.pdf").
std::string SheetFileName(const std::string& cardName);
// Writes the sheet of the copies `makeCopy` makes, for the card `cardName`, to the file without a
// display (--sheet); the exit status: 0, or 1 with one line on `err` naming the file when it cannot
// be written (`cardName` runs once the toolkit has started, and may throw as the copy does).
int WriteSheetPdf(const std::string& path, char* program, std::FILE* err, const TFormFactory& makeCopy,
                  const std::function<std::string()>& cardName);
