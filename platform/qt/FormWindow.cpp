#include "platform/qt/FormWindow.h"
#include "platform/qt/Guarded.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/FrameModel.h"
#include "platform/forms/Menus.h"
#include "platform/qt/ControlWidget.h"
#include "platform/qt/DeviceFrame.h"
#include "platform/qt/FrameLeaveWatch.h"
#include "platform/qt/FramePropertyWatch.h"
#include "platform/qt/MinimiseRequestWatch.h"
#include "platform/qt/Realisations.h"
#include "platform/qt/QtHandle.h"

namespace {

bool gFeedback = true;
// The guide's window that was activated last: the one a window-menu command was meant for.
QPointer<QWidget> gLastActive;

} // namespace

void SetWindowSystemFeedback(bool on)
{
    gFeedback = on;
}

bool WindowSystemFeedback()
{
    return gFeedback;
}

TFormWindow::TFormWindow(TForm* form)
    : QWidget(nullptr), FForm(form), FMenuBar(new QMenuBar(this)), FMenuSync(FMenuBar)
{
    FMenuBar->setNativeMenuBar(false);
    FClient = new TControlWidget(form, this);
    FLeaveWatch = new TFrameLeaveWatch(this, FClient, [this] { Guarded([&] { FForm->MouseLeft(); }); });
    FClient->installEventFilter(this);
    TFramePropertyWatch::Install();
    MinimiseRequestWatch::Install();
    SyncFlags();
    SyncMenuNow();
    setWindowTitle(QString::fromStdString(form->Caption()));
}

bool TFormWindow::Secondary() const
{
    return Application != nullptr && Application->MainForm() != nullptr && Application->MainForm() != FForm;
}

bool TFormWindow::ToolWindow() const
{
    return FForm->BorderStyle() == bsToolWindow || FForm->BorderStyle() == bsSizeToolWin;
}

QWidget* TFormWindow::MainWindow() const
{
    if (Application == nullptr || Application->MainForm() == nullptr)
        return nullptr;
    auto* main = dynamic_cast<TQtHandle*>(Application->MainForm()->Handle());
    return main != nullptr ? main->Widget() : nullptr;
}

