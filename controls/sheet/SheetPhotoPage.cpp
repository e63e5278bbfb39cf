// The sheet's first page: the header line, the photograph with every circle drawn in its kind's
// colour and labelled beside the photograph, and the legend of the colours.
#include <algorithm>
#include <cmath>

#include "controls/sheet/SheetPager.h"
#include "platform/forms/Menus.h"

namespace {

constexpr double kLabelColumn = 34;
constexpr double kLabelGap = 5;
constexpr double kMaxPhotoHeight = 150;
constexpr double kLabelSpacing = 0.8;
constexpr TColor kLeader = 0x404040;

struct TCallout {
    TPageRect Circle;
    std::string Text;
    TPageRect Label;
    bool Left = true;
};

std::string LabelText(const TSheetCircle& circle)
{
    if (circle.PlaceName.empty())
        return circle.Title;
    return circle.Title.empty() ? circle.PlaceName : circle.Title + ", " + circle.PlaceName;
}

// Labels of one column stacked in the order of their circles, each as near its circle's height as
// the ones above leave room for, and kept from running below `bottom` where they can.
void Stack(std::vector<TCallout*>& column, double bottom)
{
    std::sort(column.begin(), column.end(), [](const TCallout* a, const TCallout* b) {
        return a->Circle.Top + a->Circle.Height / 2 < b->Circle.Top + b->Circle.Height / 2;
    });
    double below = -1e9;
    for (TCallout* c : column) {
        const double wanted = c->Circle.Top + c->Circle.Height / 2 - c->Label.Height / 2;
        c->Label.Top = std::max(wanted, below);
        below = c->Label.Bottom() + kLabelSpacing;
    }
    double above = bottom;
    for (auto it = column.rbegin(); it != column.rend(); ++it) {
        TCallout* c = *it;
        if (c->Label.Bottom() > above)
            c->Label.Top = above - c->Label.Height;
        above = c->Label.Top - kLabelSpacing;
    }
}

// Where the line from the ellipse's centre towards the point leaves the ellipse.
void EllipseEdge(const TPageRect& e, double towardsX, double towardsY, double& x, double& y)
{
    const double cx = e.Left + e.Width / 2, cy = e.Top + e.Height / 2;
    const double dx = towardsX - cx, dy = towardsY - cy;
    const double a = e.Width / 2, b = e.Height / 2;
    const double t = 1 / std::sqrt((dx * dx) / (a * a) + (dy * dy) / (b * b));
    x = cx + dx * std::min(t, 1.0);
    y = cy + dy * std::min(t, 1.0);
}

void PaintLegend(TSheetPager& pager, const TBenchSheet& sheet)
{
    IPageCanvas& canvas = pager.Canvas();
    pager.Reserve(20);
    canvas.Text({pager.Left(), pager.Y(), pager.Width(), 6}, "Colours of the circles", kBodyBoldFont, kInk);
    pager.Advance(canvas.TextHeight("Colours of the circles", pager.Width(), kBodyBoldFont) + 1.5);
    // In the order of the menus the circles' kinds make.
    for (const THighlightType kind : {htSettings, htCalibration, htOptions}) {
        const bool present = std::any_of(sheet.Circles.begin(), sheet.Circles.end(),
                                         [kind](const TSheetCircle& c) { return c.Kind == kind; });
        if (!present)
            continue;
        const THighlightStyle& style = HighlightStyle(kind);
        const std::string text = std::string(style.ColourName) + " circle: " + style.Meaning + " (the " +
                                 StripHotkey(style.MenuGroup) + " menu)";
        const double height = std::max(5.0, canvas.TextHeight(text, pager.Width() - 12, kBodyFont));
        pager.Reserve(height);
        canvas.Ellipse({pager.Left(), pager.Y() + 0.5, 8, 4}, style.CircleColor, 0.5, style.CircleColor,
                       style.RestOpacity);
        canvas.Text({pager.Left() + 12, pager.Y(), pager.Width() - 12, height}, text, kBodyFont, kInk);
        pager.Advance(height + 1);
    }
}

} // namespace

void PaintPhotoPage(TSheetPager& pager, const TBenchSheet& sheet)
{
    IPageCanvas& canvas = pager.Canvas();
    const double headerHeight = canvas.TextHeight(sheet.Header, pager.Width(), kHeaderFont);
    canvas.Text({pager.Left(), pager.Y(), pager.Width(), headerHeight}, sheet.Header, kHeaderFont, kInk,
                TPageTextAlign::Centre);
    pager.Advance(headerHeight + 1);
    const std::string note = "Set each jumper as its table shows and tick the box when it is done.";
    const double noteHeight = canvas.TextHeight(note, pager.Width(), kBodyFont);
    canvas.Text({pager.Left(), pager.Y(), pager.Width(), noteHeight}, note, kBodyFont, kInk, TPageTextAlign::Centre);
    pager.Advance(noteHeight + 6);
    if (sheet.PhotoWidth <= 0 || sheet.PhotoHeight <= 0)
        return;

    // The photograph between two columns of labels.
    double photoWidth = pager.Width() - 2 * (kLabelColumn + kLabelGap);
    double photoHeight = photoWidth * sheet.PhotoHeight / sheet.PhotoWidth;
    if (photoHeight > kMaxPhotoHeight) {
        photoHeight = kMaxPhotoHeight;
        photoWidth = photoHeight * sheet.PhotoWidth / sheet.PhotoHeight;
    }
    const double scale = photoWidth / sheet.PhotoWidth;
    const TPageRect photo{pager.Left() + (pager.Width() - photoWidth) / 2, pager.Y(), photoWidth, photoHeight};
    canvas.Picture(photo, sheet.Photo, TPictureKind::Photograph);

    std::vector<TCallout> callouts;
    for (const TSheetCircle& circle : sheet.Circles) {
        TCallout c;
        c.Circle = {photo.Left + circle.Place.Left * scale, photo.Top + circle.Place.Top * scale,
                    circle.Place.Width() * scale, circle.Place.Height() * scale};
        c.Text = LabelText(circle);
        c.Left = circle.Place.Left + circle.Place.Width() / 2.0 < sheet.PhotoWidth / 2.0;
        c.Label = {c.Left ? photo.Left - kLabelGap - kLabelColumn : photo.Right() + kLabelGap, 0, kLabelColumn,
                   canvas.TextHeight(c.Text, kLabelColumn, kSmallFont)};
        callouts.push_back(c);
        const THighlightStyle& style = HighlightStyle(circle.Kind);
        canvas.Ellipse(c.Circle, style.CircleColor, 0.5, style.CircleColor, style.RestOpacity);
    }
    std::vector<TCallout*> left, right;
    for (TCallout& c : callouts)
        (c.Left ? left : right).push_back(&c);
    Stack(left, photo.Bottom());
    Stack(right, photo.Bottom());
    double lowest = photo.Bottom();
    for (const TCallout& c : callouts) {
        canvas.Text(c.Label, c.Text, kSmallFont, kInk, c.Left ? TPageTextAlign::Right : TPageTextAlign::Left);
        const double fromX = c.Left ? c.Label.Right() + 0.5 : c.Label.Left - 0.5;
        const double fromY = c.Label.Top + c.Label.Height / 2;
        double toX = 0, toY = 0;
        EllipseEdge(c.Circle, fromX, fromY, toX, toY);
        canvas.Line(fromX, fromY, toX, toY, kLeader, 0.25);
        lowest = std::max(lowest, c.Label.Bottom());
    }
    pager.Advance(lowest - pager.Y() + 8);
    PaintLegend(pager, sheet);
}
