#pragma once
// Apart from MainForm.h so that only the start-up code pulls in <future>.
#include <future>
#include <memory>

#include "platform/layout/PreparedLayout.h"

// Reads the main window's stored layout and starts preparing it on a second thread (parsed, its
// photograph decoded), so that it is ready when the toolkit has started. Call it from the main thread.
std::future<std::unique_ptr<TPreparedLayout>> PrepareMainFormLayout();
