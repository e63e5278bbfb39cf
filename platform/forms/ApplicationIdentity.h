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
    std::vector<std::string> IconFiles;  // the icon at several sizes; every window carries it
};

// Call after InitializeApplication, before the first window is created.
void SetApplicationIdentity(const TApplicationIdentity& identity);

// Restores the main window if it is minimised, raises it and makes it the active window.
void BringMainFormToFront();
