#include <QApplication>
#include <QPointer>
#include <QSocketNotifier>

#include "platform/qt/Realisations.h"

namespace {

// The notifier belongs to the application object, so it goes with the toolkit whichever of the
// two ends first.
class TQtReadWatch : public IReadWatch {
public:
    explicit TQtReadWatch(QSocketNotifier* notifier) : FNotifier(notifier) {}
    ~TQtReadWatch() override { delete FNotifier.data(); }

private:
    QPointer<QSocketNotifier> FNotifier;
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
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, std::move(onReadable));
    return std::make_unique<TQtReadWatch>(notifier);
}
