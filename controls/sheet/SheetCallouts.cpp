#include "controls/sheet/SheetCallouts.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Translation.h"

namespace {

constexpr double kLabelGap = 4;      // between a label column and the photograph
constexpr double kMinColumn = 18;
constexpr double kMaxColumn = 27;
constexpr double kLabelSpacing = 1.2;
constexpr double kClearance = 0.7;   // a leader keeps this far from the other circles
constexpr int kElbows = 16;          // places tried for the elbow along the label's row
constexpr int kTargets = 16;         // points tried round the circle's edge

std::string FirstLine(const TSheetCircle& circle)
{
    if (circle.PlaceName.empty())
        return circle.Title;
    return circle.Title.empty() ? circle.PlaceName : Substitute(Tr("TBenchSheet", "%1, %2", "setting, place"), {circle.Title, circle.PlaceName});
}


double Centre(const TPageRect& r, bool vertical) { return vertical ? r.Top + r.Height / 2 : r.Left + r.Width / 2; }

// Labels of one column in the order of their circles, each as near its circle's height as the ones
// above leave room for, kept between `top` and `bottom` where they can be.
void Stack(std::vector<TSheetCallout*>& column, double top, double bottom)
{
    std::stable_sort(column.begin(), column.end(),
                     [](const TSheetCallout* a, const TSheetCallout* b) { return a->Rank < b->Rank; });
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

double PointToSegment(TPagePoint p, TPagePoint a, TPagePoint b)
{
    const double dx = b.X - a.X, dy = b.Y - a.Y, length2 = dx * dx + dy * dy;
    const double t = length2 > 0 ? std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(a.X + t * dx - p.X, a.Y + t * dy - p.Y);
}

// Leaders that cross, or run so close that one could be taken for the other.
bool SegmentsTouch(TPagePoint a, TPagePoint b, TPagePoint c, TPagePoint d)
{
    constexpr double kApart = 0.8;
    return SegmentsCross(a, b, c, d) || PointToSegment(a, c, d) < kApart || PointToSegment(b, c, d) < kApart ||
           PointToSegment(c, a, b) < kApart || PointToSegment(d, a, b) < kApart;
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
    // Stops counting once the cost reaches `enough`.
    double Cost(const TSheetCallout& own, const std::vector<TPagePoint>& path, const std::vector<const TSheetCallout*>& laid,
                double enough) const
    {
        double cost = Length(path) + 2.0 * static_cast<double>(path.size());
        for (size_t i = 1; i < path.size() && cost < enough; ++i) {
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
                    if (SegmentsTouch(path[i - 1], path[i], other->Leader[j - 1], other->Leader[j]))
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
                // Or along a lane just above or below the circle, then straight into its top or bottom.
                if (std::fabs(target.X - centre.X) < 1e-9)
                    for (const double lane : {1.2, 2.4}) {
                        const double y = target.Y + (target.Y < centre.Y ? -lane : lane);
                        paths.push_back({start, elbow, {elbow.X, y}, {target.X, y}, target});
                    }
                for (std::vector<TPagePoint>& path : paths) {
                    const double cost = Cost(c, path, laid, best);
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
    for (TSheetCallout* c : order) {
        router.Route(*c, laid);
        laid.push_back(c);
    }
    // Then each again against all the others, so that the first ones do not block the later ones.
    double total = 0;
    for (int pass = 0; pass < 2; ++pass) {
        total = 0;
        for (TSheetCallout* c : order) {
            std::vector<const TSheetCallout*> others;
            for (const TSheetCallout* o : order)
                if (o != c)
                    others.push_back(o);
            total += router.Route(*c, others);
        }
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
    std::vector<std::vector<std::string>> lines;
    for (const TSheetCircle& circle : sheet.Circles) {
        lines.push_back({FirstLine(circle)});
        for (const std::string& more : {circle.Part, circle.Note})
            if (!more.empty())
                lines.back().push_back(more);
        for (size_t l = 0; l < lines.back().size(); ++l)
            column = std::max(column, canvas.TextWidth(lines.back()[l], CalloutFont(l)) + 1);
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
        c.Lines = lines[i];
        c.Label.Height = 0;
        for (size_t l = 0; l < c.Lines.size(); ++l)
            c.Label.Height += canvas.TextHeight(c.Lines[l], column, CalloutFont(l));
        layout.Callouts.push_back(std::move(c));
    }
    // The left half of the circles, from the left, on the left; the rest on the right.
    std::vector<TSheetCallout*> byX;
    for (TSheetCallout& c : layout.Callouts)
        byX.push_back(&c);
    std::stable_sort(byX.begin(), byX.end(), [](const TSheetCallout* a, const TSheetCallout* b) {
        return Centre(a->Ellipse, false) < Centre(b->Ellipse, false);
    });
    for (size_t i = 0; i < byX.size(); ++i)
        byX[i]->Left = 2 * i + 1 < byX.size() || (2 * i + 1 == byX.size() && Centre(byX[i]->Ellipse, false) < Centre(photo, false));

    // A label whose leader cannot get round the other circles from its own side tries the other.
    // Of circles at one height, the one farther from its column above: its leader goes over the others.
    for (TSheetCallout& c : layout.Callouts)
        c.Rank = Centre(c.Ellipse, true) -
                 1e-3 * (c.Left ? Centre(c.Ellipse, false) - photo.Left : photo.Right() - Centre(c.Ellipse, false));
    PlaceLabels(layout.Callouts, photo, column);
    double badness = RouteAll(layout.Callouts, photo);
    for (size_t i = 0; i < layout.Callouts.size() && badness >= 1e6; ++i) {
        std::vector<TSheetCallout> moved = layout.Callouts;
        const TRouter router{moved, photo};
        size_t worst = 0;
        double worstCost = -1;
        for (size_t c = 0; c < moved.size(); ++c) {
            TSheetCallout alone = moved[c];
            const double cost = router.Route(alone, {});
            if (cost > worstCost) {
                worst = c;
                worstCost = cost;
            }
        }
        moved[worst].Left = !moved[worst].Left;
        PlaceLabels(moved, photo, column);
        const double tried = RouteAll(moved, photo);
        if (tried >= badness)
            break;
        layout.Callouts = std::move(moved);
        badness = tried;
    }
    // Neighbouring labels of a column whose leaders cross or run together change places where that
    // is better; a few rounds.
    for (int round = 0; round < 4 && badness >= 1e3; ++round) {
        bool better = false;
        for (size_t a = 0; a < layout.Callouts.size() && !better; ++a)
            for (size_t b = 0; b < layout.Callouts.size() && !better; ++b) {
                const TSheetCallout& upper = layout.Callouts[a];
                const TSheetCallout& lower = layout.Callouts[b];
                // b is the label right under a.
                if (a == b || upper.Left != lower.Left || lower.Label.Top < upper.Label.Bottom() ||
                    lower.Label.Top > upper.Label.Bottom() + 2 * kLabelSpacing)
                    continue;
                std::vector<TSheetCallout> swapped = layout.Callouts;
                std::swap(swapped[a].Rank, swapped[b].Rank);
                PlaceLabels(swapped, photo, column);
                const double tried = RouteAll(swapped, photo);
                if (tried < badness - 1) {
                    layout.Callouts = std::move(swapped);
                    badness = tried;
                    better = true;
                }
            }
        if (!better)
            break;
    }
    return layout;
}
