// A setting on the sheet: its title and explanation, and a table with a row per option: the option,
// its jumper drawings in the state it sets, the mark of the option chosen now, and a box to tick.
#include <algorithm>
#include <cctype>

#include "controls/sheet/SheetPager.h"
#include "platform/core/Translation.h"

namespace {

constexpr double kOptionColumn = 50;
constexpr double kChosenColumn = 26;
constexpr double kTickColumn = 16;
constexpr double kPadding = 2.5;
constexpr double kJumperGap = 6;
constexpr double kTickBox = 6;
constexpr TColor kRowRule = 0xC0C0C0;

// The left edge of each column, in page millimetres, with Right as the table's right edge. Tick
// equal to Right means there is no tick column, and the painting code tests for just that.
struct TColumns {
    double Option, Jumpers, Chosen, Tick, Right;
};

// Without a tick column where the setting is ticked per unit below the table.
TColumns ColumnsOf(const TSheetPager& pager, bool tick)
{
    // The fixed columns are taken from both ends and the drawings get what is left. With Left 15
    // and Width 180 the edges are 15, 65, 153, 179 and 195; without ticks Chosen moves to 169 and
    // Tick becomes 195.
    const double right = pager.Left() + pager.Width();
    const double tickColumn = tick ? kTickColumn : 0;
    return {pager.Left(), pager.Left() + kOptionColumn, right - tickColumn - kChosenColumn, right - tickColumn, right};
}

// How much the drawings of a row are reduced to fit their column (1 when they fit as they are).
double JumperFit(const TSheetOption& option, double room)
{
    // Each drawing counts with its gap. Three drawings 60 pixels wide take 3 * (30 + 6) = 108 mm,
    // so in a room of 85.5 they are reduced to about 0.79; two take 72 and stay at full size.
    double width = 0;
    for (const TSheetJumper& j : option.Jumpers)
        width += j.Width * kJumperMillimetres + kJumperGap;
    return width > room && width > 0 ? room / width : 1.0;
}

double LabelHeight(IPageCanvas& canvas, const TSheetOption& option)
{
    // The first label that is not empty stands for the row: its height, measured at a width of 30
    // mm, is what is allowed under all the drawings.
    for (const TSheetJumper& j : option.Jumpers)
        if (!j.Label.empty())
            return canvas.TextHeight(j.Label, 30, kSmallFont) + 0.5;
    return 0;
}

// The tallest of the drawings, the option's text and the tick box decides, plus padding above and
// below. A 40 pixel drawing at full size with 3.5 mm for its label gives 23.5 + 5 = 28.5 mm.
// PaintRow relies on this figure, so a change to the sizes or the fit has to be made in both.
double RowHeight(IPageCanvas& canvas, const TSheetOption& option, const TColumns& columns)
{
    const double fit = JumperFit(option, columns.Chosen - columns.Jumpers - kPadding);
    double drawings = 0;
    for (const TSheetJumper& j : option.Jumpers)
        drawings = std::max(drawings, j.Height * kJumperMillimetres * fit);
    // Labels take space only under drawings, so a row without any is sized by its text or the tick
    // box.
    if (drawings > 0)
        drawings += LabelHeight(canvas, option);
    const double text = canvas.TextHeight(option.Text, kOptionColumn - 2 * kPadding, kBodyFont);
    return std::max({drawings, text, kTickBox}) + 2 * kPadding;
}

void PaintHeaderRow(TSheetPager& pager, const TColumns& columns)
{
    IPageCanvas& canvas = pager.Canvas();
    const double y = pager.Y();
    const std::string option = Tr("TBenchSheet", "Option");
    const double height = canvas.TextHeight(option, kOptionColumn, kBodyBoldFont) + 2 * kPadding;
    canvas.Text({columns.Option + kPadding, y + kPadding, kOptionColumn, height}, option, kBodyBoldFont, kInk);
    canvas.Text({columns.Jumpers + kPadding, y + kPadding, columns.Chosen - columns.Jumpers, height}, Tr("TBenchSheet", "Jumpers"),
                kBodyBoldFont, kInk);
    canvas.Text({columns.Chosen, y + kPadding, kChosenColumn, height}, Tr("TBenchSheet", "In the guide"), kBodyBoldFont, kInk,
                TPageTextAlign::Centre);
    // A table without a tick column has Tick equal to Right, and its heading would otherwise be
    // printed beyond the table's edge.
    if (columns.Right > columns.Tick)
        canvas.Text({columns.Tick, y + kPadding, kTickColumn, height}, Tr("TBenchSheet", "Done"), kBodyBoldFont, kInk,
                    TPageTextAlign::Centre);
    pager.Advance(height);
    // Drawn after the advance, so the rule lies on the lower edge of the header row, where the
    // first option begins.
    canvas.Line(columns.Option, pager.Y(), columns.Right, pager.Y(), kInk, 0.3);
}

// "1" beside the pin-1 end of a three-pin drawing.
void PaintPinOne(IPageCanvas& canvas, TPinOne pinOne, const TPageRect& drawing)
{
    // Top and Bottom put the digit to the left of the drawing, level with that end; Left and Right
    // put it above. The box beside a drawing stops 0.3 mm short of it, so the digit never touches
    // the picture.
    constexpr double size = 3;
    switch (pinOne) {
    case TPinOne::None:
        return;
    case TPinOne::Top:
        canvas.Text({drawing.Left - size - 0.3, drawing.Top, size, 4}, "1", kSmallFont, kInk, TPageTextAlign::Right);
        return;
    case TPinOne::Bottom:
        canvas.Text({drawing.Left - size - 0.3, drawing.Bottom() - 4, size, 4}, "1", kSmallFont, kInk,
                    TPageTextAlign::Right);
        return;
    case TPinOne::Left:
        canvas.Text({drawing.Left, drawing.Top - 3.6, size, 4}, "1", kSmallFont, kInk);
        return;
    case TPinOne::Right:
        canvas.Text({drawing.Right() - size, drawing.Top - 3.6, size, 4}, "1", kSmallFont, kInk, TPageTextAlign::Right);
        return;
    }
}

// A row per unit ("Port A") with a box to tick beside each option of the list.
void PaintUnitTable(TSheetPager& pager, const TSheetSetting& setting, const std::vector<TSheetOption>& options)
{
    IPageCanvas& canvas = pager.Canvas();
    constexpr double unitColumn = 24;
    // The options share the width beside the unit names equally: three options in a column of 180
    // mm get (180 - 24) / 3 = 52 each.
    const double optionWidth = (pager.Width() - unitColumn) / static_cast<double>(options.size());
    // "Port A": the word before the letter names them all.
    std::string word = setting.Units.front().substr(0, setting.Units.front().rfind(' '));
    // "Port A" has become "Port" and now "port", to stand inside the heading's sentence. A name
    // without a space is kept whole, since rfind then returns npos. The character goes through
    // unsigned char because tolower is undefined for negative values.
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::string heading = Substitute(Tr("TBenchSheet", "Tick the option set on each %1:"), {word});
    const double headingHeight = canvas.TextHeight(heading, pager.Width(), kBodyBoldFont);
    double rowHeight = kTickBox;
    // One height serves all the rows, set by the option text that wraps to the most lines. The 3
    // mm taken off are 1.5 between box and text and 1.5 before the next option.
    for (const TSheetOption& option : options)
        rowHeight = std::max(rowHeight, canvas.TextHeight(option.Text, optionWidth - kTickBox - 3, kSmallFont));
    rowHeight += 2 * kPadding;
    // The table moves to a new page as a whole when it does not fit under the options. One longer
    // than a page still breaks between rows, through the Reserve in the loop.
    if (pager.Room() < headingHeight + 2 + rowHeight * static_cast<double>(setting.Units.size())) {
        pager.NewPage();
        const std::string continued = Substitute(Tr("TBenchSheet", "%1 (continued)"), {setting.Title});
        canvas.Text({pager.Left(), pager.Y(), pager.Width(), 6}, continued, kBodyBoldFont, kInk);
        pager.Advance(canvas.TextHeight(continued, pager.Width(), kBodyBoldFont) + 4);
    }
    canvas.Text({pager.Left(), pager.Y(), pager.Width(), headingHeight}, heading, kBodyBoldFont, kInk);
    pager.Advance(headingHeight + 2);
    canvas.Line(pager.Left(), pager.Y(), pager.Left() + pager.Width(), pager.Y(), kInk, 0.3);
    for (const std::string& unit : setting.Units) {
        pager.Reserve(rowHeight);
        const double y = pager.Y();
        const double middle = y + rowHeight / 2;
        canvas.Text({pager.Left() + kPadding, middle - 2.5, unitColumn - kPadding, 5}, unit, kBodyBoldFont, kInk);
        for (size_t i = 0; i < options.size(); ++i) {
            const double x = pager.Left() + unitColumn + optionWidth * static_cast<double>(i);
            // A fill opacity of 0 leaves only the outline, so the box is empty for the pen.
            canvas.Rectangle({x, middle - kTickBox / 2, kTickBox, kTickBox}, kInk, 0.35, kInk, 0);
            // Measured again for each option so that a short text is centred on its box, although
            // the row is as high as the longest one needs.
            const double textHeight = canvas.TextHeight(options[i].Text, optionWidth - kTickBox - 3, kSmallFont);
            canvas.Text({x + kTickBox + 1.5, middle - textHeight / 2, optionWidth - kTickBox - 3, textHeight},
                        options[i].Text, kSmallFont, kInk);
        }
        pager.Advance(rowHeight);
        canvas.Line(pager.Left(), pager.Y(), pager.Left() + pager.Width(), pager.Y(), kRowRule, 0.2);
    }
}

// Draws at the cursor and never breaks the page: the caller has made sure that the height, which
// must come from RowHeight for this option and these columns, still fits.
void PaintRow(TSheetPager& pager, const TSheetOption& option, const TColumns& columns, double height)
{
    IPageCanvas& canvas = pager.Canvas();
    const double y = pager.Y();
    canvas.Text({columns.Option + kPadding, y + kPadding, kOptionColumn - 2 * kPadding, height - 2 * kPadding},
                option.Text, option.Chosen ? kBodyBoldFont : kBodyFont, kInk);

    // The same room as in RowHeight, so the drawings come out at the size the row was measured
    // for.
    const double fit = JumperFit(option, columns.Chosen - columns.Jumpers - kPadding);
    double x = columns.Jumpers + kPadding;
    for (const TSheetJumper& j : option.Jumpers) {
        const double w = j.Width * kJumperMillimetres * fit;
        const double h = j.Height * kJumperMillimetres * fit;
        canvas.Picture({x, y + kPadding, w, h}, j.Picture, TPictureKind::Drawing);
        PaintPinOne(canvas, j.PinOne, {x, y + kPadding, w, h});
        if (!j.Label.empty())
            canvas.Text({x - kJumperGap / 2, y + kPadding + h + 0.5, w + kJumperGap, 5}, j.Label, kSmallFont, kInk,
                        TPageTextAlign::Centre);
        // The gap shrinks with the drawings; JumperFit counted it in the width, and a gap left at
        // 6 mm would push the last drawing out of the column.
        x += w + kJumperGap * fit;
    }

    const double middle = y + height / 2;
    if (option.Chosen) {
        canvas.Ellipse({columns.Chosen + 2, middle - 1.5, 3, 3}, kInk, 0, kInk, 1);
        canvas.Text({columns.Chosen + 6, middle - 2.2, kChosenColumn - 6, 5}, Tr("TBenchSheet", "chosen now"), kSmallFont, kInk);
    }
    if (columns.Right > columns.Tick)
        canvas.Rectangle({columns.Tick + (kTickColumn - kTickBox) / 2, middle - kTickBox / 2, kTickBox, kTickBox},
                         kInk, 0.35, kInk, 0);
    pager.Advance(height);
    canvas.Line(columns.Option, pager.Y(), columns.Right, pager.Y(), kRowRule, 0.2);
}

} // namespace

