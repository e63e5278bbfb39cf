/*
 * Gives controls without a widget of their own an accessible interface, placed under the widget
 * that their parent draws on. An interface is made and registered the first time it is asked for,
 * and its id is kept in the control's record, so later requests find the same object. It holds
 * only the control's pointer and reads name, state and position afresh on each query. InterfaceOf
 * serves windowed and windowless controls alike, which lets label relations join the two kinds.
 */
#include "platform/qt/WindowlessAccessible.h"

#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "platform/controls/Control.h"
#include "platform/controls/WinControl.h"
#include "platform/qt/AccessibleMapping.h"
#include "platform/qt/Guarded.h"
#include "platform/qt/QtAccessibleRecord.h"
#include "platform/qt/QtHandle.h"

namespace {

// The control is not owned and must outlive every call made here: even isValid reads through the
// pointer to reach the parent.
class TWindowlessAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit TWindowlessAccessible(TControl* control) : FControl(control) {}

    TControl* Control() const { return FControl; }

    // Valid only while the parent has a handle with a container; most queries check this first and
    // answer empty otherwise.
    bool isValid() const override { return Surface() != nullptr; }
    // There is no QObject behind a windowless control, so the toolkit knows the interface by its
    // registered id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        QWidget* surface = Surface();
        return surface != nullptr ? surface->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override
    {
        QWidget* surface = Surface();
        return surface != nullptr ? QAccessible::queryAccessibleInterface(surface) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        if (t == QAccessible::Name)
            return QString::fromStdString(FControl->AccessibleName());
        if (t == QAccessible::Description)
            return QString::fromStdString(FControl->AccessibleDescription());
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        QWidget* surface = Surface();
        if (surface == nullptr)
            return {};
        // Left and Top count from the surface's corner. With that corner at (100, 50) on the
        // screen, a control at (8, 4) is reported at (108, 54).
        return QRect(surface->mapToGlobal(QPoint(FControl->Left(), FControl->Top())),
                     QSize(FControl->Width(), FControl->Height()));
    }
    QAccessible::Role role() const override
    {
        return isValid() ? RoleOf(FControl->AccessibleRole(), QAccessible::StaticText) : QAccessible::NoRole;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        // Comes first, because the lines below narrow or overwrite flags it may have set.
        AddState(s, FControl->AccessibleState());
        // The ring shows only while the carrying widget really has the toolkit's focus.
        s.focused = s.focused && Surface()->hasFocus();
        s.invisible = !FControl->Showing() || !Surface()->isVisible();
        s.disabled = !FControl->Enabled();
        return s;
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override;
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // A control that cannot take the key focus offers no actions at all, the same condition as
        // in actionNames.
        if (type == QAccessible::ActionInterface && FControl->KeyFocusable())
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override
    {
        if (!isValid() || !FControl->KeyFocusable())
            return {};
        const bool toggles = FControl->AccessibleRole() == TAccessibleRole::CheckBox;
        // A check box announces toggle and other controls press, but doAction takes either name
        // and runs the same key activation.
        return {toggles ? toggleAction() : pressAction(), setFocusAction()};
    }
    void doAction(const QString& name) override
    {
        QWidget* surface = Surface();
        if (surface == nullptr)
            return;
        if (name == setFocusAction()) {
            // The child is chosen before the widget takes the focus, the same order as a Tab move
            // in TFormWindow::focusNextPrevChild.
            Guarded([&] { FControl->Parent()->SetFocusedChild(FControl); });
            // As a Tab stop of the carrier: the focus stays on this child.
            surface->setFocus(Qt::TabFocusReason);
        } else if (name == pressAction() || name == toggleAction()) {
            Guarded([&] { FControl->ActivateByKey(); });
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Looked up on each call and not kept, so the answer follows the parent's handle as it comes
    // and goes.
    QWidget* Surface() const { return SurfaceOf(FControl->Parent()); }
    TControl* FControl;
};

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> TWindowlessAccessible::relations(QAccessible::Relation match) const
{
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> list;
    // Past this check the parent is known to be non-null, which the sibling loop below relies on.
    if (!isValid())
        return list;
    // Two directions: the control that labels this one is listed as Label, and those that this one
    // labels as Labelled. A control with no interface yet is skipped.
    const TControl* label = FControl->LabelledBy();
    if (label != nullptr && (match & QAccessible::Label))
        if (QAccessibleInterface* iface = InterfaceOf(label))
            list.append({iface, QAccessible::Label});
    // Found by asking each control of the same parent which label it names, as a label keeps no
    // list here.
    if (match & QAccessible::Labelled)
        for (TControl* c : FControl->Parent()->ControlList())
            if (c->LabelledBy() == FControl)
                if (QAccessibleInterface* iface = InterfaceOf(c))
                    list.append({iface, QAccessible::Labelled});
    return list;
}

} // namespace

QWidget* SurfaceOf(const TWinControl* control)
{
    if (control == nullptr || control->Handle() == nullptr)
        return nullptr;
    return static_cast<TQtHandle*>(control->Handle())->Container();
}

std::vector<TControl*> WindowlessChildren(const TWinControl* control)
{
    // Key stops lead in their focus order, then the other visible windowless controls in list
    // order. With stops Save, Cancel and a control list of Cancel, Hint, Save, the result is Save,
    // Cancel, Hint.
    std::vector<TControl*> list = control->KeyFocusOrder();
    for (TControl* c : control->ControlList())
        if (!c->IsWindowed() && c->Visible() && std::find(list.begin(), list.end(), c) == list.end())
            list.push_back(c);
    return list;
}

QAccessibleInterface* WindowlessInterface(TControl* control)
{
    TQtAccessibleRecord& record = RecordOf(*control);
    // An id of 0 means that nothing is registered yet for this control.
    if (record.Interface != 0)
        return QAccessible::accessibleInterface(record.Interface);
    auto* iface = new TWindowlessAccessible(control);
    // Registering hands the object to Qt's accessibility cache, which owns it from then on, so it
    // is not deleted here.
    record.Interface = QAccessible::registerAccessibleInterface(iface);
    record.Told = iface->state();
    return iface;
}

QAccessibleInterface* InterfaceOf(const TControl* control)
{
    auto* c = const_cast<TControl*>(control);
    // The surface is checked first, so no interface is registered for a control whose parent has
    // no widget yet.
    if (!c->IsWindowed())
        return SurfaceOf(c->Parent()) != nullptr ? WindowlessInterface(c) : nullptr;
    auto* w = static_cast<TWinControl*>(c);
    return w->Handle() != nullptr ? QAccessible::queryAccessibleInterface(static_cast<TQtHandle*>(w->Handle())->Widget())
                                  : nullptr;
}

TControl* WindowlessControlOf(const QAccessibleInterface* iface)
{
    // Gives null for the interface of a real widget, and for a null pointer too.
    auto* w = dynamic_cast<const TWindowlessAccessible*>(iface);
    return w != nullptr ? w->Control() : nullptr;
}
