// The circles' shaded images at the first paint, and hover to popup shown: the first opening, which
// builds the popup, and a re-show of the hidden one.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>
#include <vector>

#include "platform/controls/Keys.h"
#include "app/MainForm.h"
#include "controls/board/PopupForm.h"
#include "controls/board/ShadeEllipse.h"
#include "platform/graphics/Bitmap.h"
#include "platform/testing/TestServices.h"

namespace {

// The main window shown; with painted, its board image has had its first paint and the event
// loop has run, so nothing is left pending.
std::unique_ptr<TMainForm> ShownMainWindow(bool painted)
{
    TestServices().Reset();
    auto form = std::make_unique<TMainForm>(nullptr);
    form->OnActivate = nullptr;
    form->ShowForm();
    if (painted) {
        TBitmap surface;
        form->BoardImage1->PaintTo(surface);
        QApplication::processEvents();
    }
    return form;
}

std::vector<TBoardHighlight*> Circles(const TMainForm& form)
{
    std::vector<TBoardHighlight*> out;
    for (TControl* c : form.BoardImage1->ControlList())
        if (auto* circle = dynamic_cast<TBoardHighlight*>(c))
            out.push_back(circle);
    return out;
}

// The images of the nine circles as built at the first paint: for each circle, three copies of the
// photograph beneath it, each shaded. The photograph is taken from a paint of the board with the
// circles hidden, so the shading sees the real texture.
void BuildNineCirclesImages(benchmark::State& state)
{
    auto form = ShownMainWindow(false);
    const std::vector<TBoardHighlight*> circles = Circles(*form);
    for (TBoardHighlight* c : circles)
        c->SetVisible(false);
    TBitmap photo;
    form->BoardImage1->PaintTo(photo);
    std::vector<TBitmap> beneath(circles.size()), images(3 * circles.size());
    for (size_t i = 0; i < circles.size(); ++i) {
        const TBoardHighlight* c = circles[i];
        beneath[i].SetSize(c->Width(), c->Height());
        for (int y = 0; y < c->Height(); ++y)
            for (int x = 0; x < c->Width(); ++x)
                beneath[i].ScanLine(y)[x] = photo.ScanLine(c->Top() + y)[c->Left() + x];
    }
    for (auto _ : state) {
        for (size_t i = 0; i < circles.size(); ++i) {
            const TBoardHighlight* c = circles[i];
            const int a = c->Width() - 1, b = c->Height() - 1;
            const struct {
                bool accent;
                float opacity;
            } kinds[] = {{false, c->RestOpacity()}, {true, c->AccentOpacity()}, {false, c->LitOpacity()}};
            for (int k = 0; k < 3; ++k) {
                TBitmap& image = images[3 * i + k];
                image = beneath[i];
                ShadeEllipse(image, a, b, kinds[k].accent, c->CircleColor(), kinds[k].opacity);
            }
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BuildNineCirclesImages)->Unit(benchmark::kMicrosecond);

// The board image's first paint: the photograph, then each circle captures what lies beneath it,
// builds its three images and adds its menu entry. Step 0 paints the board alone (circles hidden),
// step 1 adds the circles' images without menu entries, step 2 is the whole first paint; the
// images cost the difference between steps 1 and 0. BoardRepaint is every later paint.
void BoardFirstPaint(benchmark::State& state)
{
    const int step = static_cast<int>(state.range(0));
    TBitmap surface;
    for (auto _ : state) {
        state.PauseTiming();
        auto form = ShownMainWindow(false);
        if (step == 0)
            for (TBoardHighlight* c : Circles(*form))
                c->SetVisible(false);
        if (step < 2)
            form->BoardImage1->SetMenu(nullptr);
        if (form->ClockHighlight->ImagesBuilt())
            state.SkipWithError("painted before the measurement");
        state.ResumeTiming();
        form->BoardImage1->PaintTo(surface);
        state.PauseTiming();
        form.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BoardFirstPaint)->ArgName("step")->DenseRange(0, 2)->Unit(benchmark::kMicrosecond)->Iterations(50);

void BoardRepaint(benchmark::State& state)
{
    auto form = ShownMainWindow(true);
    TBitmap surface;
    for (auto _ : state)
        form->BoardImage1->PaintTo(surface);
}
BENCHMARK(BoardRepaint)->Unit(benchmark::kMicrosecond);

// The pointer moves onto a termination circle: the circles light, the popup is built, placed,
// shown (its window created) and the panel focused; the event loop then runs once.
void HoverToPopupFirstOpening(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto form = ShownMainWindow(true);
        TBoardHighlight* circle = form->TermHighlightB1;
        TestServices().Cursor.Pos = {0, 0};
        state.ResumeTiming();
        form->BoardImage1->MouseMoveAt(circle->Left() + 5, circle->Top() + 5);
        QApplication::processEvents();
        state.PauseTiming();
        if (circle->Popup() == nullptr || !circle->Popup()->Visible())
            state.SkipWithError("the popup did not open");
        form.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(HoverToPopupFirstOpening)->Unit(benchmark::kMillisecond)->Iterations(20);

// The same movement once the popup exists and is hidden: it is shown again where it was.
void HoverToPopupReShow(benchmark::State& state)
{
    auto form = ShownMainWindow(true);
    TBoardHighlight* circle = form->TermHighlightB1;
    TestServices().Cursor.Pos = {0, 0};
    const int x = circle->Left() + 5, y = circle->Top() + 5;
    form->BoardImage1->MouseMoveAt(x, y);
    form->BoardImage1->MouseMoveAt(500, 400);
    QApplication::processEvents();
    for (auto _ : state) {
        form->BoardImage1->MouseMoveAt(x, y);
        QApplication::processEvents();
        state.PauseTiming();
        if (!circle->Popup()->Visible())
            state.SkipWithError("the popup did not open");
        form->BoardImage1->MouseMoveAt(500, 400);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(HoverToPopupReShow)->Unit(benchmark::kMillisecond);

// The keyboard moves the focus ring from the Baud Multiplier circle to the termination circles
// and back (the termination group lights and goes out); the board repaints once.
void HoverByKeyFocusMove(benchmark::State& state)
{
    auto form = ShownMainWindow(true);
    form->Activate();
    form->FocusControl(form->BoardImage1);
    form->BoardImage1->SetFocusedChild(form->ClockHighlight);
    QApplication::processEvents();
    for (auto _ : state) {
        form->BoardImage1->KeyDownAt(VK_RIGHT);
        QApplication::processEvents();
        state.PauseTiming();
        if (!form->TermHighlightA1->KeyLit())
            state.SkipWithError("the focus did not move");
        form->BoardImage1->KeyDownAt(VK_LEFT);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(HoverByKeyFocusMove)->Unit(benchmark::kMillisecond);

} // namespace
