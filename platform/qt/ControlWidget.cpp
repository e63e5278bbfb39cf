#include "platform/qt/ControlWidget.h"
#include "platform/qt/Guarded.h"

#include <cmath>

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/forms/Application.h"
#include "platform/controls/Keys.h"
#include "platform/qt/FrameLeaveWatch.h"
#include "platform/controls/WinControl.h"
#include "platform/qt/BitmapImage.h"
#include "platform/qt/Realisations.h"
#include "platform/qt/QtHandle.h"

namespace {

TMouseButton ButtonOf(const QMouseEvent* event)
{
    switch (event->button()) {
    case Qt::RightButton:
        return mbRight;
    case Qt::MiddleButton:
        return mbMiddle;
    default:
        return mbLeft;
    }
}

// The keys the model knows, or 0.
uint16_t VirtualKey(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_End:
        return VK_END;
    default:
        return 0;
    }
}

// A leave that the toolkit reports while a drop-down list holds the pointer, or while the pointer is
// in fact still over the widget, is not the mouse leaving: opening an option list with the keyboard
// under a resting mouse must not close the popup of the circle beneath it.
bool IsRealLeave(const QWidget* widget)
{
    if (PopupHoldsPointer())
        return false;
    const QPoint cursor = QCursor::pos();
    return !(widget->rect().contains(widget->mapFromGlobal(cursor)) && QApplication::widgetAt(cursor) == widget);
}

} // namespace

TControlWidget::TControlWidget(TWinControl* control, QWidget* parent) : QWidget(parent), FControl(control)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(HasKeyChildren() ? Qt::StrongFocus : Qt::ClickFocus);
}

bool TControlWidget::HasKeyChildren() const
{
    return !FControl->KeyFocusOrder().empty();
}

// The surface is painted at the device pixel ratio of the window's screen and reaches it pixel for
// pixel: the toolkit is told the image's ratio, so nothing is enlarged. It covers only what the
// control draws beyond its colour: a form's surface is its windowless children, not the size of the
// window (a window-sized surface cost a maximised window's first frame milliseconds and megabytes).
void TControlWidget::paintEvent(QPaintEvent* event)
{
    const double scale = devicePixelRatioF();
    TRect drawn;
    Guarded([&] {
        FControl->SetDeviceScale(scale);
        drawn = FControl->PaintDrawnArea(FSurface);
    });
    QPainter painter(this);
    const QColor colour = QColor::fromRgb(static_cast<QRgb>(ColorToPixel(FControl->Color())));
    const bool whole = drawn.Left == 0 && drawn.Top == 0 && drawn.Right >= std::ceil(width() * scale) &&
                       drawn.Bottom >= std::ceil(height() * scale);
    // Beyond the surface (or, where the toolkit rounds the widget's device size up past it, the
    // sliver) shows the control's colour rather than what was there before.
    if (!whole)
        for (const QRect& r : event->region())
            painter.fillRect(r, colour);
    QImage image = WrapBitmap(FSurface);
    if (image.isNull())
        return;
    image.setDevicePixelRatio(scale);
    painter.drawImage(QPointF(drawn.Left / scale, drawn.Top / scale), image);
}

bool TControlWidget::event(QEvent* event)
{
    // Moved to a screen of another device pixel ratio: painted again at the new one.
    bool changed = event->type() == QEvent::ScreenChangeInternal;
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    changed = changed || event->type() == QEvent::DevicePixelRatioChange;
#endif
    if (changed) {
        Guarded([&] { FControl->SetDeviceScale(devicePixelRatioF()); });
        update();
    }
    return QWidget::event(event);
}

void TControlWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    Guarded([&] { FControl->MouseMoveAt(p.x(), p.y()); });
}

void TControlWidget::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    Guarded([&] { FControl->MouseDownAt(ButtonOf(event), p.x(), p.y()); });
}

void TControlWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    Guarded([&] { FControl->MouseUpAt(ButtonOf(event), p.x(), p.y()); });
}

void TControlWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click arrives instead of the second press; treat it as a press so it also clicks.
    mousePressEvent(event);
}

void TControlWidget::enterEvent(QEnterEvent*)
{
    Guarded([&] { FControl->MouseEntered(); });
}

void TControlWidget::leaveEvent(QEvent*)
{
    if (IsRealLeave(this))
        Guarded([&] { FControl->MouseLeft(); });
}

void TControlWidget::keyPressEvent(QKeyEvent* event)
{
    const uint16_t key = VirtualKey(event);
    bool used = false;
    // Only keys typed into this widget itself: one that a focused child let through is not for
    // the windowless children.
    if (key != 0 && hasFocus() && !(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier)))
        Guarded([&] { used = FControl->KeyDownAt(key); });
    if (!used)
        QWidget::keyPressEvent(event);
}

void TControlWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (HasKeyChildren() && FControl->FocusedChild() == nullptr
        && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)) {
        Guarded([&] { FControl->FocusNextChild(reason == Qt::TabFocusReason, false); });
        return;
    }
    // A container given the focus by the program (or by assistive technology) passes it to its first
    // control in tab order, as the model does, so that the focus shows. A click, a Tab stop of its own
    // and the window's return to its last focus keep it here.
    if (reason != Qt::OtherFocusReason)
        return;
    TWinControl* first = FControl->FirstTabChild();
    if (first == nullptr || first->Handle() == nullptr)
        return;
    QWidget* w = static_cast<TQtHandle*>(first->Handle())->Widget();
    if (w != nullptr && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window()) && w->isEnabled())
        w->setFocus(Qt::OtherFocusReason);
}

namespace {

class TControlHandle : public TQtHandle {
public:
    explicit TControlHandle(TWinControl* control)
        : TQtHandle(control, new TControlWidget(control, ParentWidgetFor(control)))
    {
    }
};

} // namespace

std::unique_ptr<TWidgetHandle> CreateControlHandle(TWinControl* control)
{
    return std::make_unique<TControlHandle>(control);
}
