// Start-up costs: reading the stored layout, decoding the photograph, and start to first painted
// window next to a bare toolkit window of the same size.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QWidget>

#include <memory>

#include "app/MainForm.h"
#include "platform/graphics/JPEGImage.h"
#include "platform/layout/LayoutParser.h"
#include "platform/controls/WidgetHandle.h"

namespace {

// Measures building the form from the layout text without showing it. The text is fetched once
// before the loop, so that cost is left out, but the form is destroyed inside the timed part and
// its destruction counts.
void LayoutLoad(benchmark::State& state)
{
    const std::string layout = MainFormLayout();
    for (auto _ : state) {
        TMainForm form(nullptr, layout);
        benchmark::DoNotOptimize(form.BoardImage1);
    }
}
BENCHMARK(LayoutLoad)->Unit(benchmark::kMillisecond);

// The photograph as the build embedded it, read back from the parsed layout.
std::vector<uint8_t> PhotoBytes()
{
    // Searches the root's direct children and takes the first match. In the value, one length
    // byte, that many further bytes and four more come before the JPEG data: with a length byte of
    // 10 the picture starts at offset 1 + 10 + 4 = 15.
    const TLayoutObject tree = ParseLayout(MainFormLayout());
    for (const TLayoutObject& child : tree.Children)
        for (const TLayoutProperty& p : child.Properties)
            if (p.Name == "Picture.Data")
                return std::vector<uint8_t>(p.Value.Bytes.begin() + 1 + p.Value.Bytes[0] + 4, p.Value.Bytes.end());
    // An empty result means that no direct child has the property.
    return {};
}

// Each pass decodes into a new image, so nothing carries over from the pass before; extracting the
// bytes is not timed.
void JpegDecode(benchmark::State& state)
{
    const std::vector<uint8_t> jpeg = PhotoBytes();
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
        // The handler is cleared before ShowForm so that its work does not run within the measured
        // time.
        form->OnActivate = nullptr;
        form->ShowForm();
        form->Handle()->RepaintNow();
        QApplication::processEvents();
        state.PauseTiming();
        form.reset();
        // Events left by the destroyed window are handled while the clock is stopped, so they do
        // not count against the next pass.
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(StartToPaintGuide)->Unit(benchmark::kMillisecond);

// The same window done directly in Qt: the photograph decoded by Qt from the same JPEG bytes and
// painted centred in a window of the same size with the same menu bar.
class TBarePhotoWindow : public QWidget {
public:
    // Decoding here puts the JPEG's cost inside the timed loop, since each pass makes a new
    // window. The bar is placed by hand because a plain QWidget has no layout to do it.
    explicit TBarePhotoWindow(const QByteArray& jpeg)
    {
        auto* bar = new QMenuBar(this);
        bar->addMenu("&File")->addAction("&Exit");
        bar->addMenu("&Settings");
        bar->addMenu("&Help")->addAction("H&ow to use this program");
        bar->setGeometry(0, 0, 1024, 20);
        FPhoto.loadFromData(jpeg, "JPEG");
    }

protected:
    // Centres on the whole client area, including the strip under the menu bar: a photograph 600
    // wide in a window 1024 wide starts at x = 212.
    void paintEvent(QPaintEvent*) override
    {
        ++Paints;
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.drawImage((width() - FPhoto.width()) / 2, (height() - FPhoto.height()) / 2, FPhoto);
    }

public:
    // Shared by all windows and never reset, so it keeps growing across passes and repeated runs.
    static inline int Paints = 0;

private:
    QImage FPhoto;
};

void StartToPaintBareQt(benchmark::State& state)
{
    const std::vector<uint8_t> bytes = PhotoBytes();
    // This constructor copies the bytes, once and outside the timing.
    const QByteArray jpeg(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    for (auto _ : state) {
        auto window = std::make_unique<TBarePhotoWindow>(jpeg);
        window->resize(1024, 738);
        window->show();
        // repaint() paints at once instead of queueing a paint for the event loop.
        window->repaint();
        QApplication::processEvents();
        state.PauseTiming();
        // The running total shows that painting took place; it is not a count per pass.
        state.counters["paints"] = TBarePhotoWindow::Paints;
        window.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(StartToPaintBareQt)->Unit(benchmark::kMillisecond);

// Uses the same bytes as JpegDecode, so the two results compare the decoders alone.
void QtJpegDecode(benchmark::State& state)
{
    const std::vector<uint8_t> bytes = PhotoBytes();
    const QByteArray jpeg(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    for (auto _ : state) {
        QImage image;
        image.loadFromData(jpeg, "JPEG");
        benchmark::DoNotOptimize(image.width());
    }
}
BENCHMARK(QtJpegDecode)->Unit(benchmark::kMillisecond);

} // namespace
