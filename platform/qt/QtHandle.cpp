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

void TQtHandle::SyncTabOrder()
{
    std::vector<TWinControl*> list;
    for (TControl* c : FControl->ControlList())
        if (auto* w = dynamic_cast<TWinControl*>(c); w != nullptr && w->Handle() != nullptr)
            list.push_back(w);
    std::stable_sort(list.begin(), list.end(), [](const TWinControl* a, const TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
    for (size_t i = 1; i < list.size(); ++i) {
        QWidget* a = static_cast<TQtHandle*>(list[i - 1]->Handle())->Widget();
        QWidget* b = static_cast<TQtHandle*>(list[i]->Handle())->Widget();
        if (a != nullptr && b != nullptr && a->window() == b->window())
            QWidget::setTabOrder(a, b);
    }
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
