#pragma once

#include <QAccessible>
#include <functional>
#include <vector>

#include "platform/controls/AccessibleBridge.h"

class TControl;

// The accessibility events as they leave the program, for tests: with a sink set, every event that
// would reach the platform's bridge (after the program's own routing) goes to the sink instead.
using TAccessibleEventSink = std::function<void(QAccessibleEvent*)>;

// The Qt backend's bridge to assistive technology: the toolkit's interfaces for the program's windows
// and windowless controls (installed by start-up), and the events on their way out. The focus of a
// widget that carries windowless children is the focus of its focused child; a focus already told is
// not told again. State changes are told once the change is complete (a click may pin, show and
// light in several steps), once per turn of the event loop, one event per state that changed, with
// the state as it now is. What the bridge keeps of one control is in that control's record
// (platform/qt/QtAccessibleRecord.h); what is here belongs to the bridge as a whole.
class TQtAccessibleBridge : public IAccessibleBridge {
public:
    TQtAccessibleBridge() = default;
    TQtAccessibleBridge(const TQtAccessibleBridge&) = delete;
    TQtAccessibleBridge& operator=(const TQtAccessibleBridge&) = delete;

    // Installs the factory that describes the program's windows and windowless controls and the
    // handler every event passes through; nothing is built until an assistive technology (or a test)
    // asks for an interface.
    void Install();
    void Changed(const TControl* control, TAccessibleChange change) override;

    // For tests: sends the events to `sink` (none: to the platform again), with no focus told yet.
    void SetEventSink(TAccessibleEventSink sink);
    // Tells the state changes still waiting for the event loop now.
    void FlushStates();

    // Every event the toolkit raises, on its way to the platform's bridge.
    void Route(QAccessibleEvent* event);

private:
    void Deliver(QAccessibleEvent* event);
    void TellPartsUnfocused(QAccessibleInterface* focus);
    void Send(QAccessibleEvent* event);
    bool Listening() const;
    void TellStates(const TControl* control);

    // The handler that was installed before this bridge's, given the events this one passes on.
    QAccessible::UpdateHandler FPreviousHandler = nullptr;
    TAccessibleEventSink FSink;
    QAccessible::Id FLastFocus = 0;
    // The parts of the focus that report it focused too (an option list's text field): told
    // unfocused when the focus leaves, as nothing else tells them.
    std::vector<QAccessible::Id> FFocusedParts;
    // The controls whose states are to be told at the next turn of the event loop, in the order of
    // their first change.
    std::vector<const TControl*> FPendingStates;
};

// The installed backend's bridge, for what the toolkit calls without a way to carry one (the event
// handler) and for tests; null when the installed backend's bridge is not the Qt one.
TQtAccessibleBridge* InstalledQtBridge();
