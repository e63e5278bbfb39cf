// The sheet's first page: the header line, the photograph with every circle drawn in its kind's
// colour and labelled beside it, the legends of the circles and of the drawings, and lines for the
// card's record.
#include <algorithm>

#include "controls/sheet/SheetCallouts.h"
#include "platform/core/Translation.h"
#include "controls/sheet/SheetPager.h"
#include "platform/core/Hotkey.h"

namespace {

constexpr TColor kLeader = 0x202020;
constexpr TColor kHalo = 0xFFFFFF;
constexpr double kLeaderWidth = 0.3;
// The halo is wider than the leader it lies under: 1.1 against 0.3 leaves 0.4 mm of white on each
// side, which keeps the line visible over dark parts of the photograph.
constexpr double kHaloWidth = 1.1;
// Room kept under the photograph for the legends and the record lines.
constexpr double kBelowPhoto = 92;
// Must stay below the pager's margin of 15 mm; at 7 the labels still keep 8 mm from the paper's
// edge.
constexpr double kIntoMargin = 7;

// Reserves 6 mm beyond the heading but moves down only 1.5, so a heading on a page already begun
// has at least 4.5 mm free under it and does not end up alone at the very foot.
void PaintHeading(TSheetPager& pager, const std::string& text)
{
    IPageCanvas& canvas = pager.Canvas();
    const double height = canvas.TextHeight(text, pager.Width(), kBodyBoldFont);
    pager.Reserve(height + 6);
    canvas.Text({pager.Left(), pager.Y(), pager.Width(), height}, text, kBodyBoldFont, kInk);
    pager.Advance(height + 1.5);
}

// A line of a legend: a figure in the first 12 mm, the text beside it.
template <class Figure>
void PaintLegendLine(TSheetPager& pager, const std::string& text, Figure figure)
{
    IPageCanvas& canvas = pager.Canvas();
    // At least 5 mm even for one short line of text, because the figures drawn beside it reach up
    // to 4.5 mm below the line's top.
    const double height = std::max(5.0, canvas.TextHeight(text, pager.Width() - 12, kBodyFont));
    pager.Reserve(height);
    // Reserve may have started a new page, so the position is read from the pager only after it; a
    // Y kept from before would put the figure at the old height.
    figure(canvas, pager.Left(), pager.Y());
    canvas.Text({pager.Left() + 12, pager.Y(), pager.Width() - 12, height}, text, kBodyFont, kInk);
    pager.Advance(height + 1);
}

void PaintCircleLegend(TSheetPager& pager, const TBenchSheet& sheet)
{
    PaintHeading(pager, Tr("TBenchSheet", "Colours of the circles"));
    // In the order of the menus the circles' kinds make.
    for (const THighlightType kind : {htSettings, htCalibration, htOptions}) {
        // A kind that no circle on this sheet has gets no line, so the legend explains only
        // colours the reader can find on the photograph.
        const bool present = std::any_of(sheet.Circles.begin(), sheet.Circles.end(),
                                         [kind](const TSheetCircle& c) { return c.Kind == kind; });
        if (!present)
            continue;
        const THighlightStyle& style = HighlightStyle(kind);
        PaintLegendLine(pager,
                        Substitute(Tr("TBenchSheet", "%1 circle: %2 (the %3 menu)"),
                                   {Tr("THighlightType", style.ColourName), Tr("THighlightType", style.Meaning),
                                    StripHotkey(Tr("THighlightType", style.MenuGroup))}),
                        [&style](IPageCanvas& canvas, double x, double y) {
                            // The same colour, outline width and opacity as the circles on the
                            // photograph; if one of the two calls changes, the other has to follow
                            // or the legend no longer matches.
                            canvas.Ellipse({x, y + 0.5, 8, 4}, style.CircleColor, 0.5, style.CircleColor,
                                           style.RestOpacity);
                        });
    }
}

// What the drawings' colours and marks mean, for the kinds of drawing the sheet holds.
void PaintDrawingLegend(TSheetPager& pager, const TBenchSheet& sheet)
{
    // One walk over the jumpers of every option gathers both facts: the first jumper found, which
    // later supplies the sample's colour, and whether at least one drawing marks pin 1.
    const TSheetJumper* any = nullptr;
    bool pinOne = false;
    for (const TSheetSetting& setting : sheet.Settings)
        for (const auto& options : setting.OptionLists)
            for (const TSheetOption& option : options)
                for (const TSheetJumper& jumper : option.Jumpers) {
                    any = any != nullptr ? any : &jumper;
                    pinOne = pinOne || jumper.PinOne != TPinOne::None;
                }
    // A sheet without drawings gets no heading either, so the test has to come before
    // PaintHeading.
    if (any == nullptr)
        return;
    PaintHeading(pager, Tr("TBenchSheet", "The jumper drawings"));
    // The first jumper's shunt colour stands for them all, so the sample is right as long as the
    // drawings share one colour.
    const TColor shunt = any->ShuntColor;
    PaintLegendLine(pager,
                    Tr("TBenchSheet", "Dark red bar: the shunt (the small plug) on the pins it covers. Pins "
                                      "without it are open; a two-pin jumper with it is installed (closed)."),
                    [shunt](IPageCanvas& canvas, double x, double y) {
                        canvas.Rectangle({x, y + 0.8, 9, 3.4}, kInk, 0.2, shunt, 1);
                    });
    if (pinOne)
        PaintLegendLine(pager,
                        Tr("TBenchSheet", "1 marks pin 1 of a three-pin jumper, as on the card: the drawing "
                                          "stands upright, so its upper pair is pins 1 and 2, and its lower pair "
                                          "pins 2 and 3, wherever the block lies on the card."),
                        [](IPageCanvas& canvas, double x, double y) {
                            canvas.Text({x, y, 9, 5}, "1", kBodyBoldFont, kInk, TPageTextAlign::Centre);
                        });
}

// Lines to write the card's serial number, the date and who set it.
void PaintRecordLines(TSheetPager& pager)
{
    IPageCanvas& canvas = pager.Canvas();
    PaintHeading(pager, Tr("TBenchSheet", "This card"));
    for (const std::string& field : {Tr("TBenchSheet", "Serial number"), Tr("TBenchSheet", "Date"), Tr("TBenchSheet", "Set by")}) {
        const double height = 8;
        pager.Reserve(height);
        // The writing line lies 6.5 mm down the 8 mm row. The field's name gets a box from 2 to 7
        // mm, so its text sits about level with the line.
        const double base = pager.Y() + height - 1.5;
        canvas.Text({pager.Left(), base - 4.5, 30, 5}, field, kBodyFont, kInk);
        canvas.Line(pager.Left() + 30, base, pager.Left() + 120, base, kInk, 0.25);
        pager.Advance(height);
    }
}

void PaintLeader(IPageCanvas& canvas, const std::vector<TPagePoint>& leader, double width, TColor colour)
{
    // Starts at the second point and draws back to the one before, so a leader of one point, or
    // none, draws nothing.
    for (size_t i = 1; i < leader.size(); ++i)
        canvas.Line(leader[i - 1].X, leader[i - 1].Y, leader[i].X, leader[i].Y, colour, width);
}

} // namespace

