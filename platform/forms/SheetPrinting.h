#pragma once

#include <functional>
#include <string>

#include "platform/graphics/PageCanvas.h"

class TForm;

enum class TPaperSize { A4, Letter };

// Paints every page of a document; called again whenever the output asks (a print preview repaints).
using TSheetPaint = std::function<void(IPageCanvas& canvas)>;

// Printed documents and the dialogs that go with them, as the toolkit offers them; a piece of
// the backend (platform/core/Backend.h).
class ISheetPrinter {
public:
    virtual ~ISheetPrinter() = default;
    // The paper of the user's locale for paper (LC_PAPER): Letter where it says Letter, A4 elsewhere.
    virtual TPaperSize LocalePaper() = 0;
    // Writes the document as a PDF file at the path, bytes as given. The file appears whole or not at
    // all (it is written beside its place, every write checked, and then renamed), and on failure an
    // old file stays as it was; false with the reason, in one line, when it cannot be written. A path
    // that names something other than a regular file (a link, a folder, a device, a pipe) is refused.
    virtual bool WritePdf(const std::string& path, const std::string& title, TPaperSize paper,
                          const TSheetPaint& paint, std::string& error) = 0;
    // The desktop's print dialog with a preview of the document, over the window.
    virtual void PrintWithPreview(TForm* over, const std::string& title, TPaperSize paper,
                                  const TSheetPaint& paint) = 0;
    // The desktop's file dialog for saving a PDF, starting at the suggested name: the path chosen,
    // as bytes, with ".pdf" added where it was not typed, and confirmed by the user where it names an
    // existing file; false when the user cancels.
    virtual bool AskPdfPath(TForm* over, const std::string& caption, const std::string& suggested,
                            std::string& path) = 0;
};

// The installed backend's; EInvalidOperation when no backend is installed.
ISheetPrinter& SheetPrinter();
