// Starts as a program does and exits at its first painted window: `guide` builds the setup guide's
// main window from its stored layout, `bare` shows a plain toolkit window of the same size with the
// same menu bar.
#include <QApplication>
#include <QMenuBar>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <cstring>
#include <memory>

#include "app/MainForm.h"
#include "platform/Application.h"
#include "platform/Startup.h"
#include "platform/WidgetHandle.h"

namespace {

// The parent measures from its spawn call to this moment, so start-up counts and tear-down does not.
void ReportFirstPaint()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    const bool guide = argc > 1 && std::strcmp(argv[1], "guide") == 0;
    if (guide) {
        std::string error;
        if (!InitializeApplication(argc, argv, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        auto* form = new TMainForm(Application);
        form->ShowForm();
        form->Handle()->RepaintNow();
        QApplication::processEvents();
        ReportFirstPaint();
        FinalizeApplication();
        return 0;
    }
    QApplication app(argc, argv);
    QWidget window;
    // The same menu bar: any window with a menu loads fonts before its first paint.
    auto* bar = new QMenuBar(&window);
    bar->addMenu("&File")->addAction("&Exit");
    bar->addMenu("&Settings");
    bar->addMenu("&Help")->addAction("H&ow to use this program");
    window.resize(1024, 738);
    window.show();
    window.repaint();
    QApplication::processEvents();
    ReportFirstPaint();
    return 0;
}
