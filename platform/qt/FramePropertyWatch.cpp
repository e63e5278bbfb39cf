/*
 * Filters the application's native X events and calls FramePropertyChanged on the form window
 * whose property changed, leaving the event for Qt to process.
 */
#include "platform/qt/FramePropertyWatch.h"

#include <QCoreApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include "platform/qt/FormWindow.h"

void TFramePropertyWatch::Install()
{
    static TFramePropertyWatch watch;
    static QCoreApplication* installedOn = nullptr;
    QCoreApplication* application = QCoreApplication::instance();
    // Without an application nothing is recorded, so a later call can still install.
    if (application == nullptr || application == installedOn)
        return;
    installedOn = application;
    application->installNativeEventFilter(&watch);
}

bool TFramePropertyWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks a sent event: 0x9c masked gives 0x1c, PropertyNotify.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
    // Null for ids that are no form's window.
    if (auto* window = dynamic_cast<TFormWindow*>(QWidget::find(property->window)))
        window->FramePropertyChanged();
    return false;
}
