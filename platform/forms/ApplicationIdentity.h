#pragma once

#include <string>
#include <vector>

// Who the program is, told to the toolkit so that the desktop ties every window to the program's
// desktop entry and icon.
struct TApplicationIdentity {
    std::string Name;               // the program's name, as started
    std::string Organisation;
    std::string OrganisationDomain;
    std::string Version;
    std::string DesktopFileName;    // the desktop entry's name without ".desktop"
    // The icon at several sizes, every window carries it: raw pixel files (width and height as
    // 32-bit little-endian numbers, then 0xAARRGGBB pixels, rows top down).
    std::vector<std::string> IconFiles;
};

// Call after InitializeApplication, before the first window is created.
void SetApplicationIdentity(const TApplicationIdentity& identity);

// Restores the main window if it is minimised, raises it and makes it the active window.
void BringMainFormToFront();
