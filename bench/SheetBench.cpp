// The bench sheet written as a PDF from the guide on the screen: the private copy of the layout,
// every option's handler, the jumpers at the PDF's resolution, the pages and the file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "app/GuideSheet.h"
#include "app/MainForm.h"
#include "platform/forms/SheetPrinting.h"
#include "platform/testing/TestServices.h"

static void SheetWrittenAsPdf(benchmark::State& state)
{
    TestServices().Reset();
    auto form = std::make_unique<TMainForm>(nullptr);
    const std::string path = "/tmp/setup-bench-sheet.pdf";
    for (auto _ : state) {
        std::string error;
        if (!SheetPrinter().WritePdf(path, "VELUM-4 settings", TPaperSize::A4, GuideSheetPaint(NewMainFormCopy, form.get()), error))
            state.SkipWithError(error.c_str());
    }
    std::remove(path.c_str());
}
BENCHMARK(SheetWrittenAsPdf)->Unit(benchmark::kMillisecond);
