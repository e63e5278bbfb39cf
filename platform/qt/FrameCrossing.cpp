#include "platform/qt/FrameCrossing.h"

#include "platform/qt/XcbReply.h"

std::uint32_t WatchFrameCrossings(WId window)
{
    xcb_connection_t* connection = ToolkitXcbConnection();
    if (connection == nullptr || window == 0)
        return 0;
    // Up the tree to the child of the root: the frame (or the window itself, unframed).
    auto id = static_cast<xcb_window_t>(window);
    for (int depth = 0; depth < 16; ++depth) {
        const auto tree = OwnReply(xcb_query_tree_reply(connection, xcb_query_tree(connection, id), nullptr));
        if (tree == nullptr)
            return 0;
        if (tree->parent == tree->root || tree->parent == XCB_NONE)
            break;
        id = tree->parent;
    }
    // Each client has its own selection on a window; the window manager's stays as it is. Checked,
    // so that a frame gone meanwhile is an answer here rather than an error in the toolkit's queue.
    const uint32_t mask = XCB_EVENT_MASK_ENTER_WINDOW | XCB_EVENT_MASK_LEAVE_WINDOW;
    const auto error =
        OwnReply(xcb_request_check(connection, xcb_change_window_attributes_checked(connection, id, XCB_CW_EVENT_MASK, &mask)));
    return error == nullptr ? id : 0;
}

bool LeftFrame(const void* xcbEvent, std::uint32_t frame)
{
    const auto* event = static_cast<const xcb_generic_event_t*>(xcbEvent);
    if (frame == 0 || (event->response_type & 0x7f) != XCB_LEAVE_NOTIFY)
        return false;
    const auto* leave = reinterpret_cast<const xcb_leave_notify_event_t*>(event);
    // Into a window inside the frame (the client) is not leaving it.
    return leave->event == frame && leave->detail != XCB_NOTIFY_DETAIL_INFERIOR;
}
