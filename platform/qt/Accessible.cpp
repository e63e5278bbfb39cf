// The program's windows and windowless controls through the toolkit's accessibility interfaces.
// A windowed control's widget describes itself from its control; the windowless controls inside it
// (circles, jumpers, labels) are interfaces of their own, children of that widget's interface.
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <unordered_map>

#include "platform/controls/Control.h"
#include "platform/controls/WinControl.h"
#include "platform/forms/Form.h"
#include "platform/qt/AccessibleEvents.h"
#include "platform/qt/Realisations.h"
#include "platform/qt/ControlWidget.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/Guarded.h"
#include "platform/qt/QtHandle.h"

namespace {

// Set once an interface of a windowless control exists; until then nothing needs forgetting.
bool gMade = false;

QAccessible::Role RoleOf(TAccessibleRole role, QAccessible::Role fallback)
{
    switch (role) {
    case TAccessibleRole::Button:
        return QAccessible::Button;
    case TAccessibleRole::CheckBox:
        return QAccessible::CheckBox;
    case TAccessibleRole::RadioButton:
        return QAccessible::RadioButton;
    case TAccessibleRole::StaticText:
        return QAccessible::StaticText;
    case TAccessibleRole::Heading:
        return QAccessible::Heading;
    case TAccessibleRole::Graphic:
        return QAccessible::Graphic;
    case TAccessibleRole::Grouping:
        return QAccessible::Grouping;
    case TAccessibleRole::Window:
        return QAccessible::Window;
    case TAccessibleRole::Dialog:
        return QAccessible::Dialog;
    case TAccessibleRole::Default:
        break;
    }
    return fallback;
}

void AddState(QAccessible::State& q, const TAccessibleState& s)
{
    q.focusable |= s.Focusable;
    q.focused |= s.Focused;
    q.checkable |= s.Checkable;
    q.checked |= s.Checked;
    q.pressed |= s.Pressed;
    q.hasPopup |= s.HasPopup;
    q.expandable |= s.HasPopup;
    q.expanded |= s.Expanded;
    q.hotTracked |= s.Lit;
}

// The widget that windowless children of the control are painted on.
QWidget* SurfaceOf(const TWinControl* control)
{
    if (control == nullptr || control->Handle() == nullptr)
        return nullptr;
    return static_cast<TQtHandle*>(control->Handle())->Container();
}

// The windowless children shown to assistive technology: those the keys reach, in key order, then
// the rest in child order.
std::vector<TControl*> WindowlessChildren(const TWinControl* control)
{
    std::vector<TControl*> list = control->KeyFocusOrder();
    for (TControl* c : control->ControlList())
        if (!c->IsWindowed() && c->Visible() && std::find(list.begin(), list.end(), c) == list.end())
            list.push_back(c);
    return list;
}

class TWindowlessAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit TWindowlessAccessible(TControl* control) : FControl(control) {}

    TControl* Control() const { return FControl; }

