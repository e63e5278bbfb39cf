#pragma once

#include <memory>

#include "platform/os/SingleInstance.h"

// One guide per user and display: a second start brings the running guide's main window to the
// front. SETUP_GUIDE_NEW_INSTANCE=1 in the environment starts another copy on purpose.

enum TStartChoice {
    scRun,         // this start runs the guide
    scHandedOver,  // a running guide was asked to come to the front: end with status 0
    scRefused      // running guides answer nobody and one already runs in another's place: status 1
};
// Before the toolkit starts. For scRun, instance holds the claim of this copy (or stays empty when
// none was made).
TStartChoice ChooseStart(std::unique_ptr<TSingleInstance>& instance);
// Once the main window exists: later starts bring it to the front.
void AnswerLaterStarts(TSingleInstance* instance);
