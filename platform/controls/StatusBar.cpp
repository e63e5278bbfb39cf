/*
 * Paints a strip of panels from left to right, each with optional bevel lines and its text, then
 * the size grip over the bottom-right corner.
 */
#include "platform/controls/StatusBar.h"

#include "platform/graphics/Canvas.h"

TStatusBar::TStatusBar(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 185, 19);
    SetAlign(alBottom);
}

void TStatusBar::SetSizeGrip(bool v)
{
    if (v == FSizeGrip)
        return;
    FSizeGrip = v;
    Invalidate();
}

void TStatusBar::Paint()
{
    TCanvas& canvas = *Canvas();
    int x = 0;
    canvas.Font().Assign(Font());
    canvas.Brush().Style = bsClear;
    for (size_t i = 0; i < FPanels.size(); ++i) {
        const TStatusPanel& panel = FPanels[i];
        // The last panel ignores its Width and takes the rest: two panels of 50 in a client width
        // of 185 cover 0 to 50 and 50 to 185.
        const int right = i + 1 == FPanels.size() ? ClientWidth() : x + panel.Width;
        if (panel.Bevel != bvNone) {
            const bool lowered = panel.Bevel == bvLowered;
            for (int px = x; px < right - 1; ++px) {
                canvas.SetPixel(px, 2, lowered ? clBtnShadow : clBtnHighlight);
                canvas.SetPixel(px, ClientHeight() - 1, lowered ? clBtnHighlight : clBtnShadow);
            }
        }
        canvas.TextOut(x + 3, (ClientHeight() - canvas.TextHeight("Ag")) / 2 + 1, panel.Text);
        x = right;
    }
    if (FSizeGrip) {
        // Three diagonal ridges in the bottom-right corner.
        const int w = ClientWidth(), h = ClientHeight();
        // Each ridge runs down and to the left and is 4 pixels shorter than the one before. At 185
        // by 19 the first goes from (184, 7) to (173, 18).
        for (int k = 0; k < 3; ++k)
            for (int d = 0; d < 12 - 4 * k; ++d) {
                const int px = w - 1 - d, py = h - 12 + 4 * k + d;
                if (px >= 0 && py >= 0 && py < h) {
                    canvas.SetPixel(px, py, clBtnShadow);
                    if (px - 1 >= 0)
                        canvas.SetPixel(px - 1, py, clBtnHighlight);
                }
            }
    }
}
