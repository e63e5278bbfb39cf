#pragma once

#include <string>
#include <vector>

#include "platform/controls/CustomPanel.h"
#include "platform/controls/WinControl.h"

struct TStatusPanel {
    std::string Text;
    TBevelCut Bevel = bvLowered;
    int Width = 50;
};

// A status strip along the bottom of a window, with panels and a size grip.
class TStatusBar : public TWinControl {
public:
    explicit TStatusBar(TComponent* owner);

    std::vector<TStatusPanel>& Panels() { return FPanels; }
    void PanelsChanged() { Invalidate(); }
    bool SizeGrip() const { return FSizeGrip; }
    void SetSizeGrip(bool v);

    void Paint() override;

private:
    std::vector<TStatusPanel> FPanels;
    bool FSizeGrip = true;
};
