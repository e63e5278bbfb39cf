#pragma once

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>

class QWidget;

// Whether a drop-down list (or another of the toolkit's popups) holds the pointer. Meanwhile no
// leave is the mouse leaving: the pointer is the list's, and the list's closing decides
// (TListCloseWatch). The toolkit sets it when it shows the list, in the same turn of the event loop
// as the press that opened it, so the answer does not depend on when the window system's grab and
// its crossing events arrive.
bool PopupHoldsPointer();

// Qt reports the mouse leaving a window's client area when it only moved onto the window's own
// frame (or its menu bar), and reports nothing more when it then leaves the window. The watch
// follows the cursor from there and reports the leave once it is outside the outer frame and no
// drop-down list holds the pointer; it ends quietly when the cursor comes back onto the client
// area or any of its children, whose leave the toolkit reports again. A pointer that rests on the
// frame is then waited for rather than followed: the X server tells when it leaves the frame, and
// a slow check stands in should it not.
class TFrameLeaveWatch : public QObject, public QAbstractNativeEventFilter {
public:
    TFrameLeaveWatch(QWidget* window, QWidget* client, std::function<void()> left);
    ~TFrameLeaveWatch() override;

    // Called on the client area's leave.
    void ClientLeft();
    bool Watching() const { return FTimer.isActive(); }
    // Whether the pointer is waited for at rest (the frame's crossings asked for) rather than followed.
    bool Resting() const { return FFrame != 0; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void Check();
    void Rest();
    void Stop();

    QWidget* FWindow;
    QWidget* FClient;
    std::function<void()> FLeft;
    QTimer FTimer;
    QElapsedTimer FFollowed;
    std::uint32_t FFrame = 0;
};

// Qt reports no leave while a drop-down list holds the pointer, nor when the list closes with the
// pointer already outside the list's window. The watch follows a combo box's list and, when it
// closes, tells the window the leave it missed.
class TListCloseWatch : public QObject {
public:
    // Watches the list of the combo box (a QComboBox).
    explicit TListCloseWatch(QWidget* comboBox);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* FComboBox;
};
