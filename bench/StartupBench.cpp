// Start-up costs: reading the stored layout, decoding the photograph, and start to first painted
// window next to a bare toolkit window of the same size.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include <memory>

#include "app/MainForm.h"
#include "platform/JPEGImage.h"
#include "platform/LayoutParser.h"
#include "platform/Resources.h"
#include "platform/WidgetHandle.h"

namespace {

void LayoutLoad(benchmark::State& state)
{
    const std::string layout = MainFormLayout();
    for (auto _ : state) {
        TMainForm form(nullptr, layout);
        benchmark::DoNotOptimize(form.BoardImage1);
    }
}
BENCHMARK(LayoutLoad)->Unit(benchmark::kMillisecond);

void JpegDecode(benchmark::State& state)
{
    const std::string photo = ReadResource(":/layout/MainForm.lay");
    // The photograph as the build embedded it: read it back from a parsed layout.
    const TLayoutObject tree = ParseLayout(photo);
    std::vector<uint8_t> jpeg;
    for (const TLayoutObject& child : tree.Children)
        for (const TLayoutProperty& p : child.Properties)
            if (p.Name == "Picture.Data")
                jpeg.assign(p.Value.Bytes.begin() + 1 + p.Value.Bytes[0] + 4, p.Value.Bytes.end());
    for (auto _ : state) {
        TJPEGImage image;
        image.LoadFromBytes(jpeg.data(), jpeg.size());
        benchmark::DoNotOptimize(image.Width());
    }
}
BENCHMARK(JpegDecode)->Unit(benchmark::kMillisecond);

void StartToPaintGuide(benchmark::State& state)
{
    const std::string layout = MainFormLayout();
    for (auto _ : state) {
        auto form = std::make_unique<TMainForm>(nullptr, layout);
        form->OnActivate = nullptr;
        form->ShowForm();
        form->Handle()->RepaintNow();
        QApplication::processEvents();
        state.PauseTiming();
        form.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(StartToPaintGuide)->Unit(benchmark::kMillisecond);

void StartToPaintBareQt(benchmark::State& state)
{
    for (auto _ : state) {
        auto window = std::make_unique<QWidget>();
        window->resize(1024, 738);
        window->show();
        window->repaint();
        QApplication::processEvents();
        state.PauseTiming();
        window.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(StartToPaintBareQt)->Unit(benchmark::kMillisecond);

} // namespace
