#pragma once

#include <string>
#include <vector>

#include "controls/board/HighlightType.h"
#include "platform/core/Types.h"
#include "platform/graphics/Bitmap.h"

class TForm;

// What the bench sheet shows, read from a window made from a stored layout: nothing in it is
// particular to one card.

// A circle over the photograph, in the photograph's pixels as the layout places it.
struct TSheetCircle {
    TRect Place;
    THighlightType Kind = htSettings;
    std::string Title;     // without its &
    std::string PlaceName; // "A1" where linked circles share the title, else empty
    std::string Part;      // the jumper under it as the guide names it: "LDAO", "COMx"; or empty
    std::string Note;      // what tells it apart: the option that sets it alone, or where pin 1 is
};

// Where a drawing's pin 1 is (the end of its landscape frame that was on the left); None for a
// two-pin drawing, whose pins need no number.
enum class TPinOne { None, Left, Right, Top, Bottom };

// A jumper drawing in the state an option sets, made at the printer's resolution.
struct TSheetJumper {
    std::string Label;   // the caption of the label beside it, or empty
    int Width = 0;       // its size in the layout's pixels
    int Height = 0;
    TBitmap Picture;     // made at the scale the sheet was read for
    std::string Name;    // the jumper's component name
    int State = 0;       // 0 open, else closed (two pins) or where the shunt sits (three pins)
    TPinOne PinOne = TPinOne::None;
    TColor ShuntColor = 0;
};

struct TSheetOption {
    std::string Text;
    bool Chosen = false; // the option chosen now in the guide
    std::vector<TSheetJumper> Jumpers;
};

// One setting: a title of the Settings menu with its panel's explanation and option lists.
struct TSheetSetting {
    std::string Title;
    std::string Explanation;
    std::vector<std::vector<TSheetOption>> OptionLists;
    // The parts of the card set one by one with this setting ("Port A"), where its circles' places
    // are a letter and a number ("A1": port A, the panel's first jumper); empty otherwise.
    std::vector<std::string> Units;
};

struct TBenchSheet {
    std::string Header;   // the header line of the main window
    std::string CardName; // for the file's name
    TBitmap Photo;        // drawn at the board image's size; made at twice it where there is a 2x picture
    int PhotoWidth = 0;   // the board image's size, in which the circles are placed
    int PhotoHeight = 0;
    std::vector<TSheetCircle> Circles;
    std::vector<TSheetSetting> Settings;
};

// Reads the sheet from `copy`, a window made from the stored layout for this alone and never shown:
// its circles are prepared to build its menus, and each option's own handlers run on it to find the
// jumper states it sets. The chosen options are read from `onScreen` (by component name), which is
// left unchanged; null when no guide is shown. Jumpers are drawn at `scale` device pixels per layout
// pixel, in the classic light system colours whatever the desktop's (paper is white).
TBenchSheet ReadBenchSheet(TForm& copy, const TForm* onScreen, double scale);
