/*
 * Implements the program's event loop on Qt's: running and leaving it, watching a descriptor for
 * input and one-shot timers. Callbacks run from the loop, so they come only while events are being
 * processed. The caller holds a wrapper for each watch or timer, and destroying it ends the
 * callbacks.
 */
#include <QApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include "platform/qt/Realisations.h"
#include "platform/qt/ToolkitEnd.h"

namespace {

// The notifiers and timers belong to the application object, so they go with the toolkit whichever
// of the two ends first.
class TQtReadWatch : public IReadWatch {
public:
    explicit TQtReadWatch(QSocketNotifier* notifier) : FNotifier(notifier) {}
    // The pointer is null once the application has deleted the notifier, and deleting null does
    // nothing.
    ~TQtReadWatch() override { delete FNotifier.data(); }

private:
    QPointer<QSocketNotifier> FNotifier;
};

class TQtLoopTimer : public ILoopTimer {
public:
    explicit TQtLoopTimer(QTimer* timer) : FTimer(timer) {}
    ~TQtLoopTimer() override { delete FTimer.data(); }
    void Start(int milliseconds) override
    {
        // Once the application object is gone a start does nothing and Pending() stays false.
        // Starting a timer that is still pending begins its wait anew.
        if (!FTimer.isNull())
            FTimer->start(milliseconds);
    }
    bool Pending() const override { return !FTimer.isNull() && FTimer->isActive(); }

private:
    QPointer<QTimer> FTimer;
};

} // namespace

int TQtEventLoop::Exec()
{
    return QApplication::exec();
}

void TQtEventLoop::Exit(int code)
{
    QCoreApplication::exit(code);
}

void TQtEventLoop::ProcessEvents()
{
    QCoreApplication::processEvents();
}

std::unique_ptr<IReadWatch> TQtEventLoop::WatchReadable(int fd, std::function<void()> onReadable)
{
    auto* notifier = new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, QCoreApplication::instance());
    // The notifier is also the connection's context object, so the callback is dropped along with
    // it.
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, std::move(onReadable));
    return std::make_unique<TQtReadWatch>(notifier);
}

std::unique_ptr<ILoopTimer> TQtEventLoop::CreateTimer(std::function<void()> onTimeout)
{
    auto* timer = new QTimer(QCoreApplication::instance());
    // Each Start() leads to one timeout at most; a repeating use has to start it again.
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, timer, std::move(onTimeout));
    return std::make_unique<TQtLoopTimer>(timer);
}

int TQtEventLoop::AtDisplayLoss(std::function<void()> cleanup)
{
    // The leading :: reaches the free function; without it the method would call itself endlessly.
    return ::AtDisplayLoss(std::move(cleanup));
}

void TQtEventLoop::ForgetDisplayLossCleanup(int key)
{
    ::ForgetDisplayLossCleanup(key);
}
