// The main window's first paint at device scale 1 and 2: preparing its controls (the board centred,
// the nine circles' images over the photograph) and painting the window's and the board's surfaces,
// as the first frame does. At 2 the 2x photograph is decoded beforehand, as the program does beside
// the window's making.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>

#include "app/MainForm.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Picture.h"
#include "platform/testing/TestServices.h"

namespace {

void FirstPaintAtScale(benchmark::State& state)
{
    const double scale = static_cast<double>(state.range(0));
    const std::string layout = MainFormLayout();
    for (auto _ : state) {
        state.PauseTiming();
        TestServices().Reset();
        auto form = std::make_unique<TMainForm>(nullptr, layout);
        form->OnActivate = nullptr;
        form->SetBounds(0, 0, 1024, 768);
        form->SetDeviceScale(scale);
        form->BoardImage1->Picture()->PrepareFor(scale);
        TBitmap window, board;
        state.ResumeTiming();
        form->PrepareControls();
        form->PaintTo(window);
        form->BoardImage1->PaintTo(board);
        benchmark::DoNotOptimize(board.Bits());
        state.PauseTiming();
        form.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(FirstPaintAtScale)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
