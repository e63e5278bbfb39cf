// The two explanatory panels and a sheet of jumper drawings as they are drawn: every drawing in its
// place, orientation and state on the panel's own colour, each label's text inside its bounds and
// nothing else on the panel, and the real window showing the same pictures beside its option lists.
// The pictures are also saved beside the test program (look/*.png) for a person to look at.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "app/MainForm.h"
#include "platform/controls/Button.h"
#include "platform/graphics/Bitmap.h"
#include "platform/qt/BitmapImage.h"
#include "platform/qt/QtHandle.h"
#include "tests/controls/jumpers/JumperRender.h"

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
    ASSERT_FALSE(image.isNull()) << name;
    image.save(LookDir() + "/" + name);
}

TBitmap Surface(TWinControl& control, const char* name)
{
    TBitmap surface;
    control.PaintTo(surface); // the first paint may still turn a jumper over
    control.PaintTo(surface);
    Save(WrapBitmap(surface).copy(), name);
    return surface;
}

// Where a point of a jumper's landscape frame lands on its parent's surface, by the turn its
// orientation names.
TPoint OnSurface(const TControl& jumper, TOrientationType o, int x, int y)
{
    const bool portrait = o == otLeft || o == otRight;
    const int wf = portrait ? jumper.Height() : jumper.Width();
    const int hf = portrait ? jumper.Width() : jumper.Height();
    TPoint p{x, y};
    switch (o) {
    case otDown:
        p = {wf - 1 - x, hf - 1 - y};
        break;
    case otLeft:
        p = {y, wf - 1 - x};
        break;
    case otRight:
        p = {hf - 1 - y, x};
        break;
    default:
        break;
    }
    return {jumper.Left() + p.X, jumper.Top() + p.Y};
}

TColor FrameAt(TBitmap& s, const TControl& jumper, TOrientationType o, int x, int y)
{
    const TPoint p = OnSurface(jumper, o, x, y);
    return At(s, p.X, p.Y);
}

// Pixels of the label's bounds that differ from the panel: its text.
int InkIn(TBitmap& s, const TControl& label, TColor face)
{
    int ink = 0;
    for (int y = label.Top(); y < label.Top() + label.Height(); ++y)
        for (int x = label.Left(); x < label.Left() + label.Width(); ++x)
            ink += At(s, x, y) != face;
    return ink;
}

// Pixels of the panel outside its windowless children that are not the panel's colour.
int StrayPixels(TBitmap& s, const TWinControl& panel)
{
    const TColor face = ColorToRGB(panel.Color());
    int stray = 0;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) {
            bool covered = false;
            for (const TControl* c : panel.ControlList())
                covered = covered || (!c->IsWindowed() && c->BoundsRect().Contains({x, y}));
            stray += !covered && At(s, x, y) != face;
        }
    return stray;
}

// Landscape frame points of the three-pin jumper 43 x 18: the left and the right end of the base
// (under the shunt of jsLeft and of jsRight), the middle pin.
constexpr TPoint kLeftEnd{4, 9}, kRightEnd{39, 9}, kMiddlePin{21, 9};