void TFormWindow::SyncFlags()
{
    Qt::WindowFlags flags = Qt::Window;
    const TFormBorderStyle style = FForm->BorderStyle();
    // On top of the guide's own main window, as a window transient for it, never above other programs.
    const bool onTop = FForm->FormStyle() == fsStayOnTop;
    const bool transient = onTop && Secondary();
    if (style == bsToolWindow || style == bsSizeToolWin)
        flags = Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;
    else if (style == bsDialog)
        flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;
    else if (transient && style != bsNone) {
        // A secondary window of the guide: minimised and restored with the main window, so no
        // minimise box of its own; placed over the main window where the system places it.
        flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                | Qt::CustomizeWindowHint;
        if (style == bsSizeable && (FForm->BorderIcons() & biMaximize))
            flags |= Qt::WindowMaximizeButtonHint;
    }
    else if (style == bsNone)
        flags = Qt::Window | Qt::FramelessWindowHint;
    else {
        flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (FForm->BorderIcons() & biMinimize)
            flags |= Qt::WindowMinimizeButtonHint;
        if (FForm->BorderIcons() & biMaximize)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    if (onTop && !transient)
        flags |= Qt::WindowStaysOnTopHint;
    if (windowFlags() != flags) {
        const bool wasVisible = isVisible();
        setWindowFlags(flags);
        if (wasVisible)
            show();
    }
}

void TFormWindow::SyncMenu()
{
    // Rebuilt later: the change may come from inside a menu action's own handler.
    if (FMenuPending)
        return;
    FMenuPending = true;
    QMetaObject::invokeMethod(this, [this] { SyncMenuNow(); }, Qt::QueuedConnection);
}

void TFormWindow::SyncMenuNow()
{
    FMenuPending = false;
    FMenuSync.Sync(FForm->Menu());
    FMenuBar->setVisible(FForm->HasMenuBar());
    LayoutChildren();
}

void TFormWindow::LayoutChildren()
{
    const int menu = FForm->HasMenuBar() ? FForm->MenuBarHeight() : 0;
    FMenuBar->setGeometry(0, 0, FForm->ClientWidth(), menu);
    FClient->setGeometry(0, menu, std::max(0, FForm->ClientWidth()), std::max(0, FForm->ClientHeight()));
}

void TFormWindow::SyncGeometry()
{
    FSyncing = true;
    const int menu = FForm->HasMenuBar() ? FForm->MenuBarHeight() : 0;
    const int w = std::max(1, FForm->ClientWidth());
    const int h = std::max(1, FForm->ClientHeight() + menu);
    const TSizeConstraints& c = FForm->Constraints();
    const int frameW = FForm->Width() - FForm->ClientWidth();
    const int frameH = FForm->Height() - FForm->ClientHeight() - menu;
    setMinimumSize(std::max(0, c.MinWidth - frameW), std::max(0, c.MinHeight - frameH));
    const bool sizeable = FForm->BorderStyle() == bsSizeable || FForm->BorderStyle() == bsSizeToolWin;
    if (!sizeable)
        setFixedSize(w, h);
    else
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // A main window whose place is left to the system is placed by the window manager when first
    // shown; the model places a secondary one.
    const TPosition position = FForm->Position();
    const bool systemPlaces = gFeedback && !FSystemPlaced && !Secondary()
                              && (position == poDefault || position == poDefaultPosOnly);
    // While the model takes the window manager's geometry or frame of the main window there is
    // nothing to ask of the window manager, unless the model changed the client area's size.
    // A request then would cut into its work: xfwm4 takes any geometry asked while it maximises
    // (the frame announced first, the new size next, the state last) as an end of the maximise.
    const bool reportOnly = FFollowingSystem && size() == QSize(w, h);
    if (!(gFeedback && isMaximized()) && !reportOnly) {
        if (systemPlaces) {
            resize(w, h);
        } else if (gFeedback && FForm->FrameKnown() && FForm->Frame() != TFrameExtents{}) {
            // Once the frame is known the client area is placed itself: window managers differ in
            // whether a window shown again keeps the frame's or the client's corner at a frame
            // position, never for a client position.
            const TFrameExtents frame = FForm->Frame();
            setGeometry(FForm->Left() + frame.Left, FForm->Top() + frame.Top, w, h);
        } else {
            move(FForm->Left(), FForm->Top());
            resize(w, h);
        }
    }
    LayoutChildren();
    FSyncing = false;
}

void TFormWindow::AttachToMainWindow()
{
    if (FForm->FormStyle() != fsStayOnTop || !Secondary())
        return;
    QWidget* mainWindow = MainWindow();
    if (mainWindow == nullptr)
        return;
    mainWindow->winId();
    winId();
    if (windowHandle()->transientParent() != mainWindow->windowHandle())
        windowHandle()->setTransientParent(mainWindow->windowHandle());
}

TFrameExtents TFormWindow::MeasuredFrame() const
{
    const QRect outer = frameGeometry(), inner = geometry();
    const TFrameExtents frame{inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                              outer.bottom() - inner.bottom()};
    // At a device scale Qt rounds the frame's extents and the client area's size each on its own
    // (a 19-pixel caption and a 2029-pixel client area at 2 make 10 and 1015, an outer height of
    // 1025 for a 2048-pixel window): the frame is taken from the device figures.
    if (const qreal scale = devicePixelRatioF(); scale != 1.0 && frame != TFrameExtents{})
        if (const std::optional<TDeviceFrame> device = ReadDeviceFrame(winId()))
            return FrameAtScale(device->Frame, device->ClientWidth, device->ClientHeight, width(), height(), scale);
    return frame;
}

void TFormWindow::ReportFrame()
{
    // While a refused maximise is undone the window manager reports the maximised window's frame.
    if (!gFeedback || !isVisible() || isMinimized() || FRestoring)
        return;
    const int menuBar = std::max(FMenuBar->sizeHint().height(), 1);
    const TFrameExtents frame = MeasuredFrame();
    // Until the window manager has framed a framed window, Qt knows no frame at all.
    const bool framed = frame != TFrameExtents{} || FForm->BorderStyle() == bsNone
                        || (windowHandle() != nullptr && windowHandle()->isExposed());
    FSyncing = true;
    // The main window is where the window manager put it once framed: a later change of its frame
    // is the window manager's doing (a maximise). A secondary window is put back where the model
    // places it, by its client area, whenever its frame changes (openbox maps one again without a
    // frame first).
    FFollowingSystem = FForm->FrameKnown() && !Secondary();
    Guarded([&] {
        if (framed)
            FForm->FrameReported(frame, menuBar);
        else
            FForm->MenuBarMeasured(menuBar);
    });
    FFollowingSystem = false;
    FSyncing = false;
    LayoutChildren();
}

void TFormWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!gFeedback)
        return;
    // The menu bar's real height (and the frame, where already known) before the first paint, and
    // the controls prepared by that size, so that the first frame shows them where they stand.
    ReportFrame();
    Guarded([&] {
        FForm->SetDeviceScale(devicePixelRatioF());
        FForm->PrepareControls();
    });
    FramePropertyChanged();
}

