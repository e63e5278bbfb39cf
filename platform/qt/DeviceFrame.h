#pragma once

#include <QWindow>

#include <optional>

#include "platform/forms/FrameModel.h"

// A window's frame as the window manager announces it (_NET_FRAME_EXTENTS) and its client area's
// size, both in device pixels as the X server has them. Qt gives each of these in logical pixels,
// rounded on its own.
struct TDeviceFrame {
    TFrameExtents Frame;
    int ClientWidth = 0;
    int ClientHeight = 0;
};

// Nothing outside an X11 session, or before the window manager has framed the window.
std::optional<TDeviceFrame> ReadDeviceFrame(WId window);
