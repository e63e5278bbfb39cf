#include "platform/qt/QtHandle.h"

#include <QEvent>
#include <QHash>
#include <algorithm>
#include <vector>

#include "platform/controls/WinControl.h"

namespace {

QHash<QWidget*, TWinControl*>& Registry()
{
    static QHash<QWidget*, TWinControl*> registry;
    return registry;
}

// A widget whose control is gone still gets events until its deferred deletion runs (posted paints,
// queued calls); they must not reach the control any more.
class TDetachedWidgetFilter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() != QEvent::DeferredDelete; }
};

TDetachedWidgetFilter& DetachedFilter()
{
    static TDetachedWidgetFilter filter;
    return filter;
}

} // namespace

TQtHandle::TQtHandle(TWinControl* control, QWidget* widget) : FControl(control), FWidget(widget)
{
    Registry().insert(widget, control);
}

TQtHandle::~TQtHandle()
{
    if (QWidget* w = FWidget.data()) {
        Registry().remove(w);
        w->installEventFilter(&DetachedFilter());
        for (QWidget* child : w->findChildren<QWidget*>())
            child->installEventFilter(&DetachedFilter());
        w->hide();
        // Deleting later keeps a widget alive while its own event handler is still running.
        w->setParent(nullptr);
        w->deleteLater();
    }
}

QWidget* TQtHandle::ParentWidgetFor(TWinControl* control)
{
    TWinControl* parent = control->Parent();
    if (parent == nullptr || parent->Handle() == nullptr)
        return nullptr;
    return static_cast<TQtHandle*>(parent->Handle())->Container();
}

TWinControl* TQtHandle::ControlOf(QWidget* widget)
{
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        auto it = Registry().find(w);
        if (it != Registry().end())
            return it.value();
    }
    return nullptr;
}

TWinControl* TQtHandle::ControlFor(const QWidget* widget)
{
    return Registry().value(const_cast<QWidget*>(widget), nullptr);
}

QWidget* TQtHandle::WidgetOf(TWinControl* control)
{
    auto* handle = control != nullptr ? dynamic_cast<TQtHandle*>(control->Handle()) : nullptr;
    return handle != nullptr ? handle->Widget() : nullptr;
}

namespace {

// The windowed children that have widgets, in tab order.
std::vector<TWinControl*> TabOrdered(const TWinControl* parent)
{
    std::vector<TWinControl*> list;
    for (TControl* c : parent->ControlList())
        if (auto* w = dynamic_cast<TWinControl*>(c); w != nullptr && w->Handle() != nullptr)
            list.push_back(w);
    std::stable_sort(list.begin(), list.end(), [](const TWinControl* a, const TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
    return list;
}

// Puts the control's widget after `after` in the focus chain, then its children's, depth first, so
// that a container's children follow it before its next sibling does. Returns the last widget placed.
QWidget* ChainSubtree(TWinControl* control, QWidget* after)
{
    QWidget* w = static_cast<TQtHandle*>(control->Handle())->Widget();
    if (w == nullptr || (after != nullptr && after->window() != w->window()))
        return after;
    QWidget* last = after;
    // The toolkit leaves widgets without focus out of the chain; their children still take part.
    if (w->focusPolicy() != Qt::NoFocus) {
        if (after != nullptr)
            QWidget::setTabOrder(after, w);
        last = w;
    }
    for (TWinControl* child : TabOrdered(control))
        last = ChainSubtree(child, last);
    return last;
}

} // namespace

void TQtHandle::SyncTabOrder()
{
    // A container's own widget leads its children; a window's chain starts where it starts.
    QWidget* last = FWidget && !FWidget->isWindow() && FWidget->focusPolicy() != Qt::NoFocus ? FWidget.data() : nullptr;
    for (TWinControl* child : TabOrdered(FControl))
        last = ChainSubtree(child, last);
}

void TQtHandle::SyncBounds()
{
    if (FWidget)
        FWidget->setGeometry(FControl->Left(), FControl->Top(), std::max(0, FControl->Width()),
                             std::max(0, FControl->Height()));
}

void TQtHandle::SyncVisible()
{
    if (FWidget)
        FWidget->setVisible(FControl->Visible());
}

void TQtHandle::SyncEnabled()
{
    if (FWidget)
        FWidget->setEnabled(FControl->Enabled());
}

void TQtHandle::Update(const TRect* area)
{
    if (!FWidget)
        return;
    if (area != nullptr)
        FWidget->update(area->Left, area->Top, area->Width(), area->Height());
    else
        FWidget->update();
}

void TQtHandle::RepaintNow()
{
    if (FWidget && FWidget->isVisible())
        FWidget->repaint();
}

void TQtHandle::SetFocus()
{
    if (FWidget)
        FWidget->setFocus(Qt::OtherFocusReason);
}

void TQtHandle::BringToFront()
{
    if (FWidget)
        FWidget->raise();
}
