#include "controls/sheet/SheetCallouts.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kLabelGap = 4;      // between a label column and the photograph
constexpr double kMinColumn = 18;
constexpr double kMaxColumn = 42;
constexpr double kLabelSpacing = 1.2;
constexpr double kClearance = 0.7;   // a leader keeps this far from the other circles
constexpr int kElbows = 28;          // places tried for the elbow along the label's row
constexpr int kTargets = 24;         // points tried round the circle's edge

std::string FirstLine(const TSheetCircle& circle)
{
    if (circle.PlaceName.empty())
        return circle.Title;
    return circle.Title.empty() ? circle.PlaceName : circle.Title + ", " + circle.PlaceName;
}

std::string SecondLine(const TSheetCircle& circle)
{
    if (circle.Part.empty())
        return circle.Note;
    return circle.Note.empty() ? circle.Part : circle.Part + ": " + circle.Note;
}

double Centre(const TPageRect& r, bool vertical) { return vertical ? r.Top + r.Height / 2 : r.Left + r.Width / 2; }

// Labels of one column in the order of their circles, each as near its circle's height as the ones
// above leave room for, kept between `top` and `bottom` where they can be.
void Stack(std::vector<TSheetCallout*>& column, double top, double bottom)
{
    std::stable_sort(column.begin(), column.end(), [](const TSheetCallout* a, const TSheetCallout* b) {
        return Centre(a->Ellipse, true) < Centre(b->Ellipse, true);
    });
    double below = top;
    for (TSheetCallout* c : column) {
        c->Label.Top = std::max(Centre(c->Ellipse, true) - c->Label.Height / 2, below);
        below = c->Label.Bottom() + kLabelSpacing;
    }
    double above = bottom;
    for (auto it = column.rbegin(); it != column.rend(); ++it) {
        TSheetCallout* c = *it;
        if (c->Label.Bottom() > above)
            c->Label.Top = std::max(top, above - c->Label.Height);
        above = c->Label.Top - kLabelSpacing;
    }
}

bool SegmentsCross(TPagePoint a, TPagePoint b, TPagePoint c, TPagePoint d)
{
    const auto side = [](TPagePoint p, TPagePoint q, TPagePoint r) {
        return (q.X - p.X) * (r.Y - p.Y) - (q.Y - p.Y) * (r.X - p.X);
    };
    const double d1 = side(c, d, a), d2 = side(c, d, b), d3 = side(a, b, c), d4 = side(a, b, d);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

double Length(const std::vector<TPagePoint>& path)
{
    double length = 0;
    for (size_t i = 1; i < path.size(); ++i)
        length += std::hypot(path[i].X - path[i - 1].X, path[i].Y - path[i - 1].Y);
    return length;
}

struct TRouter {
    const std::vector<TSheetCallout>& All;
    const TPageRect& Photo;

    // How bad a path is: circles it meets count most, then crossings of leaders already laid, then
    // length and bends.
    double Cost(const TSheetCallout& own, const std::vector<TPagePoint>& path, const std::vector<const TSheetCallout*>& laid) const
    {
        double cost = Length(path) + 2.0 * static_cast<double>(path.size());
        for (size_t i = 1; i < path.size(); ++i) {
            for (const TSheetCallout& other : All) {
                if (other.Circle == own.Circle) {
                    // Its own circle only where the leader ends, on its edge.
                    const TPageRect inner{own.Ellipse.Left + own.Ellipse.Width * 0.04, own.Ellipse.Top + own.Ellipse.Height * 0.04,
                                          own.Ellipse.Width * 0.92, own.Ellipse.Height * 0.92};
                    if (SegmentMeetsEllipse(path[i - 1], path[i], inner, 0))
                        cost += 1e6;
                } else if (SegmentMeetsEllipse(path[i - 1], path[i], other.Ellipse, kClearance)) {
                    cost += 1e6;
                }
            }
            for (const TSheetCallout* other : laid)
                for (size_t j = 1; j < other->Leader.size(); ++j)
                    if (SegmentsCross(path[i - 1], path[i], other->Leader[j - 1], other->Leader[j]))
                        cost += 1e3;
        }
        return cost;
    }

    // The best of: along the label's row to an elbow, then straight to the circle's edge or first
    // up or down to its height.
    double Route(TSheetCallout& c, const std::vector<const TSheetCallout*>& laid) const
    {
        const TPagePoint start{c.Left ? c.Label.Right() + 0.6 : c.Label.Left - 0.6, c.Label.Top + c.Label.Height / 2};
        const double edge = c.Left ? Photo.Left : Photo.Right();
        const double a = c.Ellipse.Width / 2, b = c.Ellipse.Height / 2;
        const TPagePoint centre{c.Ellipse.Left + a, c.Ellipse.Top + b};
        double best = std::numeric_limits<double>::infinity();
        for (int t = 0; t < kTargets; ++t) {
            const double angle = 2 * M_PI * t / kTargets;
            const TPagePoint target{centre.X + a * std::cos(angle), centre.Y + b * std::sin(angle)};
            for (int e = 0; e <= kElbows; ++e) {
                const TPagePoint elbow{edge + (target.X - edge) * e / kElbows, start.Y};
                std::vector<std::vector<TPagePoint>> paths = {{start, elbow, target}};
                if (std::fabs(target.Y - elbow.Y) > 0.5 && std::fabs(target.X - elbow.X) > 0.5)
                    paths.push_back({start, elbow, {elbow.X, target.Y}, target});
                for (std::vector<TPagePoint>& path : paths) {
                    const double cost = Cost(c, path, laid);
                    if (cost < best) {
                        best = cost;
                        c.Leader = std::move(path);
                    }
                }
            }
        }
        return best;
    }
};

void PlaceLabels(std::vector<TSheetCallout>& callouts, const TPageRect& photo, double column)
{
    std::vector<TSheetCallout*> left, right;
    for (TSheetCallout& c : callouts) {
        c.Label.Left = c.Left ? photo.Left - kLabelGap - column : photo.Right() + kLabelGap;
        c.Label.Width = column;
        (c.Left ? left : right).push_back(&c);
    }
    Stack(left, photo.Top, photo.Bottom());
    Stack(right, photo.Top, photo.Bottom());
}

// Routes every leader, from the top down on each side; the total badness.
double RouteAll(std::vector<TSheetCallout>& callouts, const TPageRect& photo)
{
    std::vector<TSheetCallout*> order;
    for (TSheetCallout& c : callouts)
        order.push_back(&c);
    std::stable_sort(order.begin(), order.end(), [](const TSheetCallout* a, const TSheetCallout* b) {
        return a->Label.Top < b->Label.Top;
    });
    const TRouter router{callouts, photo};
    std::vector<const TSheetCallout*> laid;
    double total = 0;
    for (TSheetCallout* c : order) {
        total += router.Route(*c, laid);
        laid.push_back(c);
    }
    return total;
}

} // namespace