    bool isValid() const override { return Surface() != nullptr; }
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
        if (t != QAccessible::Name || !isValid())
            return {};
        return QString::fromStdString(FControl->AccessibleName());
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        QWidget* surface = Surface();
        if (surface == nullptr)
            return {};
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
        if (type == QAccessible::ActionInterface && FControl->KeyFocusable())
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override
    {
        if (!isValid() || !FControl->KeyFocusable())
            return {};
        const bool toggles = FControl->AccessibleRole() == TAccessibleRole::CheckBox;
        return {toggles ? toggleAction() : pressAction(), setFocusAction()};
    }
    void doAction(const QString& name) override
    {
        QWidget* surface = Surface();
        if (surface == nullptr)
            return;
        if (name == setFocusAction()) {
            Guarded([&] { FControl->Parent()->SetFocusedChild(FControl); });
            // As a Tab stop of the carrier: the focus stays on this child.
            surface->setFocus(Qt::TabFocusReason);
        } else if (name == pressAction() || name == toggleAction()) {
            Guarded([&] { FControl->ActivateByKey(); });
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QWidget* Surface() const { return SurfaceOf(FControl->Parent()); }
    TControl* FControl;
};

// The states last told to assistive technology, so that a change reports exactly what changed.
std::unordered_map<const TControl*, QAccessible::State>& ReportedStates()
{
    static std::unordered_map<const TControl*, QAccessible::State> states;
    return states;
}

std::unordered_map<const TControl*, QAccessible::Id>& WindowlessIds()
{
    static std::unordered_map<const TControl*, QAccessible::Id> ids;
    return ids;
}

// One interface per windowless control for the whole of its life, so that its id stays the same.
QAccessibleInterface* WindowlessInterface(TControl* control)
{
    auto& ids = WindowlessIds();
    if (auto it = ids.find(control); it != ids.end())
        return QAccessible::accessibleInterface(it->second);
    gMade = true;
    auto* iface = new TWindowlessAccessible(control);
    ids[control] = QAccessible::registerAccessibleInterface(iface);
    ReportedStates()[control] = iface->state();
    return iface;
}

QAccessibleInterface* InterfaceOf(const TControl* control)
{
    auto* c = const_cast<TControl*>(control);
    if (!c->IsWindowed())
        return SurfaceOf(c->Parent()) != nullptr ? WindowlessInterface(c) : nullptr;
    auto* w = static_cast<TWinControl*>(c);
    return w->Handle() != nullptr ? QAccessible::queryAccessibleInterface(static_cast<TQtHandle*>(w->Handle())->Widget())
                                  : nullptr;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> TWindowlessAccessible::relations(QAccessible::Relation match) const
{
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> list;
    if (!isValid())
        return list;
    const TControl* label = FControl->LabelledBy();
    if (label != nullptr && (match & QAccessible::Label))
        if (QAccessibleInterface* iface = InterfaceOf(label))
            list.append({iface, QAccessible::Label});
    if (match & QAccessible::Labelled)
        for (TControl* c : FControl->Parent()->ControlList())
            if (c->LabelledBy() == FControl)
                if (QAccessibleInterface* iface = InterfaceOf(c))
                    list.append({iface, QAccessible::Labelled});
    return list;
}

// A form's window, or the widget of a painted windowed control with its windowless children.
class TControlAccessible : public QAccessibleWidget {
public:
    TControlAccessible(QWidget* widget, QAccessible::Role fallback) : QAccessibleWidget(widget, fallback) {}

    // The control this widget shows; a form's client area shows the form but speaks as a plain area.
    TWinControl* Control() const { return TQtHandle::ControlOf(widget()); }
    bool IsClientArea() const
    {
        return dynamic_cast<TControlWidget*>(widget()) != nullptr && TQtHandle::ControlFor(widget()) == nullptr;
    }
    // The control whose windowless children live on this widget.
    TWinControl* SurfaceControl() const
    {
        auto* cw = dynamic_cast<TControlWidget*>(widget());
        return cw != nullptr && TQtHandle::ControlOf(cw) != nullptr ? cw->Control() : nullptr;
    }

    QString text(QAccessible::Text t) const override
    {
        TWinControl* c = Control();
        if (t == QAccessible::Name && c != nullptr && !IsClientArea()) {
            const std::string name = c->AccessibleName();
            if (!name.empty())
                return QString::fromStdString(name);
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::Role role() const override
    {
        TWinControl* c = Control();
        if (c == nullptr || IsClientArea())
            return QAccessibleWidget::role();
        return RoleOf(c->AccessibleRole(), QAccessibleWidget::role());
    }

    int childCount() const override { return Windowless().size() + QAccessibleWidget::childCount(); }
    QAccessibleInterface* child(int index) const override
    {
        const std::vector<TControl*> own = Windowless();
        const int n = static_cast<int>(own.size());
        if (index >= 0 && index < n)
            return WindowlessInterface(own[index]);
        return QAccessibleWidget::child(index - n);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const std::vector<TControl*> own = Windowless();
        if (auto* w = dynamic_cast<const TWindowlessAccessible*>(child)) {
            const auto it = std::find(own.begin(), own.end(), w->Control());
            return it == own.end() ? -1 : static_cast<int>(it - own.begin());
        }
        const int i = QAccessibleWidget::indexOfChild(child);
        return i < 0 ? -1 : i + static_cast<int>(own.size());
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (TControl* c : Windowless()) {
            QAccessibleInterface* iface = WindowlessInterface(c);
            if (iface->rect().contains(x, y))
                return iface;
        }
        return QAccessibleWidget::childAt(x, y);
    }
    QAccessibleInterface* focusChild() const override
    {
        TWinControl* c = SurfaceControl();
        if (c != nullptr && widget()->hasFocus() && c->FocusedChild() != nullptr)
            return WindowlessInterface(c->FocusedChild());
        return QAccessibleWidget::focusChild();
    }

private:
    std::vector<TControl*> Windowless() const
    {
        TWinControl* c = SurfaceControl();
        return c != nullptr ? WindowlessChildren(c) : std::vector<TControl*>();
    }
};

// An option list: named by its setting (its label, or the window it is in), its value the chosen
// option. The toolkit's own interface gives the value as the name on this desktop.
class TComboAccessible : public QAccessibleWidget {
public:
    explicit TComboAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::ComboBox) {}

    QComboBox* Box() const { return static_cast<QComboBox*>(widget()); }
    TWinControl* Control() const { return TQtHandle::ControlFor(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            TWinControl* c = Control();
            const std::string name = c != nullptr ? c->AccessibleName() : std::string();
            return name.empty() ? QAccessibleWidget::text(t) : QString::fromStdString(name);
        }
        if (t == QAccessible::Value)
            return Box()->isEditable() && Box()->lineEdit() != nullptr ? Box()->lineEdit()->text() : Box()->currentText();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = Box()->view() != nullptr && Box()->view()->isVisible();
        s.editable = Box()->isEditable();
        return s;
    }
    // The list of options first, as the toolkit's own interface has it, then the text field.
    int childCount() const override { return 1 + QAccessibleWidget::childCount(); }
    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(Box()->view());
        return QAccessibleWidget::child(index - 1);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child != nullptr && child->object() == Box()->view())
            return 0;
        const int i = QAccessibleWidget::indexOfChild(child);
        return i < 0 ? -1 : i + 1;
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> list = QAccessibleWidget::relations(match);
        TWinControl* c = Control();
        if (c != nullptr && (match & QAccessible::Label))
            if (const TControl* label = c->LabelledBy())
                if (QAccessibleInterface* iface = InterfaceOf(label))
                    list.append({iface, QAccessible::Label});
        return list;
    }
};

// Events on their way to assistive technology. The focus of a widget that carries windowless
// children is the focus of its focused child; a focus already told is not told again.
QAccessible::UpdateHandler gPreviousHandler = nullptr;
TAccessibleEventSink gSink;
QAccessible::Id gLastFocus = 0;
void RouteEvent(QAccessibleEvent* event);

void Deliver(QAccessibleEvent* event)
{
    if (gSink) {
        gSink(event);
        return;
    }
    if (gPreviousHandler != nullptr) {
        gPreviousHandler(event);
        return;
    }
    // The platform's bridge is reached through the toolkit's own path, without this handler.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(RouteEvent);
}

void RouteEvent(QAccessibleEvent* event)
{
    if (event->type() != QAccessible::Focus) {
        Deliver(event);
        return;
    }
    QAccessibleInterface* target = event->accessibleInterface();
    if (auto* carrier = dynamic_cast<TControlWidget*>(event->object()); carrier != nullptr && carrier->hasFocus()
        && TQtHandle::ControlOf(carrier) != nullptr && carrier->Control()->FocusedChild() != nullptr)
        target = WindowlessInterface(carrier->Control()->FocusedChild());
    if (target == nullptr)
        return;
    const QAccessible::Id id = QAccessible::uniqueId(target);
    if (id == gLastFocus)
        return;
    gLastFocus = id;
    if (target == event->accessibleInterface()) {
        Deliver(event);
        return;
    }
    QAccessibleEvent focus(target, QAccessible::Focus);
    Deliver(&focus);
}

// The program's own events. With a sink (tests), they are routed even where the platform has no
// bridge to make the toolkit pass them on.
void Send(QAccessibleEvent* event)
{
    if (gSink)
        RouteEvent(event);
    else
        QAccessible::updateAccessibility(event);
}

bool Listening()
{
    return QAccessible::isActive() || gSink;
}

// State changes are told once the change is complete (a click may pin, show and light in several
// steps), one event per state that changed, with the state as it now is.
std::vector<const TControl*> gPendingStates;

void FlushStates()
{
    const std::vector<const TControl*> pending = std::move(gPendingStates);
    gPendingStates.clear();
    for (const TControl* control : pending) {
        QAccessibleInterface* iface = InterfaceOf(control);
        if (iface == nullptr || !iface->isValid())
            continue;
        const QAccessible::State now = iface->state();
        QAccessible::State& told = ReportedStates()[control];
        const auto tell = [&](bool before, bool after, auto flag) {
            if (before == after)
                return;
            QAccessible::State changed;
            flag(changed);
            QAccessibleStateChangeEvent event(iface, changed);
            Send(&event);
        };
        tell(told.checked, now.checked, [](QAccessible::State& c) { c.checked = true; });
        tell(told.pressed, now.pressed, [](QAccessible::State& c) { c.pressed = true; });
        tell(told.expanded, now.expanded, [](QAccessible::State& c) { c.expanded = true; });
        tell(told.hotTracked, now.hotTracked, [](QAccessible::State& c) { c.hotTracked = true; });
        told = now;
    }
}

QAccessibleInterface* Factory(const QString&, QObject* object)
{
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (qobject_cast<QComboBox*>(widget) != nullptr && TQtHandle::ControlFor(widget) != nullptr)
        return new TComboAccessible(widget);
    if (dynamic_cast<TFormWindow*>(widget) != nullptr)
        return new TControlAccessible(widget, QAccessible::Window);
    if (dynamic_cast<TControlWidget*>(widget) != nullptr)
        return new TControlAccessible(widget, QAccessible::Client);
    // A standard widget keeps the toolkit's own interface and takes its control's name (the caption
    // of the label beside it), if the widget has none yet. The name is given after this query: giving
    // it raises an event that would ask for the interface being made.
    if (TWinControl* control = TQtHandle::ControlFor(widget); control != nullptr && widget->accessibleName().isEmpty()) {
        const std::string name = control->AccessibleName();
        if (!name.empty())
            QMetaObject::invokeMethod(
                widget, [widget, text = QString::fromStdString(name)] { widget->setAccessibleName(text); },
                Qt::QueuedConnection);
    }
    return nullptr;
}

} // namespace

void InstallAccessibility()
{
    QAccessible::installFactory(Factory);
    QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(RouteEvent);
    if (previous != RouteEvent)
        gPreviousHandler = previous;
}

void SetAccessibleEventSink(TAccessibleEventSink sink)
{
    gSink = std::move(sink);
    gLastFocus = 0;
}

void FlushAccessibleStates()
{
    FlushStates();
}

void AccessibleChanged(const TControl* control, TAccessibleChange change)
{
    if (change == TAccessibleChange::Destroyed) {
        if (!gMade)
            return;
        auto& ids = WindowlessIds();
        if (auto it = ids.find(control); it != ids.end()) {
            const QAccessible::Id id = it->second;
            ids.erase(it);
            ReportedStates().erase(control);
            std::erase(gPendingStates, control);
            QAccessible::deleteAccessibleInterface(id);
        }
        return;
    }
    if (!Listening())
        return;
    QAccessibleInterface* iface = InterfaceOf(control);
    if (iface == nullptr)
        return;
    switch (change) {
    case TAccessibleChange::Focus: {
        QAccessibleEvent event(iface, QAccessible::Focus);
        Send(&event);
        break;
    }
    case TAccessibleChange::Name: {
        QAccessibleEvent event(iface, QAccessible::NameChanged);
        Send(&event);
        break;
    }
    case TAccessibleChange::State: {
        if (std::find(gPendingStates.begin(), gPendingStates.end(), control) != gPendingStates.end())
            break;
        gPendingStates.push_back(control);
        if (gPendingStates.size() == 1)
            QMetaObject::invokeMethod(qApp, [] { FlushStates(); }, Qt::QueuedConnection);
        break;
    }
    case TAccessibleChange::Destroyed:
        break;
    }
}
