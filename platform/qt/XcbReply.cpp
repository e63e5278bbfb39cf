/*
 * Borrows Qt's own X connection; null without an application object or off X11.
 */
#include "platform/qt/XcbReply.h"

#include <QGuiApplication>

xcb_connection_t* ToolkitXcbConnection()
{
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}