// Works down the page with the pager's cursor: header, note, photograph, legends, record lines.
// The photograph is offered the room left less 92 mm, but at least 40: with 237 mm left after the
// note it may be 145 high. The legends reserve their own space, so when the 40 mm minimum applies
// or the texts run long they move on to a further page.
void PaintPhotoPage(TSheetPager& pager, const TBenchSheet& sheet)
{
    IPageCanvas& canvas = pager.Canvas();
    const double headerHeight = canvas.TextHeight(sheet.Header, pager.Width(), kHeaderFont);
    canvas.Text({pager.Left(), pager.Y(), pager.Width(), headerHeight}, sheet.Header, kHeaderFont, kInk,
                TPageTextAlign::Centre);
    pager.Advance(headerHeight + 1);
    const std::string note = Tr("TBenchSheet", "Set each jumper as its table shows and tick the box when it is done.");
    const double noteHeight = canvas.TextHeight(note, pager.Width(), kBodyFont);
    canvas.Text({pager.Left(), pager.Y(), pager.Width(), noteHeight}, note, kBodyFont, kInk, TPageTextAlign::Centre);
    pager.Advance(noteHeight + 5);

    // The label columns may take part of the margins: the photograph gains their width.
    const TPhotoLayout layout = LayOutPhoto(canvas, sheet, pager.Left() - kIntoMargin, pager.Y(),
                                            pager.Width() + 2 * kIntoMargin, std::max(40.0, pager.Room() - kBelowPhoto));
    // A layout with no photograph leaves the cursor where it is, and the legends follow straight
    // after the note.
    if (layout.Photo.Width > 0) {
        canvas.Picture(layout.Photo, sheet.Photo, TPictureKind::Photograph);
        for (const TSheetCallout& c : layout.Callouts) {
            // The callout holds an index and not a copy, so sheet.Circles must keep the order it
            // had when the layout was worked out.
            const THighlightStyle& style = HighlightStyle(sheet.Circles[c.Circle].Kind);
            canvas.Ellipse(c.Ellipse, style.CircleColor, 0.5, style.CircleColor, style.RestOpacity);
        }
        // Every halo before any line, so that no halo covers another leader.
        for (const TSheetCallout& c : layout.Callouts)
            PaintLeader(canvas, c.Leader, kHaloWidth, kHalo);
        // A label column can reach further down than the photograph, so the lowest edge of either
        // decides where the legends start.
        double lowest = layout.Photo.Bottom();
        for (const TSheetCallout& c : layout.Callouts) {
            PaintLeader(canvas, c.Leader, kLeaderWidth, kLeader);
            // Needs a leader of at least one point, since back() on an empty vector is undefined.
            // The end lies on the circle's edge, and the dot, 1.2 mm across, is centred on it by
            // stepping back 0.6 each way.
            const TPagePoint end = c.Leader.back();
            canvas.Ellipse({end.X - 0.6, end.Y - 0.6, 1.2, 1.2}, kHalo, 0.25, kLeader, 1);
            double y = c.Label.Top;
            // The line's index picks its font, so the second line is the bold one. Each height is
            // measured with the same width and font it is drawn with, which keeps wrapped lines
            // from running into the next.
            for (size_t l = 0; l < c.Lines.size(); ++l) {
                const TPageFont font = CalloutFont(l);
                const double height = canvas.TextHeight(c.Lines[l], c.Label.Width, font);
                // Labels in the left column are set flush right and those in the right column
                // flush left, so both sit against the photograph, where their leaders begin.
                canvas.Text({c.Label.Left, y, c.Label.Width, height}, c.Lines[l], font, kInk,
                            c.Left ? TPageTextAlign::Right : TPageTextAlign::Left);
                y += height;
            }
            lowest = std::max(lowest, c.Label.Bottom());
        }
        // The cursor has not moved since the layout was made, and Advance takes a distance: with
        // the cursor at 40 and the lowest edge at 166 it moves 132, to 172, which leaves 6 mm of
        // space.
        pager.Advance(lowest - pager.Y() + 6);
    }
    PaintCircleLegend(pager, sheet);
    pager.Advance(3);
    PaintDrawingLegend(pager, sheet);
    pager.Advance(3);
    PaintRecordLines(pager);
}
