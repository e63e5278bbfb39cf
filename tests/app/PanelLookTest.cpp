// Renders the two explanatory panels and a sheet of jumper drawings into PNG files beside the test
// program (look/*.png), so that a person can look at them closely.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QWidget>
#include <memory>
#include <string>

#include "app/MainForm.h"
#include "platform/graphics/Bitmap.h"
#include "platform/controls/Button.h"
#include "platform/qt/BitmapImage.h"
#include "platform/qt/QtHandle.h"

namespace {

QString LookDir()
{
    const QString program = QFileInfo("/proc/self/exe").canonicalFilePath();
    const QString path = QFileInfo(program).absolutePath() + "/look";
    QDir().mkpath(path);
    return path;
}

void Save(const QImage& image, const char* name)
{
    const QString file = LookDir() + "/" + name;
    ASSERT_FALSE(image.isNull()) << name;
    EXPECT_TRUE(image.save(file)) << file.toStdString();
}

void SaveSurface(TWinControl& control, const char* name)
{
    TBitmap surface;
    control.PaintTo(surface); // the first paint may still turn a jumper over
    control.PaintTo(surface);
    EXPECT_EQ(surface.Width(), control.ClientWidth());
    Save(WrapBitmap(surface).copy(), name);
}

TEST(PanelLook, PanelsAsDrawnByThemselves)
{
    TMainForm form(nullptr);
    SaveSurface(*form.ClockPanel, "clock-panel.png");
    SaveSurface(*form.TerminPanel, "termin-panel.png");
    form.ClockBox->UserSelected(1);
    form.LDBox->UserSelected(1);
    SaveSurface(*form.ClockPanel, "clock-panel-x8.png");
    SaveSurface(*form.TerminPanel, "termin-panel-tx.png");
}

TEST(PanelLook, PanelsInAWindowWithTheirLists)
{
    TMainForm form(nullptr);
    auto host = std::make_unique<TForm>(nullptr);
    host->SetBorderStyle(bsNone);
    host->SetBounds(0, 0, 230, 170);
    form.ClockPanel->SetParent(host.get());
    form.TerminPanel->SetParent(host.get());
    form.ClockPanel->SetBounds(0, 0, form.ClockPanel->Width(), form.ClockPanel->Height());
    form.TerminPanel->SetBounds(0, 80, form.TerminPanel->Width(), form.TerminPanel->Height());
    form.ClockPanel->Show();
    form.TerminPanel->Show();
    host->ShowForm();
    host->FocusControl(form.ClockBox);
    host->FocusControl(form.LDBox);
    form.LDBox->UserSelected(3);
    auto* handle = static_cast<TQtHandle*>(host->Handle());
    ASSERT_NE(handle, nullptr);
    Save(handle->Widget()->grab().toImage(), "panels-window.png");
    form.ClockPanel->SetParent(&form);
    form.TerminPanel->SetParent(&form);
}

TEST(PanelLook, JumperSheet)
{
    // Every orientation and state on a white radio panel, with the default border and without.
    TRadioPanel sheet(nullptr);
    sheet.SetBounds(0, 0, 420, 150);
    sheet.SetColor(clWhite);
    int x = 4;
    for (TOrientationType o : {otUp, otDown, otLeft, otRight}) {
        const bool portrait = o == otLeft || o == otRight;
        for (int closed = 0; closed < 2; ++closed) {
            auto* two = new TTwoJumper(&sheet);
            two->SetParent(&sheet);
            two->SetBounds(x, 4, portrait ? 18 : 34, portrait ? 34 : 18);
            two->SetOrientation(o);
            two->SetClosed(closed == 1);
            x += two->Width() + 4;
        }
    }
    x = 4;
    for (TOrientationType o : {otUp, otDown, otLeft, otRight}) {
        const bool portrait = o == otLeft || o == otRight;
        for (TJumperState s : {jsOpen, jsLeft, jsRight}) {
            auto* three = new TThreeJumper(&sheet);
            three->SetParent(&sheet);
            three->SetBounds(x, 50, portrait ? 18 : 43, portrait ? 43 : 18);
            three->SetOrientation(o);
            three->SetJumperState(s);
            x += three->Width() + 4;
        }
    }
    x = 4;
    for (TJumperState s : {jsOpen, jsLeft, jsRight}) {
        auto* three = new TThreeJumper(&sheet);
        three->SetParent(&sheet);
        three->SetBounds(x, 100, 70, 20);
        three->SetBorderStyle(bsNone);
        three->SetJumperState(s);
        x += 74;
    }
    for (int closed = 0; closed < 2; ++closed) {
        auto* two = new TTwoJumper(&sheet);
        two->SetParent(&sheet);
        two->SetBounds(x, 100, 60, 18);
        two->SetBorderStyle(closed ? bsNone : bsSingle);
        two->SetClosed(closed == 1);
        x += 64;
    }
    SaveSurface(sheet, "jumper-sheet.png");
}

} // namespace
