#include "platform/qt/QtAccessibleRecord.h"

#include <memory>

#include "platform/controls/Control.h"

TQtAccessibleRecord::~TQtAccessibleRecord()
{
    if (Interface != 0)
        QAccessible::deleteAccessibleInterface(Interface);
}

TQtAccessibleRecord& RecordOf(const TControl& control)
{
    // Only this bridge keeps records, so a record is always one of these.
    if (auto* record = static_cast<TQtAccessibleRecord*>(control.AccessibleRecord()))
        return *record;
    auto record = std::make_unique<TQtAccessibleRecord>();
    TQtAccessibleRecord& kept = *record;
    control.KeepAccessibleRecord(std::move(record));
    return kept;
}
