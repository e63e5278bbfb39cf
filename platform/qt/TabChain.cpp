// Tab order of a form's window: the toolkit's focus chain, with the windowless controls that a
// control carries the focus for as stops of their own, after the control's windowed children.
#include <vector>

#include "platform/controls/WinControl.h"
#include "platform/qt/ControlWidget.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/Guarded.h"

namespace {

struct TStop {
    QWidget* Widget;
    TControl* Child; // a windowless control of Widget's control, or null for the widget itself
};

bool TakesTab(const QWidget* w, const QWidget* window)
{
    return (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->isEnabled() && w->focusProxy() == nullptr;
}

std::vector<TStop> TabStops(QWidget* window)
{
    std::vector<TStop> stops;
    std::vector<TControlWidget*> open; // carriers whose windowed children come first
    auto close = [&](TControlWidget* carrier) {
        for (TControl* child : carrier->Control()->KeyFocusOrder())
            stops.push_back({carrier, child});
    };
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        while (!open.empty() && !open.back()->isAncestorOf(w)) {
            close(open.back());
            open.pop_back();
        }
        if (w->window() != window || !w->isVisibleTo(window))
            continue;
        auto* carrier = dynamic_cast<TControlWidget*>(w);
        if (carrier != nullptr && carrier->HasKeyChildren() && w->isEnabled()) {
            open.push_back(carrier);
            continue;
        }
        if (TakesTab(w, window))
            stops.push_back({w, nullptr});
    }
    while (!open.empty()) {
        close(open.back());
        open.pop_back();
    }
    return stops;
}

} // namespace

bool TFormWindow::focusNextPrevChild(bool next)
{
    const std::vector<TStop> stops = TabStops(this);
    if (stops.empty())
        return QWidget::focusNextPrevChild(next);
    QWidget* focus = focusWidget();
    const int count = static_cast<int>(stops.size());
    int at = -1;
    for (int i = 0; i < count && focus != nullptr; ++i) {
        const TStop& s = stops[i];
        const bool here = s.Child != nullptr
                              ? s.Widget == focus && static_cast<TControlWidget*>(s.Widget)->Control()->FocusedChild() == s.Child
                              : s.Widget == focus || s.Widget->isAncestorOf(focus);
        if (here) {
            at = i;
            break;
        }
    }
    // A carrier focused with none of its children: as if just before its first stop.
    if (at < 0 && focus != nullptr)
        for (int i = 0; i < count; ++i)
            if (stops[i].Widget == focus || focus->isAncestorOf(stops[i].Widget)) {
                at = next ? i - 1 : i;
                break;
            }
    const int target = at < 0 ? (next ? 0 : count - 1) : ((at + (next ? 1 : -1)) % count + count) % count;
    const TStop& stop = stops[target];
    if (stop.Child != nullptr)
        Guarded([&] { static_cast<TControlWidget*>(stop.Widget)->Control()->SetFocusedChild(stop.Child); });
    stop.Widget->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}
