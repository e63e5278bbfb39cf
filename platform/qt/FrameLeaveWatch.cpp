#include "platform/qt/FrameLeaveWatch.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QWidget>

#include "platform/qt/FormWindow.h"

bool PopupHoldsPointer()
{
    return QApplication::activePopupWidget() != nullptr;
}

TFrameLeaveWatch::TFrameLeaveWatch(QWidget* window, QWidget* client, std::function<void()> left)
    : QObject(window), FWindow(window), FClient(client), FLeft(std::move(left))
{
    FTimer.setInterval(25);
    QObject::connect(&FTimer, &QTimer::timeout, this, [this] { Check(); });
}

void TFrameLeaveWatch::ClientLeft()
{
    // Outside already: the leave just reported was the real one.
    if (FWindow->isVisible() && FWindow->frameGeometry().contains(QCursor::pos()))
        FTimer.start();
}

void TFrameLeaveWatch::Check()
{
    const QPoint cursor = QCursor::pos();
    if (!FWindow->isVisible()) {
        FTimer.stop();
        return;
    }
    // The toolkit reports the client area left when a list opened by a press still held takes the
    // pointer, and the pointer may then leave the frame with the list open: the watch waits and
    // decides once the list has closed.
    if (PopupHoldsPointer())
        return;
    if (!FWindow->frameGeometry().contains(cursor)) {
        FTimer.stop();
        FLeft();
        return;
    }
    // Back on the client area, over a child or not: the toolkit reports the client's leave again
    // when the pointer next leaves it (for a child, the client is left with it). Polling on while
    // the pointer rests on a child would wake the program 40 times a second for nothing.
    if (FClient->rect().contains(FClient->mapFromGlobal(cursor)))
        FTimer.stop();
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
