#pragma once

#include <string>
#include <vector>

#include "controls/sheet/BenchSheet.h"

class TComboBox;
class TJumperBase;
class TRadioPanel;

// Chooses each option of the list in turn, as the user would (its change handler runs), and draws
// the panel's jumpers that the list moves, in the states the handlers leave them, at `scale` device
// pixels per layout pixel. Every option starts from the jumper states the panel had before. The
// panel must be one of a window that is never shown: its controls are changed.
std::vector<TSheetOption> OptionStates(TRadioPanel& panel, TComboBox& list, double scale);

// The caption of the label beside the jumper, without its &, or empty.
std::string JumperLabel(const TJumperBase& jumper);
