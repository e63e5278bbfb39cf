#pragma once

#include <array>

#include "platform/graphics/Color.h"

// While it lives, system colours resolve to the classic light scheme: paper is white whatever the
// desktop's theme, so the drawings made for it (a jumper's button-face background) are not dark on a
// dark desktop. The desktop's scheme is back when it ends; nothing is painted on the screen meanwhile.
class TPaperColours {
public:
    TPaperColours()
    {
        for (int i = 0; i < static_cast<int>(FDesktop.size()); ++i)
            FDesktop[i] = ColorToRGB(SystemColor(i));
        ResetSystemColors();
    }
    ~TPaperColours() { SetSystemColors(FDesktop); }
    TPaperColours(const TPaperColours&) = delete;
    TPaperColours& operator=(const TPaperColours&) = delete;

private:
    std::array<TColor, 25> FDesktop{};
};
