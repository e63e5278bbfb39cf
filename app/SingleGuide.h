#pragma once

#include <memory>

#include "platform/os/SingleInstance.h"

// One guide per user and display: a second start brings the running guide's main window to the
// front. SETUP_GUIDE_NEW_INSTANCE=1 in the environment starts another copy on purpose.

// Before the toolkit starts: true when a running guide was asked to come to the front, so this
// start ends. Otherwise instance holds the claim of this copy (or stays empty when none was made).
bool HandedToRunningGuide(std::unique_ptr<TSingleInstance>& instance);
// Once the main window exists: later starts bring it to the front.
void AnswerLaterStarts(TSingleInstance* instance);
