#pragma once

#include <QAbstractNativeEventFilter>

// The window manager announces a window's frame (_NET_FRAME_EXTENTS) in a property of the window,
// often after mapping it and sometimes in steps; Qt reads the new frame when asked but tells no one.
// The watch passes every property change of a form's window on to it, so that the form takes the
// frame it has now however late it comes.
class TFramePropertyWatch : public QAbstractNativeEventFilter {
public:
    // Installs the one watch of the application, once.
    static void Install();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
};
