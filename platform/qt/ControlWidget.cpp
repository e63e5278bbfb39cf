#include "platform/qt/ControlWidget.h"
#include "platform/qt/Guarded.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/forms/Application.h"
#include "platform/controls/WinControl.h"
#include "platform/qt/BitmapImage.h"
#include "platform/qt/HandleFactory.h"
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

} // namespace

TControlWidget::TControlWidget(TWinControl* control, QWidget* parent) : QWidget(parent), FControl(control)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
}

void TControlWidget::paintEvent(QPaintEvent*)
{
    // The surface painted ahead still holds while nothing asked for a repaint since.
    const bool ahead = FPaintedAhead && FControl->RepaintRequests() == FAheadRequests
                       && FSurface.Width() == width() && FSurface.Height() == height();
    FPaintedAhead = false;
    if (!ahead)
        Guarded([&] { FControl->PaintTo(FSurface); });
    QPainter painter(this);
    painter.drawImage(0, 0, WrapBitmap(static_cast<const TBitmap&>(FSurface)));
}

void TControlWidget::PaintAhead()
{
    Guarded([&] { FControl->PaintTo(FSurface); });
    FPaintedAhead = true;
    FAheadRequests = FControl->RepaintRequests();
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
    Guarded([&] { FControl->MouseLeft(); });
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
