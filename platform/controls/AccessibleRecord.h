#pragma once

// What the backend's assistive-technology bridge keeps for one control (the interface it made for
// it, the state it last told): made and read by the bridge alone, opaque to the model, and gone with
// the control, which ends whatever the bridge registered for it.
class IAccessibleRecord {
public:
    virtual ~IAccessibleRecord() = default;
};
