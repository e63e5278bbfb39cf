// What the desktop decides: the real frame and menu bar, the palette's colours, readable text,
// fonts of the stored widths, and combo boxes that keep their own items.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPalette>
#include <QKeyEvent>

#include <memory>

#include "platform/controls/ComboBox.h"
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
        {clRed, clWhite, clRed},                 // coloured words that read well stay as they are
        {RGB(0, 0, 128), clWindow, clWhite},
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

} // namespace
