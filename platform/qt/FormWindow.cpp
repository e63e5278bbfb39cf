#include "platform/qt/FormWindow.h"
#include "platform/qt/Guarded.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTimer>

#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/FrameModel.h"
#include "platform/forms/Menus.h"
#include "platform/qt/ControlWidget.h"
#include "platform/qt/HandleFactory.h"
#include "platform/qt/QtHandle.h"

namespace {

bool gFeedback = true;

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
    SyncFlags();
    SyncMenuNow();
    setWindowTitle(QString::fromStdString(form->Caption()));
}

void TFormWindow::SyncFlags()
{
    Qt::WindowFlags flags = Qt::Window;
    const TFormBorderStyle style = FForm->BorderStyle();
    if (style == bsToolWindow || style == bsSizeToolWin)
        flags = Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;
    else if (style == bsDialog)
        flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;
    else if (style == bsNone)
        flags = Qt::Window | Qt::FramelessWindowHint;
    else {
        flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (FForm->BorderIcons() & biMinimize)
            flags |= Qt::WindowMinimizeButtonHint;
        if (FForm->BorderIcons() & biMaximize)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    if (FForm->FormStyle() == fsStayOnTop)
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
    const int menu = FForm->HasMenuBar() ? kMenuBarHeight : 0;
    FMenuBar->setGeometry(0, 0, FForm->ClientWidth(), menu);
    FClient->setGeometry(0, menu, std::max(0, FForm->ClientWidth()), std::max(0, FForm->ClientHeight()));
}

void TFormWindow::SyncGeometry()
{
    FSyncing = true;
    const int menu = FForm->HasMenuBar() ? kMenuBarHeight : 0;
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
    // A window whose place is left to the system is placed by the window manager when first shown.
    const TPosition position = FForm->Position();
    const bool systemPlaces = gFeedback && !FSystemPlaced && (position == poDefault || position == poDefaultPosOnly);
    if (!(gFeedback && isMaximized())) {
        if (!systemPlaces)
            move(FForm->Left(), FForm->Top());
        resize(w, h);
    }
    LayoutChildren();
    FSyncing = false;
}

void TFormWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    Guarded([&] { FForm->Close(); });
}

void TFormWindow::changeEvent(QEvent* event)
{
    // Told after the events already waiting, so that a newly shown window paints before its
    // activation handlers run; the state is read when it is told.
    if (event->type() == QEvent::ActivationChange)
        QMetaObject::invokeMethod(
            this, [this] { Guarded([&] { FForm->WindowActivated(isActiveWindow()); }); }, Qt::QueuedConnection);
    QWidget::changeEvent(event);
}

void TFormWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (FSyncing || !gFeedback || !event->spontaneous())
        return;
    // Until the window manager has placed it, the model's position is only a default.
    FSystemPlaced = true;
    const QPoint p = pos();
    Guarded([&] { FForm->SetBounds(p.x(), p.y(), FForm->Width(), FForm->Height()); });
}

void TFormWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (FSyncing || !gFeedback || !event->spontaneous()) {
        LayoutChildren();
        return;
    }
    const int menu = FForm->HasMenuBar() ? kMenuBarHeight : 0;
    const int frameW = FForm->Width() - FForm->ClientWidth();
    const int frameH = FForm->Height() - FForm->ClientHeight();
    Guarded([&] {
        FForm->SetBounds(FForm->Left(), FForm->Top(), width() + frameW, height() - menu + frameH);
    });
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
        if (gFeedback && FForm->WindowState() == wsMaximized && !w->isVisible())
            w->showMaximized();
        else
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
