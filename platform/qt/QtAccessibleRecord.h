#pragma once

#include <QAccessible>

#include "platform/controls/AccessibleRecord.h"

class TControl;

// The Qt bridge's record of one control: the interface registered for a windowless control (a
// windowed one's belongs to its widget) and the states last told about it, so that a change reports
// exactly what changed. Ending the record unregisters the interface.
class TQtAccessibleRecord : public IAccessibleRecord {
public:
    TQtAccessibleRecord() = default;
    TQtAccessibleRecord(const TQtAccessibleRecord&) = delete;
    TQtAccessibleRecord& operator=(const TQtAccessibleRecord&) = delete;
    ~TQtAccessibleRecord() override;

    // The windowless control's interface, registered with the toolkit; 0 while none was made.
    QAccessible::Id Interface = 0;
    QAccessible::State Told;
};

// The control's record, made on first need.
TQtAccessibleRecord& RecordOf(const TControl& control);
