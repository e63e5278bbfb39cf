/*
 * Listens on an X connection of its own for client messages to the root window, and keeps the
 * window of the last minimise request with the time it came. Install connects, looks up the atoms,
 * selects the root's events and attaches a socket notifier. After that Drain empties the event
 * queue, called by the notifier or by RecentRequest, and hands client messages to Take. The state
 * is in unguarded globals, so both public calls belong on the thread whose event loop runs the
 * notifier.
 */
#include "platform/qt/MinimiseRequestWatch.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

namespace {

using TClock = std::chrono::steady_clock;

constexpr uint32_t kIconicState = 3;

xcb_connection_t* gConnection = nullptr;
QSocketNotifier* gNotifier = nullptr;
xcb_atom_t gChangeState = 0, gState = 0, gHidden = 0;
quintptr gRequested = 0;
TClock::time_point gRequestedAt;

xcb_atom_t InternAtom(const char* name)
{
    // Waits for the server's answer, one round trip per atom. The 0 lets the server create a name
    // it does not know yet. The reply is the caller's to free, and free accepts null.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        gConnection, xcb_intern_atom(gConnection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : 0;
    std::free(reply);
    return atom;
}

void Take(const xcb_client_message_event_t* message)
{
    if (message->format != 32)
        return;
    const uint32_t* data = message->data.data32;
    // In a _NET_WM_STATE message the first word is the action, and 0 means remove, so every other
    // action counts. One message can name two states, hence the test of both data[1] and data[2].
    const bool minimise = (message->type == gChangeState && data[0] == kIconicState)
                          || (message->type == gState && data[0] != 0 && (data[1] == gHidden || data[2] == gHidden));
    if (minimise) {
        gRequested = message->window;
        gRequestedAt = TClock::now();
    }
}

void Drain()
{
    if (gConnection == nullptr)
        return;
    // Polling does not block: it gives null once the queue is empty. Each event is allocated by
    // xcb and freed here.
    while (xcb_generic_event_t* event = xcb_poll_for_event(gConnection)) {
        // The top bit only marks an event sent by another client, as these requests are, so it is
        // masked off before the comparison.
        if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE)
            Take(reinterpret_cast<const xcb_client_message_event_t*>(event));
        std::free(event);
    }
    // The display went away: the watch ends quietly, the toolkit reports it.
    if (xcb_connection_has_error(gConnection) != 0 && gNotifier != nullptr)
        gNotifier->setEnabled(false);
}

} // namespace

void MinimiseRequestWatch::Install()
{
    // xcb_connect does not return null even when it fails, so a failed connection also counts as
    // installed and is not tried again.
    if (gConnection != nullptr || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    gConnection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(gConnection) != 0)
        return;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(gConnection)).data;
    if (screen == nullptr)
        return;
    gChangeState = InternAtom("WM_CHANGE_STATE");
    gState = InternAtom("_NET_WM_STATE");
    gHidden = InternAtom("_NET_WM_STATE_HIDDEN");
    // Requests to the window manager are sent to the root window for its substructure.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(gConnection, screen->root, XCB_CW_EVENT_MASK, &mask);
    // xcb buffers its requests; without the flush the event selection could stay unsent and no
    // message would arrive.
    xcb_flush(gConnection);
    gNotifier = new QSocketNotifier(xcb_get_file_descriptor(gConnection), QSocketNotifier::Read,
                                    QCoreApplication::instance());
    QObject::connect(gNotifier, &QSocketNotifier::activated, gNotifier, [] { Drain(); });
}

quintptr MinimiseRequestWatch::RecentRequest()
{
    // The toolkit may hear of the window manager's answer before the notifier has fired.
    Drain();
    // Reading does not use the request up: asked 400 ms after it, this gives the window each time;
    // at 600 ms it gives 0.
    if (gRequested == 0 || TClock::now() - gRequestedAt > std::chrono::milliseconds(500))
        return 0;
    return gRequested;
}
