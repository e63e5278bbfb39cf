/*
 * Sizes a text control from its caption and paints it. The setters skip an unchanged value, so
 * only a real change asks for a repaint, and a change of word wrap also adjusts the size.
 * Measuring and painting both assign the label's font to their canvas, so the two agree on the
 * width of the text.
 */
#include "platform/controls/Label.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner)
{
    SetBounds(0, 0, 65, 17);
    SetAutoSize(true);
    SetParentColor(true);
}

void TLabel::SetAlignment(TAlignment a)
{
    if (a == FAlignment)
        return;
    FAlignment = a;
    Invalidate();
}

void TLabel::SetTransparent(bool v)
{
    if (v == FTransparent)
        return;
    FTransparent = v;
    Invalidate();
}

void TLabel::SetWordWrap(bool v)
{
    if (v == FWordWrap)
        return;
    FWordWrap = v;
    AdjustSize();
    Invalidate();
}

bool TLabel::CanAutoSize(int& newWidth, int& newHeight)
{
    // No size is offered while loading; Loaded adjusts it afterwards.
    if (IsLoading())
        return false;
    TBitmap scratch;
    scratch.SetSize(1, 1);
    TCanvas& canvas = scratch.Canvas();
    canvas.Font().Assign(Font());
    // An empty caption is 0 wide but keeps one line's height, measured on a space.
    const std::string text = Caption().empty() ? std::string(" ") : Caption();
    if (Align() != alTop && Align() != alBottom && Align() != alClient)
        newWidth = Caption().empty() ? 0 : canvas.TextWidth(text);
    if (Align() != alLeft && Align() != alRight && Align() != alClient)
        newHeight = canvas.TextHeight(text);
    return true;
}

void TLabel::Loaded()
{
    TGraphicControl::Loaded();
    AdjustSize();
}

void TLabel::Paint()
{
    TCanvas& canvas = *Canvas();
    if (!FTransparent) {
        canvas.Brush().Style = bsSolid;
        canvas.Brush().Color = Color();
        canvas.FillRect(Rect(0, 0, Width(), Height()));
    }
    canvas.Brush().Style = bsClear;
    canvas.Font().Assign(Font());
    canvas.Font().Color = ReadableOn(Font().Color, Color());
    // In a label 100 wide, a 40-wide caption starts at 30 when centred and at 60 when
    // right-justified.
    int x = 0;
    const int w = canvas.TextWidth(Caption());
    if (FAlignment == taCenter)
        x = (Width() - w) / 2;
    else if (FAlignment == taRightJustify)
        x = Width() - w;
    canvas.TextOut(x, 0, Caption());
}
