#include "platform/qt/FrameLeaveWatch.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QWidget>

#include "platform/qt/FormWindow.h"
#include "platform/qt/FrameCrossing.h"

bool PopupHoldsPointer()
{
    return QApplication::activePopupWidget() != nullptr;
}

namespace {

// Following the pointer over the frame: often enough that a leave is told as soon as it happens.
constexpr int kFollowMs = 25;
// A pointer still on the frame after this long is resting there: the frame's crossings are asked
// for and the check slows down to a stand-in for them.
constexpr int kRestAfterMs = 1000;
constexpr int kRestingMs = 1000;

} // namespace

TFrameLeaveWatch::TFrameLeaveWatch(QWidget* window, QWidget* client, std::function<void()> left)
    : QObject(window), FWindow(window), FClient(client), FLeft(std::move(left))
{
    FTimer.setInterval(kFollowMs);
    QObject::connect(&FTimer, &QTimer::timeout, this, [this] { Check(); });
}

TFrameLeaveWatch::~TFrameLeaveWatch()
{
    Stop();
}

void TFrameLeaveWatch::ClientLeft()
{
    // Outside already: the leave just reported was the real one.
    if (FWindow->isVisible() && FWindow->frameGeometry().contains(QCursor::pos())) {
        Stop();
        FFollowed.start();
        FTimer.start(kFollowMs);
    }
}

void TFrameLeaveWatch::Check()
{
    const QPoint cursor = QCursor::pos();
    if (!FWindow->isVisible()) {
        Stop();
        return;
    }
    // The toolkit reports the client area left when a list opened by a press still held takes the
    // pointer, and the pointer may then leave the frame with the list open: the watch waits and
    // decides once the list has closed.
    if (PopupHoldsPointer())
        return;
    if (!FWindow->frameGeometry().contains(cursor)) {
        Stop();
        FLeft();
        return;
    }
    // Back on the client area, over a child or not: the toolkit reports the client's leave again
    // when the pointer next leaves it (for a child, the client is left with it).
    if (FClient->rect().contains(FClient->mapFromGlobal(cursor))) {
        Stop();
        return;
    }
    if (!Resting() && FFollowed.elapsed() >= kRestAfterMs)
        Rest();
}

void TFrameLeaveWatch::Rest()
{
    FFrame = WatchFrameCrossings(FWindow->winId());
    if (FFrame == 0)
        return; // no frame to hear from: followed as before
    QCoreApplication::instance()->installNativeEventFilter(this);
    FTimer.setInterval(kRestingMs);
}

void TFrameLeaveWatch::Stop()
{
    FTimer.stop();
    FTimer.setInterval(kFollowMs);
    if (FFrame != 0 && QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->removeNativeEventFilter(this);
    FFrame = 0;
}

bool TFrameLeaveWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    // Checked after the event: the check may close the window, which the toolkit is still handling.
    if (eventType == "xcb_generic_event_t" && LeftFrame(message, FFrame))
        QMetaObject::invokeMethod(this, [this] { if (Watching()) Check(); }, Qt::QueuedConnection);
    return false;
}

TListCloseWatch::TListCloseWatch(QWidget* comboBox) : QObject(comboBox), FComboBox(comboBox)
{
    // The list's own top-level window, created with the view.
    static_cast<QComboBox*>(comboBox)->view()->window()->installEventFilter(this);
}

bool TListCloseWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide)
        // Once the toolkit has finished closing the list; the window is the combo box's at that time.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (auto* window = dynamic_cast<TFormWindow*>(FComboBox->window()))
                    window->ListClosed();
            },
            Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}
