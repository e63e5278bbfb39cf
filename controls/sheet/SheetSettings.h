#pragma once

#include <vector>

class TBoardHighlight;
class TBoardImage;

// The first circle of each entry of the board image's group menus, in the menus' order ("&Settings",
// then "&Calibration" and "&Options"): the settings as the Settings menu lists them. The entries are
// those made at load; a board image without a menu is given one of its own, and its entries, for this.
std::vector<TBoardHighlight*> SettingsInMenuOrder(TBoardImage& board);