void PaintSetting(TSheetPager& pager, const TSheetSetting& setting)
{
    IPageCanvas& canvas = pager.Canvas();
    // A setting that applies to several units is ticked once per unit in a table of its own, so
    // its option table goes without the tick column.
    const bool perUnit = !setting.Units.empty();
    const TColumns columns = ColumnsOf(pager, !perUnit);
    const double titleHeight = canvas.TextHeight(setting.Title, pager.Width(), kHeadingFont);
    const double textHeight =
        setting.Explanation.empty() ? 0 : canvas.TextHeight(setting.Explanation, pager.Width(), kBodyFont);
    double firstRow = 0;
    // The first list's first row is measured in advance, with 10 mm more for the header row above
    // it. Without a first list, or with an empty one, only the title and explanation are kept
    // together.
    if (!setting.OptionLists.empty() && !setting.OptionLists.front().empty())
        firstRow = 10 + RowHeight(canvas, setting.OptionLists.front().front(), columns);
    // The title stays with its explanation and the table's first row.
    pager.Reserve(titleHeight + textHeight + firstRow + 8);
    canvas.Text({pager.Left(), pager.Y(), pager.Width(), titleHeight}, setting.Title, kHeadingFont, kInk);
    pager.Advance(titleHeight + 2);
    if (textHeight > 0) {
        canvas.Text({pager.Left(), pager.Y(), pager.Width(), textHeight}, setting.Explanation, kBodyFont, kInk);
        pager.Advance(textHeight + 4);
    }
    for (const std::vector<TSheetOption>& options : setting.OptionLists) {
        // An empty list draws no header row, and skipping it here also keeps PaintUnitTable from
        // dividing by zero.
        if (options.empty())
            continue;
        PaintHeaderRow(pager, columns);
        for (const TSheetOption& option : options) {
            const double height = RowHeight(canvas, option, columns);
            // Tested here and not left to Reserve, because after a break the title and the column
            // headings have to be repeated before the row is drawn.
            if (pager.Room() < height) {
                pager.NewPage();
                const std::string continued = Substitute(Tr("TBenchSheet", "%1 (continued)"), {setting.Title});
                canvas.Text({pager.Left(), pager.Y(), pager.Width(), 6}, continued, kBodyBoldFont, kInk);
                pager.Advance(canvas.TextHeight(continued, pager.Width(), kBodyBoldFont) + 2);
                PaintHeaderRow(pager, columns);
            }
            PaintRow(pager, option, columns, height);
        }
        pager.Advance(6);
        if (perUnit) {
            PaintUnitTable(pager, setting, options);
            pager.Advance(6);
        }
    }
    pager.Advance(4);
}
