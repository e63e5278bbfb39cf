// What the desktop decides: the real frame and menu bar, the palette's colours, readable text,
// fonts of the stored widths, and combo boxes that keep their own items.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPalette>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/controls/ComboBox.h"
#include "platform/controls/RichEdit.h"
#include "platform/forms/Form.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/TextRendering.h"
#include "platform/qt/DesktopPalette.h"
#include "platform/qt/QtFont.h"
#include "platform/qt/QtHandle.h"

namespace {

TEST(FrameModel, ARealFrameKeepsTheClientSizeAndMovesOuterSizeAndLimits)
{
    TForm form(nullptr);
    form.SetBorderStyle(bsSizeToolWin);
    form.SetClientWidth(222);
    form.SetClientHeight(181);
    EXPECT_EQ(form.Width(), 230); // described: border 4, caption 16
    EXPECT_EQ(form.Height(), 205);
    form.Constraints().MinWidth = 230;
    form.Constraints().MinHeight = 205;

    // openbox's tool-window frame: 1 at the sides, 20 on top, 5 below.
    form.FrameReported({1, 20, 1, 5}, 24);
    EXPECT_EQ(form.ClientWidth(), 222);
    EXPECT_EQ(form.ClientHeight(), 181);
    EXPECT_EQ(form.Width(), 224);
    EXPECT_EQ(form.Height(), 206);
    EXPECT_EQ(form.Constraints().MinWidth, 224);
    EXPECT_EQ(form.Constraints().MinHeight, 206);
    EXPECT_EQ(form.ClientOrigin().X, 1);
    EXPECT_EQ(form.ClientOrigin().Y, 20);

    // Another border style: the described frame again until the window manager reports anew.
    form.SetBorderStyle(bsSizeable);
    EXPECT_EQ(form.ClientWidth(), 224 - 8);
}

// Contrast as the web's rules define it, worked out here independently of the program.
double ContrastOf(TColor a, TColor b)
{
    const auto lum = [](TColor c) {
        const auto ch = [](int v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * ch(GetRValue(c)) + 0.7152 * ch(GetGValue(c)) + 0.0722 * ch(GetBValue(c));
    };
    const double la = lum(a), lb = lum(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A text with a colour of its own that reads badly keeps its hue and becomes just dark (or light)
// enough for 4.5:1; the background, given by the layout, never changes.
TEST(FrameModel, OnlyANormalWindowWithAMinimiseBoxOffersMinimise)
{
    struct Case {
        TFormBorderStyle style;
        TFormStyle formStyle;
        TBorderIcons icons;
        bool offers;
    };
    const Case cases[] = {
        {bsSizeable, fsNormal, biSystemMenu | biMinimize | biMaximize, true},
        {bsSingle, fsNormal, biSystemMenu | biMinimize, true},
        {bsSizeable, fsNormal, biSystemMenu | biMaximize, false},
        {bsSizeToolWin, fsNormal, biSystemMenu | biMinimize | biMaximize, false},
        {bsToolWindow, fsStayOnTop, biSystemMenu | biMinimize, false},
        {bsDialog, fsNormal, biSystemMenu | biMinimize, false},
        {bsNone, fsNormal, biSystemMenu | biMinimize, false},
    };
    for (const Case& c : cases) {
        TForm form(nullptr);
        form.SetBorderStyle(c.style);
        form.SetFormStyle(c.formStyle);
        form.SetBorderIcons(c.icons);
        EXPECT_EQ(form.OffersMinimize(), c.offers) << int(c.style) << " " << int(c.formStyle) << " " << int(c.icons);
    }
}

TEST(SystemColours, ColouredTextKeepsItsHueAndReachesReadableContrast)
{
    const struct {
        TColor Text, Background;
        bool Darker;
    } cases[] = {
        {RGB(255, 255, 64), RGB(0xDD, 0xDD, 0xDD), true}, // the help text's yellow on its light box
        {RGB(255, 64, 64), RGB(0xDD, 0xDD, 0xDD), true},  // its red
        {clRed, clWhite, true},
        {RGB(0, 0, 128), RGB(30, 30, 30), false}, // navy on a dark window becomes a lighter blue
    };
    for (const auto& c : cases) {
        const TColor shown = ReadableOn(c.Text, c.Background);
        SCOPED_TRACE(testing::Message() << std::hex << c.Text << " on " << c.Background << " shown " << shown);
        EXPECT_GE(ContrastOf(shown, c.Background), 4.5);
        EXPECT_LT(ContrastOf(shown, c.Background), 4.8) << "no darker or lighter than it must be";
        const QColor before(GetRValue(c.Text), GetGValue(c.Text), GetBValue(c.Text));
        const QColor after(GetRValue(shown), GetGValue(shown), GetBValue(shown));
        EXPECT_NEAR(after.hslHueF(), before.hslHueF(), 0.01) << "the hue stays";
        EXPECT_EQ(after.lightnessF() < before.lightnessF(), c.Darker);
    }
    // Yellow stays a yellow, not black: red and green equal, both well above blue.
    const TColor yellow = ReadableOn(RGB(255, 255, 64), RGB(0xDD, 0xDD, 0xDD));
    EXPECT_EQ(GetRValue(yellow), GetGValue(yellow));
    EXPECT_GT(GetRValue(yellow), 60);
    EXPECT_LT(GetBValue(yellow), GetRValue(yellow) / 2);
}

// openbox frames a maximised window in steps (top 19 and bottom 4, then 19 and 0) and resizes its
// inside in between; whichever comes first, the outer size ends as the screen's.
TEST(FrameModel, AMaximisedWindowsOuterSizeIsItsInsidePlusTheFrameItHasNow)
{
    TForm form(nullptr);
    form.SetWindowState(wsMaximized);
    form.SetBounds(0, 0, 1024, 768);
    // What the realisation does with the inside the window manager gives: adds the frame as known.
    const auto inside = [&](int w, int h) {
        form.SetBounds(0, 0, w + form.Frame().Width(), h + form.Frame().Height());
    };
    form.FrameReported({0, 19, 0, 4}, 20);
    inside(1024, 745);
    EXPECT_EQ(form.Height(), 768);
    inside(1024, 749); // the inside grows before the final frame is announced
    form.FrameReported({0, 19, 0, 0}, 20);
    EXPECT_EQ(form.Width(), 1024);
    EXPECT_EQ(form.Height(), 768);
    EXPECT_EQ(form.ClientHeight(), 749);

    // The frame announced before the inside grows: the same end.
    form.FrameReported({0, 19, 0, 4}, 20);
    inside(1024, 745);
    form.FrameReported({0, 19, 0, 0}, 20);
    inside(1024, 749);
    EXPECT_EQ(form.Height(), 768);
    EXPECT_EQ(form.ClientHeight(), 749);
}

TEST(SystemColours, FollowThePaletteAndTextStaysReadable)
{
    const QPalette saved = QApplication::palette();
    QPalette dark = saved;
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::WindowText, QColor(240, 240, 240));
    QApplication::setPalette(dark);
    FollowDesktopPalette();
    EXPECT_EQ(ColorToRGB(clBtnFace), RGB(53, 53, 53));
    EXPECT_EQ(ColorToRGB(clWindow), RGB(30, 30, 30));
    EXPECT_EQ(ColorToRGB(clWindowText), RGB(230, 230, 230));
    // Explicit colours never change.
    EXPECT_EQ(ColorToRGB(clWhite), RGB(255, 255, 255));
    EXPECT_EQ(ColorToRGB(RGB(0, 128, 0)), RGB(0, 128, 0));

    const struct {
        TColor Text, Background, Expected;
    } cases[] = {
        {clBlack, clWindow, clWhite},            // an explicit black header on the dark window
        {clWindowText, clWindow, clWindowText},  // the palette's own pair
        {clWindowText, RGB(0xDD, 0xDD, 0xDD), clBlack}, // light palette text on a light explicit box
        {RGB(192, 0, 0), clWhite, RGB(192, 0, 0)}, // coloured words that read well stay as they are
        {RGB(255, 255, 64), clWindow, RGB(255, 255, 64)}, // the help text's yellow on a dark box
        {RGB(64, 64, 255), RGB(0xDD, 0xDD, 0xDD), RGB(64, 64, 255)}, // its blue reads on the light box
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadableOn(c.Text, c.Background), c.Expected) << std::hex << c.Text << " on " << c.Background;

    QApplication::setPalette(saved);
    ResetSystemColors();
    EXPECT_EQ(ColorToRGB(clBtnFace), RGB(240, 240, 240));
}

TEST(Fonts, WindowsNamesMapToFontsOfTheStoredWidths)
{
    TFont font;
    font.Name = "MS Sans Serif";
    font.Height = -11;
    // The line height the stored layouts were made for, so they are not scaled.
    EXPECT_EQ(MeasureTextHeight(font), 13);
    // The termination list's longest item fits its 112-pixel box (text area without the button).
    EXPECT_LE(MeasureTextWidth(font, "Terminate Neither"), 112 - 16 - 6);
    EXPECT_EQ(QFontInfo(ToQFont(font)).family(), "Liberation Sans");
    font.Name = "Verdana";
    EXPECT_EQ(QFontInfo(ToQFont(font)).family(), "DejaVu Sans");
}

TEST(ComboBoxes, TypedTextNeverBecomesAnItem)
{
    auto form = std::make_unique<TForm>(nullptr);
    auto* combo = new TComboBox(form.get());
    combo->SetParent(form.get());
    combo->Items().Add("X1");
    combo->Items().Add("X8");
    form->ShowForm();
    auto* box = static_cast<QComboBox*>(dynamic_cast<TQtHandle*>(combo->Handle())->Widget());
    ASSERT_TRUE(box->isEditable());
    box->lineEdit()->setText("Hello");
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box->lineEdit(), &press);
    QApplication::processEvents();
    EXPECT_EQ(box->count(), 2);
    EXPECT_EQ(combo->Items().Count(), 2);
}

// In a rich-text box the words with a colour of their own are made readable on the box's colour;
// text without one keeps the box's readable default.
TEST(SystemColours, RichTextWordsInTheirOwnColourReadOnTheBox)
{
    for (const TColor box : {RGB(0xDD, 0xDD, 0xDD), RGB(30, 30, 30)}) {
        auto form = std::make_unique<TForm>(nullptr);
        auto* rich = new TRichEdit(form.get());
        rich->SetParent(form.get());
        rich->SetColor(box);
        rich->SetRichText("{\\rtf1\\ansi{\\colortbl\\red64\\green64\\blue64;\\red255\\green255\\blue64;}"
                          "\\cf0 Plain {\\cf1 Yellow circles} end.}");
        form->ShowForm();
        auto* edit = static_cast<QTextEdit*>(dynamic_cast<TQtHandle*>(rich->Handle())->Widget());
        QColor yellow;
        for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().text().contains("Yellow"))
                    yellow = it.fragment().charFormat().foreground().color();
        ASSERT_TRUE(yellow.isValid());
        const TColor shown = RGB(yellow.red(), yellow.green(), yellow.blue());
        SCOPED_TRACE(testing::Message() << std::hex << "on " << box << " shown " << shown);
        EXPECT_GE(ContrastOf(shown, box), 4.5);
        EXPECT_EQ(yellow.red(), yellow.green()) << "still a yellow";
        if (box == RGB(30, 30, 30)) {
            EXPECT_EQ(shown, RGB(255, 255, 64)) << "yellow on a dark box stays as it is";
        }
    }
}

} // namespace