TEST(PanelLook, PanelsAsDrawnByThemselves)
{
    TMainForm form(nullptr);
    const TColor clockFace = ColorToRGB(form.ClockPanel->Color());
    const TColor terminFace = ColorToRGB(form.TerminPanel->Color());
    ASSERT_NE(clockFace, ColorToRGB(clMaroon));
    ASSERT_NE(clockFace, ColorToRGB(clGray));

    // As stored: the clock shunt on the upper pair (jsLeft turned clockwise), both termination
    // jumpers open.
    TBitmap clock = Surface(*form.ClockPanel, "clock-panel.png");
    TBitmap termin = Surface(*form.TerminPanel, "termin-panel.png");
    const TThreeJumper& cj = *form.ClockJumper;
    EXPECT_EQ(FrameAt(clock, cj, otRight, kLeftEnd.X, kLeftEnd.Y), clMaroon);
    EXPECT_EQ(FrameAt(clock, cj, otRight, kRightEnd.X, kRightEnd.Y), clGray);
    EXPECT_EQ(FrameAt(clock, cj, otRight, kMiddlePin.X, kMiddlePin.Y), clYellow);
    EXPECT_EQ(FrameAt(clock, cj, otRight, 0, 0), clBlack) << "the shunt's outline";
    for (const TTwoJumper* j : {form.LDOutJumper, form.LDInJumper}) {
        EXPECT_EQ(FrameAt(termin, *j, otRight, 17, 9), clGray) << j->Name() << ": open between the pins";
        EXPECT_EQ(FrameAt(termin, *j, otRight, 0, 0), terminFace) << j->Name() << ": the panel's colour in the corner";
    }
    // Every label shows its text, and nothing else is drawn on the panels.
    for (const TLabel* l : {form.Label14})
        EXPECT_GT(InkIn(clock, *l, clockFace), 10) << l->Caption();
    for (const TLabel* l : {form.Label17, form.Label18})
        EXPECT_GT(InkIn(termin, *l, terminFace), 10) << l->Caption();
    EXPECT_EQ(StrayPixels(clock, *form.ClockPanel), 0);
    EXPECT_EQ(StrayPixels(termin, *form.TerminPanel), 0);

    // X8 moves the clock shunt to the lower pair; Terminate Tx closes the output jumper only.
    form.ClockBox->UserSelected(1);
    form.LDBox->UserSelected(1);
    clock = Surface(*form.ClockPanel, "clock-panel-x8.png");
    termin = Surface(*form.TerminPanel, "termin-panel-tx.png");
    EXPECT_EQ(FrameAt(clock, cj, otRight, kLeftEnd.X, kLeftEnd.Y), clGray);
    EXPECT_EQ(FrameAt(clock, cj, otRight, kRightEnd.X, kRightEnd.Y), clMaroon);
    EXPECT_EQ(FrameAt(termin, *form.LDOutJumper, otRight, 17, 9), clMaroon);
    EXPECT_EQ(FrameAt(termin, *form.LDOutJumper, otRight, 0, 0), clBlack);
    EXPECT_EQ(FrameAt(termin, *form.LDInJumper, otRight, 17, 9), clGray);
    EXPECT_EQ(StrayPixels(termin, *form.TerminPanel), 0);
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
    const QImage window = handle->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    Save(window, "panels-window.png");

    // The window shows each drawing exactly as its panel paints it, at the panel's place.
    for (TRadioPanel* panel : {form.ClockPanel, form.TerminPanel}) {
        TBitmap own;
        panel->PaintTo(own);
        for (const TControl* c : panel->ControlList()) {
            if (c->IsWindowed())
                continue;
            int differ = 0;
            for (int y = c->Top(); y < c->Top() + c->Height(); ++y)
                for (int x = c->Left(); x < c->Left() + c->Width(); ++x) {
                    const QRgb shown = window.pixel(panel->Left() + x, panel->Top() + y);
                    differ += RGB(qRed(shown), qGreen(shown), qBlue(shown)) != At(own, x, y);
                }
            EXPECT_EQ(differ, 0) << c->Name();
        }
    }
    // Both shunts closed by Terminate Both; the lists show what was chosen (entering the clock panel
    // chose X1).
    TBitmap termin;
    form.TerminPanel->PaintTo(termin);
    EXPECT_EQ(FrameAt(termin, *form.LDOutJumper, otRight, 17, 9), clMaroon);
    EXPECT_EQ(FrameAt(termin, *form.LDInJumper, otRight, 17, 9), clMaroon);
    for (auto [box, text] : {std::pair{form.ClockBox, "X1"}, std::pair{form.LDBox, "Terminate Both"}}) {
        auto* combo = qobject_cast<QComboBox*>(static_cast<TQtHandle*>(box->Handle())->Widget());
        ASSERT_NE(combo, nullptr) << box->Name();
        EXPECT_EQ(combo->currentText().toStdString(), text);
        EXPECT_TRUE(combo->isVisible());
        EXPECT_EQ(combo->geometry(), QRect(box->Left(), box->Top(), box->Width(), box->Height()));
    }
    form.ClockPanel->SetParent(&form);
    form.TerminPanel->SetParent(&form);
}

