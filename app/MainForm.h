#pragma once

#include <string_view>

#include "controls/SetupCtrls.h"
#include "platform/controls/ComboBox.h"
#include "platform/forms/Form.h"
#include "platform/controls/Label.h"
#include "platform/forms/Menus.h"

struct TPreparedLayout;

// The components of the stored layout the code reaches, each once: a field named as the component
// is in the layout, bound by that name when the layout is loaded.
#define MAIN_FORM_COMPONENTS(X) \
    X(TMainMenu, MainMenu1) \
    X(TMenuItem, File1) \
    X(TMenuItem, Help1) \
    X(TMenuItem, Howtousethisprogram1) \
    X(TMenuItem, Exit2) \
    X(TMenuItem, TechnicalSupport1) \
    X(TBoardImage, BoardImage1) \
    X(TRadioPanel, ClockPanel) \
    X(TThreeJumper, ClockJumper) \
    X(TLabel, Label14) \
    X(TComboBox, ClockBox) \
    X(TRadioPanel, TerminPanel) \
    X(TTwoJumper, LDOutJumper) \
    X(TTwoJumper, LDInJumper) \
    X(TLabel, Label17) \
    X(TLabel, Label18) \
    X(TComboBox, LDBox) \
    X(TBoardHighlight, ClockHighlight) \
    X(TBoardHighlight, TermHighlightA1) \
    X(TBoardHighlight, TermHighlightA2) \
    X(TBoardHighlight, TermHighlightB1) \
    X(TBoardHighlight, TermHighlightB2) \
    X(TBoardHighlight, TermHighlightC1) \
    X(TBoardHighlight, TermHighlightC2) \
    X(TBoardHighlight, TermHighlightD1) \
    X(TBoardHighlight, TermHighlightD2) \
    X(TSetupSupporter, SetSup)

// The main window, created entirely from its stored layout: the card photograph with its circles,
// the two explanatory panels, the menu and the setup supporter.
class TMainForm : public TForm {
public:
    // Loads the layout compiled into the program.
    explicit TMainForm(TComponent* owner);
    // Loads the given layout text (for tests of broken layouts).
    TMainForm(TComponent* owner, std::string_view layout);
    // Loads a layout read ahead (see PrepareLayout), as the program does at start.
    TMainForm(TComponent* owner, TPreparedLayout& prepared);

#define MAIN_FORM_FIELD(Type, Name) Type* Name = nullptr;
    MAIN_FORM_COMPONENTS(MAIN_FORM_FIELD)
#undef MAIN_FORM_FIELD

    void Howtousethisprogram1Click(TObject* Sender);
    void Exit2Click(TObject* Sender);
    void TechnicalSupport1Click(TObject* Sender);
    void ClockBoxChange(TObject* Sender);
    void ClockJumperClick(TObject* Sender);
    void ClockPanelEnter(TObject* Sender);
    void LDBoxChange(TObject* Sender);
    void LDOutJumperClick(TObject* Sender);
    void LDInJumperClick(TObject* Sender);
    void TerminPanelEnter(TObject* Sender);
    void FormActivate(TObject* Sender);
    // Help > About: the standard box naming the program, its version, licence and maker.
    void AboutClick(TObject* Sender);
    // File > Print...: the bench sheet in the print dialog with its preview.
    void PrintSheetClick(TObject* Sender);
    // File > Export Sheet as PDF...: the bench sheet saved where the file dialog says.
    void ExportSheetClick(TObject* Sender);

    // Entries added after loading (not part of the stored layout): Help's About, and File's commands
    // for the bench sheet with the separator before Exit.
    TMenuItem* About1 = nullptr;
    TMenuItem* PrintSheet1 = nullptr;
    TMenuItem* ExportSheet1 = nullptr;
    TMenuItem* SheetSeparator1 = nullptr;

    std::any MethodAddress(const std::string& name) override;

private:
    void Load(std::string_view layout);
    void Load(TPreparedLayout& prepared);
    void BindFields();
    void AddDesktopKeys();
    void AddSheetCommands();
};

// Registers the program's classes for stored layouts.
void RegisterAppClasses();
// The main window's stored layout, as compiled into the program.
std::string MainFormLayout();
// A main window made from that layout, for code that reads it without showing it (the sheet).
std::unique_ptr<TForm> NewMainFormCopy();
