// The first activation's set-up of the supporter's windows up to the help window on screen, with a
// driver that reports a few cards and one that reports 20 000 (a damaged or hostile driver).
#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>
#include <string>

#include "controls/supporter/SetupSupporter.h"
#include "controls/supporter/PCIForm.h"
#include "driver/KorDrv.h"
#include "platform/controls/Memo.h"
#include "platform/forms/Form.h"
#include "platform/os/DynamicLibrary.h"
#include "platform/testing/TestServices.h"

namespace {

int32_t gReportedCards = 0;

int32_t ReportedCards() { return gReportedCards; }
void AnyEntryPoint() {}

// The driver library with every entry point; GetNumCards reports gReportedCards.
class TReportingDriver : public IDynamicLibraryService {
public:
    void* Load(const std::string&) override { return this; }
    void* Symbol(void*, const std::string& name) override
    {
        return name == "GetNumCards" ? reinterpret_cast<void*>(&ReportedCards)
                                     : reinterpret_cast<void*>(&AnyEntryPoint);
    }
};

void InstalledCardsToHelpWindow(benchmark::State& state)
{
    gReportedCards = static_cast<int32_t>(state.range(0));
    TReportingDriver driver;
    TLibraryLoaderScope loading(driver);
    for (auto _ : state) {
        state.PauseTiming();
        TestServices().Reset();
        ResetDriverBinding();
        auto main = std::make_unique<TForm>(nullptr);
        auto* sup = new TSetupSupporter(main.get());
        sup->SetCompanyName("KORVEL");
        sup->SetCardNameA("VELUM-4");
        sup->OnGetCardString = [](TObject*, int32_t card) {
            return "VELUM-4 card " + std::to_string(card) + " at 0xE000";
        };
        main->ShowForm();
        QApplication::processEvents();
        state.ResumeTiming();

        sup->SetupWindows();
        while (sup->HelpForm() == nullptr || !sup->HelpForm()->Visible())
            TestServices().Timers.Advance(10);
        QApplication::processEvents();

        state.PauseTiming();
        if (sup->PCIForm()->PCIMemo()->Lines().Count() > 65)
            state.SkipWithError("the list is not capped");
        main.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(InstalledCardsToHelpWindow)->Arg(3)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace
