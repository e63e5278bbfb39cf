#pragma once

#include "platform/controls/Control.h"

// A control without a window of its own: it paints on its parent's surface, through a canvas
// offset and clipped to it.
class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TComponent* owner);
    // May be painted into another surface (a design-time preview, a test render).
    bool Replicatable() const { return FReplicatable; }
    void SetReplicatable(bool v) { FReplicatable = v; }

private:
    bool FReplicatable = false;
};
