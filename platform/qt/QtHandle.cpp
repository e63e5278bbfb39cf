#include "platform/qt/QtHandle.h"

#include <QHash>

#include "platform/WinControl.h"

namespace {

QHash<QWidget*, TWinControl*>& Registry()
{
    static QHash<QWidget*, TWinControl*> registry;
    return registry;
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