// Every orientation and state on a white radio panel, with the default border and without.
TEST(PanelLook, JumperSheet)
{
    TRadioPanel sheet(nullptr);
    sheet.SetBounds(0, 0, 420, 150);
    sheet.SetColor(clWhite);
    struct TProbe {
        TControl* Jumper;
        TOrientationType Orientation;
        TPoint At;
        TColor Expected;
        std::string What;
    };
    std::vector<TProbe> probes;
    auto place = [&](TControl* j, int x, int y, int w, int h, TOrientationType o) {
        j->SetParent(&sheet);
        j->SetBounds(x, y, o == otLeft || o == otRight ? h : w, o == otLeft || o == otRight ? w : h);
        return j->Width() + 4;
    };
    int x = 4;
    for (TOrientationType o : {otUp, otDown, otLeft, otRight})
        for (bool closed : {false, true}) {
            auto* two = new TTwoJumper(&sheet);
            x += place(two, x, 4, 34, 18, o);
            two->SetOrientation(o);
            two->SetClosed(closed);
            const std::string what = "two-pin " + std::to_string(o) + (closed ? " closed" : " open");
            probes.push_back({two, o, {17, 9}, closed ? clMaroon : clGray, what + ": between the pins"});
            probes.push_back({two, o, {0, 0}, closed ? clBlack : clWhite, what + ": frame corner"});
            probes.push_back({two, o, {11, 9}, clYellow, what + ": a pin"});
        }
    x = 4;
    for (TOrientationType o : {otUp, otDown, otLeft, otRight})
        for (TJumperState s : {jsOpen, jsLeft, jsRight}) {
            auto* three = new TThreeJumper(&sheet);
            x += place(three, x, 50, 43, 18, o);
            three->SetOrientation(o);
            three->SetJumperState(s);
            const std::string what = "three-pin " + std::to_string(o) + " state " + std::to_string(s);
            probes.push_back({three, o, kLeftEnd, s == jsLeft ? clMaroon : clGray, what + ": left end"});
            probes.push_back({three, o, kRightEnd, s == jsRight ? clMaroon : clGray, what + ": right end"});
            probes.push_back({three, o, kMiddlePin, clYellow, what + ": middle pin"});
        }
    // Without a border the base loses its black line, the three-pin shunt keeps its own.
    x = 4;
    for (TJumperState s : {jsOpen, jsLeft, jsRight}) {
        auto* three = new TThreeJumper(&sheet);
        x += place(three, x, 100, 70, 20, otUp);
        three->SetBorderStyle(bsNone);
        three->SetJumperState(s);
        const std::string what = "borderless three-pin state " + std::to_string(s);
        probes.push_back({three, otUp, {1, 10}, s == jsLeft ? clMaroon : clGray, what + ": base edge"});
        probes.push_back({three, otUp, {0, 10}, s == jsLeft ? clBlack : clWhite, what + ": left shunt edge"});
        probes.push_back({three, otUp, {69, 10}, s == jsRight ? clBlack : clWhite, what + ": right shunt edge"});
    }
    for (bool closed : {false, true}) {
        auto* two = new TTwoJumper(&sheet);
        x += place(two, x, 100, 60, 18, otUp);
        two->SetBorderStyle(closed ? bsNone : bsSingle);
        two->SetClosed(closed);
        const std::string what = closed ? "borderless closed two-pin" : "open two-pin 60 wide";
        probes.push_back({two, otUp, {0, 0}, closed ? clMaroon : clWhite, what + ": corner"});
        probes.push_back({two, otUp, {1, 9}, closed ? clMaroon : clBlack, what + ": left edge"});
    }
    TBitmap s = Surface(sheet, "jumper-sheet.png");
    for (const TProbe& p : probes)
        EXPECT_EQ(FrameAt(s, *p.Jumper, p.Orientation, p.At.X, p.At.Y), ColorToRGB(p.Expected)) << p.What;
    EXPECT_EQ(StrayPixels(s, sheet), 0);
}

} // namespace
