// The sheet of the main window's stored layout, written for --sheet.
#include "app/SheetFile.h"

#include "app/GuideSheet.h"
#include "app/MainForm.h"

int WriteSheetFile(const std::string& path, char* program, std::FILE* err)
{
    return WriteSheetPdf(path, program, err, NewMainFormCopy,
                         [] { return TMainForm(nullptr, MainFormLayout()).SetSup->CardName(); });
}
