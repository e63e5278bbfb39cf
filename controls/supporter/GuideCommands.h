#pragma once

class TSetupSupporter;

// The Help menu's commands that every guide's main window has, for the window's handlers to call:
// each shows one of the supporter's windows once the supporter has made it.
void ShowHowToUse(const TSetupSupporter& supporter);
void ShowTechnicalSupport(const TSetupSupporter& supporter);