void TFormWindow::FramePropertyChanged()
{
    if (FFramePending)
        return;
    FFramePending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            FFramePending = false;
            ReportFrame();
        },
        Qt::QueuedConnection);
}

bool TFormWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FClient && event->type() == QEvent::Leave && gFeedback)
        FLeaveWatch->ClientLeft();
    return QWidget::eventFilter(watched, event);
}

void TFormWindow::ListClosed()
{
    // A watch following the cursor since before decides itself, once.
    if (gFeedback && isVisible() && !FLeaveWatch->Watching() && !frameGeometry().contains(QCursor::pos()))
        Guarded([&] { FForm->MouseLeft(); });
}

void TFormWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    Guarded([&] { FForm->Close(); });
}

void TFormWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange && gFeedback) {
        // The window manager minimised a window that offers no minimise of its own (openbox offers
        // it to every resizable window) and took the whole transient group, main window included,
        // along: the first window of the group to hear of it decides whose minimise it was.
        if (isMinimized())
            if (TFormWindow* target = MinimiseTarget(); target != nullptr)
                QMetaObject::invokeMethod(target, [target] { target->TakeOwnMinimise(); }, Qt::QueuedConnection);
        // A tool window has no maximised state either.
        if (isMaximized() && ToolWindow())
            RefuseMaximise();
    }
    // Told after the events already waiting, so that a newly shown window paints before its
    // activation handlers run; the state is read when it is told.
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            gLastActive = this;
        QMetaObject::invokeMethod(
            this, [this] { Guarded([&] { FForm->WindowActivated(isActiveWindow()); }); }, Qt::QueuedConnection);
    }
    QWidget::changeEvent(event);
}

TFormWindow* TFormWindow::MinimiseTarget() const
{
    QWidget* main = MainWindow();
    QWidget* target = nullptr;
    if (const quintptr requested = MinimiseRequestWatch::RecentRequest(); requested != 0) {
        // A task bar, a pager or a script names the window.
        target = QWidget::find(static_cast<WId>(requested));
    } else {
        // The window manager's own buttons and menus: the pointer is on the frame whose button it
        // was, or else the menu was the active window's.
        const QPoint cursor = QCursor::pos();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window != main && window->isVisible() && dynamic_cast<TFormWindow*>(window) != nullptr
                && window->frameGeometry().contains(cursor))
                target = window;
        if (target == nullptr && main != nullptr && main->frameGeometry().contains(cursor))
            target = main;
        if (target == nullptr)
            target = gLastActive;
    }
    auto* window = dynamic_cast<TFormWindow*>(target);
    if (window == nullptr || !window->Secondary() || window->FForm->OffersMinimize())
        return nullptr;
    return window;
}

void TFormWindow::TakeOwnMinimise()
{
    // Closed as by its close box (unless a leave of the main window closed it already).
    if (FForm->Visible())
        Guarded([&] { FForm->MinimizedBySystem(); });
    // Still shown (a close handler kept it): shown normally again.
    if (isVisible() && isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    // The window manager took the main window along: it comes back.
    if (QWidget* main = MainWindow(); main != nullptr && main->isMinimized()) {
        main->setWindowState(main->windowState() & ~Qt::WindowMinimized);
        main->activateWindow();
    }
}

void TFormWindow::RefuseMaximise()
{
    // The geometry reported meanwhile is not taken, and nothing is painted enlarged.
    FRestoring = true;
    setUpdatesEnabled(false);
    QMetaObject::invokeMethod(this, [this] { showNormal(); }, Qt::QueuedConnection);
    // Once the window manager has framed it anew: until then Qt places it by the maximised
    // window's frame.
    QTimer::singleShot(150, this, [this] {
        FRestoring = false;
        setUpdatesEnabled(true);
        SyncGeometry();
    });
}

void TFormWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (FSyncing || !gFeedback || !event->spontaneous())
        return;
    // A tool window's maximised state may be announced after its new geometry: look once the
    // window system's events have been handled.
    if (ToolWindow())
        QMetaObject::invokeMethod(this, [this] { TakeWindowGeometry(); }, Qt::QueuedConnection);
    else
        TakeWindowGeometry();
}

void TFormWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayoutChildren();
    if (FSyncing || !gFeedback || !event->spontaneous())
        return;
    if (ToolWindow())
        QMetaObject::invokeMethod(this, [this] { TakeWindowGeometry(); }, Qt::QueuedConnection);
    else
        TakeWindowGeometry();
}

void TFormWindow::TakeWindowGeometry()
{
    // Where a minimised window is said to be is not a place the user chose; nor is where a window
    // the model placed passes while the window manager frames it (openbox builds the frame at the
    // screen's corner first), which ends before the window is exposed.
    if (!isVisible() || isMinimized() || FRestoring || (isMaximized() && ToolWindow()))
        return;
    if (Secondary() && (windowHandle() == nullptr || !windowHandle()->isExposed()))
        return;
    // Until the window manager has placed it, the model's position is only a default.
    FSystemPlaced = true;
    // The outer corner by the frame the model takes (Qt's own frame at 1x).
    const TFrameExtents frame = MeasuredFrame();
    const QPoint p = geometry().topLeft() - QPoint(frame.Left, frame.Top);
    const int menu = FForm->HasMenuBar() ? FForm->MenuBarHeight() : 0;
    const int frameW = FForm->Width() - FForm->ClientWidth();
    const int frameH = FForm->Height() - FForm->ClientHeight();
    FFollowingSystem = !Secondary();
    Guarded([&] { FForm->SetBounds(p.x(), p.y(), width() + frameW, height() - menu + frameH); });
    FFollowingSystem = false;
    ReportFrame();
    LayoutChildren();
}

void TFormWindow::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
        bool handled = false;
        Guarded([&] { handled = FForm->DialogKey(key == Qt::Key_Escape); });
        if (handled)
            return;
    }
    QWidget::keyPressEvent(event);
}

namespace {

class TFormHandle : public TQtHandle {
public:
    explicit TFormHandle(TForm* form) : TQtHandle(form, new TFormWindow(form)), FForm(form) {}

    TFormWindow* Window() const { return static_cast<TFormWindow*>(Widget()); }
    QWidget* Container() const override { return Window() ? Window()->Client() : nullptr; }

    void SyncBounds() override
    {
        if (Window())
            Window()->SyncGeometry();
    }
    void SyncVisible() override
    {
        TFormWindow* w = Window();
        if (w == nullptr)
            return;
        if (!FForm->Visible()) {
            w->hide();
            return;
        }
        w->AttachToMainWindow();
        // Hidden while the window manager had it minimised: shown normally.
        if (w->isMinimized() && !w->isVisible())
            w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        if (gFeedback && FForm->WindowState() == wsMaximized && !w->isVisible()) {
            w->showMaximized();
            return;
        }
        // A window shown again is mapped where the model has it, by its client area once the
        // frame is known.
        if (!w->isVisible())
            w->SyncGeometry();
        w->show();
    }
    void SyncText() override
    {
        if (Window())
            Window()->setWindowTitle(QString::fromStdString(FForm->Caption()));
    }
    void SyncState() override
    {
        if (TFormWindow* w = Window()) {
            w->SyncFlags();
            w->SyncMenu();
            w->SyncGeometry();
        }
    }
    void Update(const TRect* area) override
    {
        if (Window() == nullptr)
            return;
        if (area != nullptr)
            Window()->Client()->update(area->Left, area->Top, area->Width(), area->Height());
        else
            Window()->Client()->update();
    }
    void RepaintNow() override
    {
        if (Window() && Window()->isVisible())
            Window()->Client()->repaint();
    }
    void SetFocus() override
    {
        if (Window())
            Window()->Client()->setFocus(Qt::OtherFocusReason);
    }
    void BringToFront() override
    {
        if (Window() && Window()->isVisible()) {
            Window()->raise();
            Window()->activateWindow();
        }
    }

private:
    TForm* FForm;
};

} // namespace

std::unique_ptr<TWidgetHandle> CreateFormHandle(TForm* form)
{
    return std::make_unique<TFormHandle>(form);
}
