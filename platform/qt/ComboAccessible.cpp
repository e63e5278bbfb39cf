/*
 * Presents a QComboBox to assistive technology, with its name taken from the control behind it and
 * its value from the chosen or typed text. The interface keeps no state of its own: each query is
 * answered from the widget and the control as they stand at that moment. The child methods share
 * one numbering, the popup's view at 0 and the toolkit's children from 1, so they have to be
 * changed together.
 */
#include "platform/qt/ComboAccessible.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

#include "platform/controls/WinControl.h"
#include "platform/qt/QtHandle.h"
#include "platform/qt/WindowlessAccessible.h"

namespace {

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
            // With no control behind the widget, or an empty name from it, the toolkit's own name
            // stands in.
            return name.empty() ? QAccessibleWidget::text(t) : QString::fromStdString(name);
        }
        // An editable box gives what its text field holds, which need not be one of the options.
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
        // The base class counts from 0, so its child 0 is 1 here. A miss has to stay -1: moved up
        // by one it would name the option list.
        const int i = QAccessibleWidget::indexOfChild(child);
        return i < 0 ? -1 : i + 1;
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> list = QAccessibleWidget::relations(match);
        TWinControl* c = Control();
        // match is a set of flags, so the label is added only when labels are asked for, after
        // whatever relations the base class found.
        if (c != nullptr && (match & QAccessible::Label))
            if (const TControl* label = c->LabelledBy())
                if (QAccessibleInterface* iface = InterfaceOf(label))
                    list.append({iface, QAccessible::Label});
        return list;
    }
};

} // namespace

QAccessibleInterface* MakeComboAccessible(QWidget* widget)
{
    return new TComboAccessible(widget);
}