bool SegmentMeetsEllipse(TPagePoint a, TPagePoint b, const TPageRect& box, double margin)
{
    const double rx = box.Width / 2 + margin, ry = box.Height / 2 + margin;
    if (rx <= 0 || ry <= 0)
        return false;
    const double cx = box.Left + box.Width / 2, cy = box.Top + box.Height / 2;
    // In the ellipse's own units it is the unit circle.
    const double ax = (a.X - cx) / rx, ay = (a.Y - cy) / ry, bx = (b.X - cx) / rx, by = (b.Y - cy) / ry;
    const double dx = bx - ax, dy = by - ay, length2 = dx * dx + dy * dy;
    const double t = length2 > 0 ? std::clamp(-(ax * dx + ay * dy) / length2, 0.0, 1.0) : 0.0;
    const double px = ax + t * dx, py = ay + t * dy;
    return px * px + py * py < 1;
}

TPhotoLayout LayOutPhoto(IPageCanvas& canvas, const TBenchSheet& sheet, double left, double top, double width,
                         double maxHeight)
{
    TPhotoLayout layout;
    if (sheet.PhotoWidth <= 0 || sheet.PhotoHeight <= 0)
        return layout;
    double column = kMinColumn;
    for (const TSheetCircle& circle : sheet.Circles) {
        column = std::max(column, canvas.TextWidth(FirstLine(circle), kCalloutFont) + 1);
        column = std::max(column, canvas.TextWidth(SecondLine(circle), kCalloutNameFont) + 1);
    }
    column = std::min(column, kMaxColumn);
    double photoWidth = std::max(10.0, width - 2 * (column + kLabelGap));
    double photoHeight = photoWidth * sheet.PhotoHeight / sheet.PhotoWidth;
    if (photoHeight > maxHeight) {
        photoHeight = std::max(10.0, maxHeight);
        photoWidth = photoHeight * sheet.PhotoWidth / sheet.PhotoHeight;
    }
    const double scale = photoWidth / sheet.PhotoWidth;
    layout.Photo = {left + (width - photoWidth) / 2, top, photoWidth, photoHeight};
    const TPageRect& photo = layout.Photo;

    for (size_t i = 0; i < sheet.Circles.size(); ++i) {
        const TSheetCircle& circle = sheet.Circles[i];
        TSheetCallout c;
        c.Circle = i;
        c.Ellipse = {photo.Left + circle.Place.Left * scale, photo.Top + circle.Place.Top * scale,
                     circle.Place.Width() * scale, circle.Place.Height() * scale};
        c.Lines.push_back(FirstLine(circle));
        if (const std::string second = SecondLine(circle); !second.empty())
            c.Lines.push_back(second);
        c.Label.Height = 0;
        for (size_t l = 0; l < c.Lines.size(); ++l)
            c.Label.Height += canvas.TextHeight(c.Lines[l], column, l == 0 ? kCalloutFont : kCalloutNameFont);
        c.Left = Centre(c.Ellipse, false) < Centre(photo, false);
        layout.Callouts.push_back(std::move(c));
    }

    // A label whose leader cannot get round the other circles from its own side tries the other.
    PlaceLabels(layout.Callouts, photo, column);
    double badness = RouteAll(layout.Callouts, photo);
    for (size_t i = 0; i < layout.Callouts.size() && badness >= 1e6; ++i) {
        std::vector<TSheetCallout> moved = layout.Callouts;
        const size_t worst = std::max_element(
            moved.begin(), moved.end(), [&](const TSheetCallout& a, const TSheetCallout& b) {
                const TRouter router{moved, photo};
                std::vector<const TSheetCallout*> none;
                TSheetCallout ca = a, cb = b;
                return router.Route(ca, none) < router.Route(cb, none);
            })->Circle;
        moved[worst].Left = !moved[worst].Left;
        PlaceLabels(moved, photo, column);
        const double tried = RouteAll(moved, photo);
        if (tried >= badness)
            break;
        layout.Callouts = std::move(moved);
        badness = tried;
    }
    return layout;
}
