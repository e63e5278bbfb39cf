// The OS services realised with the toolkit.
#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <map>
#include <set>

#include "platform/core/Exceptions.h"
#include "platform/forms/Application.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/TextRendering.h"
#include "platform/forms/Form.h"
#include "platform/os/OsServices.h"
#include "platform/os/UtilityWindow.h"
#include "platform/qt/QtFont.h"
#include "platform/qt/QtHandle.h"

namespace {

// The screen and the cursor exist once the toolkit application does; asking before is a fault of
// the caller, not a screen of some size at some place.
QScreen& PrimaryScreen()
{
    QScreen* screen = qApp != nullptr ? QGuiApplication::primaryScreen() : nullptr;
    if (screen == nullptr)
        throw EInvalidOperation("The screen used before the toolkit started (InitializeApplication)");
    return *screen;
}

class TQtScreen : public IScreenService {
public:
    TRect ScreenRect() override
    {
        const QRect r = PrimaryScreen().geometry();
        return Bounds(r.x(), r.y(), r.width(), r.height());
    }
    TRect WorkArea() override
    {
        const QRect r = PrimaryScreen().availableGeometry();
        return Bounds(r.x(), r.y(), r.width(), r.height());
    }
    int FontTextHeight(const TFont& font) override { return MeasureTextHeight(font); }
};

class TQtCursor : public ICursorService {
public:
    TPoint CursorPos() override
    {
        if (qApp == nullptr)
            throw EInvalidOperation("The cursor position asked for before the toolkit started (InitializeApplication)");
        const QPoint p = QCursor::pos();
        return {p.x(), p.y()};
    }
};

class TQtTimers : public ITimerService {
public:
    bool SetTimer(HWND window, unsigned id, unsigned milliseconds) override
    {
        KillTimer(window, id);
        auto* timer = new QTimer();
        timer->setInterval(static_cast<int>(milliseconds));
        QObject::connect(timer, &QTimer::timeout, [this, window, id, timer] { Fire(window, id, timer); });
        timer->start();
        FTimers[{window, id}] = timer;
        return true;
    }
    void KillTimer(HWND window, unsigned id) override
    {
        auto it = FTimers.find({window, id});
        if (it == FTimers.end())
            return;
        it->second->stop();
        it->second->deleteLater();
        FTimers.erase(it);
    }

private:
    // Longest time a tick waits for the events that were already waiting when it came due.
    static constexpr int kYieldMs = 50;

    // As a system timer message, a tick comes after the input that is already waiting: a Stop
    // clicked during a long tick takes effect before the next tick starts. A tick that falls due
    // while its predecessor waits is the same tick (timer messages do not pile up either). Once the
    // main window has closed (the program is ending) no tick is delivered: the close that was waiting
    // behind a long tick ends the program before another one starts.
    void Fire(HWND window, unsigned id, QTimer* timer)
    {
        const std::pair<HWND, unsigned> key{window, id};
        if (Ending() || !FYielding.insert(key).second)
            return;
        QCoreApplication::processEvents(QEventLoop::AllEvents, kYieldMs);
        FYielding.erase(key);
        // Killed or set anew by what was waiting.
        auto it = FTimers.find(key);
        if (it == FTimers.end() || it->second != timer || Ending())
            return;
        DeliverTimer(window, id);
    }
    static bool Ending() { return Application != nullptr && Application->Terminated(); }

    std::map<std::pair<HWND, unsigned>, QTimer*> FTimers;
    std::set<std::pair<HWND, unsigned>> FYielding;
};

class TQtMessageBoxes : public IMessageBoxService {
public:
    void About(const std::string& caption, const std::string& text) override
    {
        QMessageBox::about(QApplication::activeWindow(), QString::fromStdString(caption), QString::fromStdString(text));
    }
    int MessageBox(const std::string& text, const std::string& caption, unsigned flags) override
    {
        QMessageBox box;
        box.setWindowTitle(QString::fromStdString(caption));
        box.setText(QString::fromStdString(text));
        const unsigned icon = flags & 0xF0;
        box.setIcon(icon == MB_ICONWARNING ? QMessageBox::Warning
                    : icon == MB_ICONERROR ? QMessageBox::Critical
                                           : QMessageBox::NoIcon);
        if (flags & MB_TOPMOST)
            box.setWindowFlag(Qt::WindowStaysOnTopHint);
        std::vector<std::pair<QPushButton*, int>> buttons;
        const unsigned kind = flags & 0xF;
        if (kind == MB_RETRYCANCEL) {
            buttons.push_back({box.addButton(QMessageBox::Retry), IDRETRY});
            buttons.push_back({box.addButton(QMessageBox::Cancel), IDCANCEL});
        } else if (kind == MB_YESNO) {
            buttons.push_back({box.addButton(QMessageBox::Yes), IDYES});
            buttons.push_back({box.addButton(QMessageBox::No), IDNO});
        } else {
            buttons.push_back({box.addButton(QMessageBox::Ok), IDOK});
        }
        const size_t def = (flags & MB_DEFBUTTON2) && buttons.size() > 1 ? 1 : 0;
        box.setDefaultButton(buttons[def].first);
        if (kind == MB_RETRYCANCEL)
            box.setEscapeButton(buttons[1].first);
        if (flags & MB_SETFOREGROUND) {
            box.raise();
            box.activateWindow();
        }
        box.exec();
        for (auto& [button, id] : buttons)
            if (box.clickedButton() == button)
                return id;
        return kind == MB_OK ? IDOK : kind == MB_YESNO ? IDNO : IDCANCEL;
    }
};

class TQtErrors : public IErrorDisplay {
public:
    void ShowError(const std::string& message) override
    {
        // Errors raised while one is shown (a timer keeps ticking under the modal box) are not
        // stacked into a pile of boxes.
        if (FShowing)
            return;
        FShowing = true;
        QMessageBox::critical(nullptr, QString::fromStdString(Application->Title),
                              QString::fromStdString(message));
        FShowing = false;
    }

private:
    bool FShowing = false;
};

} // namespace

IScreenService& QtScreen()
{
    static TQtScreen screen;
    return screen;
}

ICursorService& QtCursor()
{
    static TQtCursor cursor;
    return cursor;
}

ITimerService& QtTimers()
{
    static TQtTimers timers;
    return timers;
}

IMessageBoxService& QtMessageBoxes()
{
    static TQtMessageBoxes boxes;
    return boxes;
}

IErrorDisplay& QtErrors()
{
    static TQtErrors errors;
    return errors;
}

// Keeps each form's focused control in step with the toolkit's focus.
void TrackToolkitFocus()
{
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
        TWinControl* control = TQtHandle::ControlOf(now);
        if (control == nullptr)
            return;
        if (TForm* form = control->ParentForm()) {
            try {
                form->FocusMovedTo(control);
            } catch (...) {
                Application->HandleException();
            }
        }
    });
}
