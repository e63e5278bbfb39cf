#pragma once

// Resolves the system colours from the running style's palette, now and whenever the desktop
// changes it, so that a dark desktop gives a dark guide.
void FollowDesktopPalette();
