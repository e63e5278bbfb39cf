// The File menu's commands for the bench sheet: printed through the print dialog with its preview,
// or saved as a PDF where the file dialog says.
#include "app/CommandLine.h"
#include "app/GuideSheet.h"
#include "app/MainForm.h"
#include "platform/core/Translation.h"
#include "platform/os/OsServices.h"

namespace {

TMenuItem* NewItem(TMainForm* form, const std::string& name, const std::string& caption)
{
    auto* item = new TMenuItem(form);
    item->SetName(name);
    item->SetCaption(caption);
    return item;
}

} // namespace

void TMainForm::AddSheetCommands()
{
    PrintSheet1 = NewItem(this, "PrintSheet1", Tr("TMainForm", "&Print..."));
    PrintSheet1->SetShortCut("Ctrl+P");
    PrintSheet1->OnClick = [this](TObject* sender) { PrintSheetClick(sender); };
    ExportSheet1 = NewItem(this, "ExportSheet1", Tr("TMainForm", "Export Sheet as P&DF..."));
    ExportSheet1->OnClick = [this](TObject* sender) { ExportSheetClick(sender); };
    SheetSeparator1 = NewItem(this, "SheetSeparator1", "-");
    const int exit = File1->IndexOf(Exit2);
    File1->Insert(exit < 0 ? File1->Count() : exit, SheetSeparator1);
    File1->Insert(File1->IndexOf(SheetSeparator1), ExportSheet1);
    File1->Insert(File1->IndexOf(ExportSheet1), PrintSheet1);
}

void TMainForm::PrintSheetClick(TObject*)
{
    const std::string title = SheetTitle(SetSup->CardName());
    try {
        SheetPrinter().PrintWithPreview(this, title, SheetPrinter().LocalePaper(), GuideSheetPaint(NewMainFormCopy, this));
    } catch (const std::exception& e) {
        MessageBox(Substitute(Tr("TMainForm", "The sheet cannot be printed: %1"), {e.what()}), Tr("TMainForm", "Print"),
                   MB_OK | MB_ICONERROR);
    }
}

void TMainForm::ExportSheetClick(TObject*)
{
    const std::string card = SetSup->CardName();
    std::string path;
    if (!SheetPrinter().AskPdfPath(this, Tr("TMainForm", "Export Sheet as PDF"), SheetFileName(card), path))
        return;
    std::string error;
    try {
        if (SheetPrinter().WritePdf(path, SheetTitle(card), SheetPrinter().LocalePaper(), GuideSheetPaint(NewMainFormCopy, this), error))
            return;
    } catch (const std::exception& e) {
        error = e.what();
    }
    // The name is bytes as the system has it; shown with what is not text written out.
    MessageBox(Substitute(Tr("TMainForm", "The sheet cannot be written to %1: %2"), {Printable(path), error}),
               Tr("TMainForm", "Export Sheet as PDF"), MB_OK | MB_ICONERROR);
}
