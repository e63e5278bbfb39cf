/*
 * Asks the X server for a window's frame extents and client size over the toolkit's own
 * connection. A missing connection, reply or property, or one of an unexpected shape, gives no
 * result rather than a partly filled one.
 */
#include "platform/qt/DeviceFrame.h"

#include <cstdint>

#include "platform/qt/XcbReply.h"

std::optional<TDeviceFrame> ReadDeviceFrame(WId window)
{
    xcb_connection_t* connection = ToolkitXcbConnection();
    if (connection == nullptr || window == 0)
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window);
    static constexpr char name[] = "_NET_FRAME_EXTENTS";
    // The 1 asks for the atom only if it already exists. Both requests go out before either reply
    // is awaited, which saves a round trip; the property has to wait for the atom.
    const xcb_intern_atom_cookie_t atomCookie = xcb_intern_atom(connection, 1, sizeof name - 1, name);
    const xcb_get_geometry_cookie_t geometryCookie = xcb_get_geometry(connection, id);
    const auto atom = OwnReply(xcb_intern_atom_reply(connection, atomCookie, nullptr));
    const auto geometry = OwnReply(xcb_get_geometry_reply(connection, geometryCookie, nullptr));
    if (atom == nullptr || atom->atom == XCB_NONE || geometry == nullptr)
        return std::nullopt;
    const auto property = OwnReply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, id, atom->atom, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    // Four values of 32 bits make 16 bytes. A window without the property answers with format 0
    // and is turned away here.
    if (property == nullptr || property->format != 32 || xcb_get_property_value_length(property.get()) != 16)
        return std::nullopt;
    // Left, right, top, bottom.
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(property.get()));
    TDeviceFrame frame;
    // The order changes to left, top, right, bottom: 2, 3, 19, 4 from the server becomes {2, 19,
    // 3, 4}.
    frame.Frame = {static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]), static_cast<int>(v[3])};
    frame.ClientWidth = geometry->width;
    frame.ClientHeight = geometry->height;
    return frame;
}
