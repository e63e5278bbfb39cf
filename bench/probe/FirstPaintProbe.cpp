// Starts as a program does and reports the moment its window is first painted: `guide` builds the
// setup guide's main window from its stored layout, `bare` shows a plain toolkit window of the same
// size with the same menu bar.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMenuBar>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstring>
#include <ctime>

#include "app/GuideStart.h"
#include "platform/core/Backend.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtHandle.h"

namespace {

// The parent measures from its spawn call to this moment, so start-up counts and tear-down does not.
void ReportFirstPaint()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stdout);
}

// A window paints when it is first exposed: report once that expose has been handled in full.
class TFirstPaintWatch : public QObject {
public:
    bool Painted = false;

    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* window = qobject_cast<QWindow*>(object);
        if (Painted || window == nullptr || event->type() != QEvent::Expose)
            return false;
        object->removeEventFilter(this);
        QCoreApplication::sendEvent(object, event);
        if (window->isExposed()) {
            Painted = true;
            ReportFirstPaint();
        } else {
            object->installEventFilter(this);
        }
        return true;
    }
};

bool WaitForFirstPaint(QWidget* window)
{
    TFirstPaintWatch watch;
    window->windowHandle()->installEventFilter(&watch);
    QElapsedTimer clock;
    clock.start();
    while (!watch.Painted && clock.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return watch.Painted;
}

// The main form's window, whatever the language calls it.
QWidget* MainWindowWidget()
{
    auto* handle = Application->MainForm() != nullptr ? dynamic_cast<TQtHandle*>(Application->MainForm()->Handle()) : nullptr;
    return handle != nullptr ? handle->Widget() : nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    const bool guide = argc > 1 && std::strcmp(argv[1], "guide") == 0;
    if (guide) {
        // As the program starts, with its first paint in place of its event loop.
        InstallBackend(QtBackend());
        TProgramStart start = GuideStart();
        start.Run = [] {
            Application->MainForm()->ShowForm();
            QWidget* window = MainWindowWidget();
            return window != nullptr && WaitForFirstPaint(window) ? 0 : 1;
        };
        return RunProgram(argc, argv, start);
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
    return WaitForFirstPaint(&window) ? 0 : 1;
}
