/*
 * Draws a panel from the outside in: outer bevel, border gap, inner bevel, then the caption. The
 * steps share one rectangle that shrinks as they go, so their order decides where each part lands.
 * The setters store a changed value and ask for a repaint.
 */
#include "platform/controls/CustomPanel.h"

#include "platform/graphics/Canvas.h"

TCustomPanel::TCustomPanel(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 185, 41);
}

void TCustomPanel::SetBevelOuter(TBevelCut v)
{
    if (v == FBevelOuter)
        return;
    FBevelOuter = v;
    Invalidate();
}

void TCustomPanel::SetBevelInner(TBevelCut v)
{
    if (v == FBevelInner)
        return;
    FBevelInner = v;
    Invalidate();
}

void TCustomPanel::SetBevelWidth(int v)
{
    if (v == FBevelWidth)
        return;
    FBevelWidth = v;
    Invalidate();
}

void TCustomPanel::SetBorderWidth(int v)
{
    if (v == FBorderWidth)
        return;
    FBorderWidth = v;
    Invalidate();
}

void TCustomPanel::SetBorderStyle(TBorderStyle v)
{
    if (v == FBorderStyle)
        return;
    FBorderStyle = v;
    Invalidate();
}

void TCustomPanel::NameChanged(const std::string& oldName, const std::string& newName)
{
    // The caption follows the name only while the two still match; a caption set to something else
    // is kept.
    if (FSetCaptionFromName && Caption() == oldName)
        SetCaption(newName);
}

namespace {

// Draws one-pixel rings and leaves r as the area inside them: 185 x 41 with width 1 becomes 183 x
// 39. It stops early once r is empty.
void Frame3D(TCanvas& canvas, TRect& r, TColor topLeft, TColor bottomRight, int width)
{
    for (int i = 0; i < width && !r.IsEmpty(); ++i) {
        canvas.Pen().Style = psSolid;
        canvas.Brush().Style = bsClear;
        for (int x = r.Left; x < r.Right; ++x) {
            canvas.SetPixel(x, r.Top, topLeft);
            canvas.SetPixel(x, r.Bottom - 1, bottomRight);
        }
        for (int y = r.Top; y < r.Bottom; ++y) {
            canvas.SetPixel(r.Left, y, topLeft);
            canvas.SetPixel(r.Right - 1, y, bottomRight);
        }
        r = Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1);
    }
}

void Bevel(TCanvas& canvas, TRect& r, TBevelCut cut, int width)
{
    if (cut == bvNone)
        return;
    const bool raised = cut == bvRaised;
    Frame3D(canvas, r, raised ? clBtnHighlight : clBtnShadow, raised ? clBtnShadow : clBtnHighlight, width);
}

} // namespace

void TCustomPanel::Paint()
{
    TCanvas& canvas = *Canvas();
    TRect r = ClientRect();
    Bevel(canvas, r, FBevelOuter, FBevelWidth);
    r = Rect(r.Left + FBorderWidth, r.Top + FBorderWidth, r.Right - FBorderWidth, r.Bottom - FBorderWidth);
    Bevel(canvas, r, FBevelInner, FBevelWidth);
    if (!Caption().empty()) {
        canvas.Brush().Style = bsClear;
        canvas.Font().Assign(Font());
        const int w = canvas.TextWidth(Caption());
        const int h = canvas.TextHeight(Caption());
        // Centred on the whole client area, whatever the bevels took: text 65 wide in 185 starts
        // at 60.
        canvas.TextOut((ClientWidth() - w) / 2, (ClientHeight() - h) / 2, Caption());
    }
}
