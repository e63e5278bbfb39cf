#pragma once

#include "platform/core/Types.h"

// The realisation of a windowed control (a toolkit widget). The control pushes every change of its
// state through this interface; the realisation reports what the user did back to the control.
class TWidgetHandle {
public:
    virtual ~TWidgetHandle() = default;
    virtual void SyncBounds() = 0;
    virtual void SyncVisible() = 0;
    virtual void SyncText() {}
    // Control-specific state: items, selection, read-only flags, colours, fonts.
    virtual void SyncState() {}
    virtual void SyncEnabled() {}
    virtual void SyncZOrder() {}
    // The children's widgets take the keyboard focus in the order of their TabOrder.
    virtual void SyncTabOrder() {}
    // Schedules a repaint of the area (client coordinates), or of everything when null.
    virtual void Update(const TRect* area) = 0;
    // Paints at once.
    virtual void RepaintNow() = 0;
    virtual void SetFocus() = 0;
    virtual void BringToFront() {}
};
