/*
 * Exposes a control's widget to assistive technology together with the windowless controls painted
 * on it, which the toolkit cannot find because they are not widgets. Names, descriptions and roles
 * come from the control, with the toolkit's answer as the fallback. Windowless children take the
 * first indexes and the toolkit's children follow; childCount, child and indexOfChild all build on
 * the list that Windowless() fetches anew for each call, so their order must stay the same.
 */
#include "platform/qt/ControlAccessible.h"

#include <QAccessibleWidget>
#include <algorithm>

#include "platform/controls/WinControl.h"
#include "platform/qt/AccessibleMapping.h"
#include "platform/qt/ControlWidget.h"
#include "platform/qt/QtHandle.h"
#include "platform/qt/WindowlessAccessible.h"

namespace {

// A form's window, or the widget of a painted windowed control with its windowless children.
class TControlAccessible : public QAccessibleWidget {
public:
    TControlAccessible(QWidget* widget, QAccessible::Role fallback) : QAccessibleWidget(widget, fallback) {}

    // The control this widget shows; a form's client area shows the form but speaks as a plain area.
    TWinControl* Control() const { return TQtHandle::ControlOf(widget()); }
    // Such an area is a TControlWidget for which ControlFor finds nothing although ControlOf may
    // find the form. Without this test the area would repeat the name, description and role of the
    // window around it.
    bool IsClientArea() const
    {
        return dynamic_cast<TControlWidget*>(widget()) != nullptr && TQtHandle::ControlFor(widget()) == nullptr;
    }
    // The control whose windowless children live on this widget.
    TWinControl* SurfaceControl() const
    {
        // A form's window is no TControlWidget, so it lists no windowless children itself; they
        // appear under its client area. The pointer stored in the widget is used only while
        // ControlOf still finds a control for it.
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
        if (t == QAccessible::Description && c != nullptr && !IsClientArea()) {
            const std::string description = c->AccessibleDescription();
            if (!description.empty())
                return QString::fromStdString(description);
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
        // With three windowless controls, index 2 is the last of them and index 3 becomes the
        // toolkit's child 0.
        if (index >= 0 && index < n)
            return WindowlessInterface(own[index]);
        return QAccessibleWidget::child(index - n);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const std::vector<TControl*> own = Windowless();
        // A windowless control that is not on this widget ends here with -1; only other interfaces
        // go on to the toolkit's search, whose result is moved up past the windowless ones.
        if (TControl* windowless = WindowlessControlOf(child)) {
            const auto it = std::find(own.begin(), own.end(), windowless);
            return it == own.end() ? -1 : static_cast<int>(it - own.begin());
        }
        const int i = QAccessibleWidget::indexOfChild(child);
        return i < 0 ? -1 : i + static_cast<int>(own.size());
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The point is in screen coordinates, as rect() is. Where windowless controls overlap, the
        // first in the list wins.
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
        // The toolkit's focus stops at the widget, and the control knows which windowless child
        // has it, so that child is reported only while the widget itself is focused.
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

} // namespace

QAccessibleInterface* MakeControlAccessible(QWidget* widget, QAccessible::Role fallback)
{
    return new TControlAccessible(widget, fallback);
}
