/*
 * Turns the strip's window into an X11 dock that reserves its screen edge by writing
 * window-manager properties through the application's xcb connection. `reserveScreenEdge` converts
 * the strip's logical geometry into native pixels measured from the root window. It fills a strut
 * array from that geometry and writes it, with the window type and workspace, as 32-bit
 * properties. Each property name is turned into an atom first, one round trip each.
 */
#include "ui/tickerstripdock.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace Ui {

namespace {

// xcb allocates its replies with malloc, so they are released with free.
struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    // only_if_exists is 0, so the server makes the atom if it has none by that name; a failed
    // reply gives XCB_ATOM_NONE.
    const xcb_intern_atom_cookie_t cookie
        = xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

template <std::size_t count>
void setCardinals(xcb_connection_t *connection, xcb_window_t window, const char *property,
    xcb_atom_t type, const std::array<uint32_t, count> &values)
{
    // Replaces the whole property with count 32-bit values.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atom(connection, property), type,
        32, static_cast<uint32_t>(count), values.data());
}

} // namespace

void reserveScreenEdge(QWidget &strip, bool bottom)
{
    auto *const x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Without an X11 connection (Wayland, offscreen) there is nothing to write to.
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t *const connection = x11->connection();
    // winId() makes the native window if there is none yet.
    const auto window = static_cast<xcb_window_t>(strip.winId());
    const QScreen *const screen = strip.screen();
    if (!screen)
        return;

    // The manager reads native pixels from the root window's edges.
    const qreal ratio = strip.windowHandle() ? strip.windowHandle()->devicePixelRatio() : 1.0;
    const auto native = [ratio](int logical) { return uint32_t(std::lround(logical * ratio)); };
    const QRect root = screen->virtualGeometry();
    const QRect place = strip.geometry();
    const uint32_t left = native(place.left() - root.left());
    // right() is the last pixel inside, so +1 gives the end past it; after scaling, -1 makes it
    // inclusive again. At ratio 2, x 0 to 1919 gives 0 to 3839.
    const uint32_t right = native(place.right() + 1 - root.left()) - 1;
    // The EWMH order is left, right, top and bottom widths, then a start and end for each: left
    // and right in y, then top and bottom in x. Fields left at zero reserve nothing.
    std::array<uint32_t, 12> partial {};
    if (bottom) {
        // The height reserved up from the root's bottom. With a root 1080 high and a strip at top
        // 1056, it is 1079 + 1 - 1056 = 24.
        partial[3] = native(root.bottom() + 1 - place.top());
        partial[10] = left;
        partial[11] = right;
    } else {
        partial[2] = native(place.bottom() + 1 - root.top());
        partial[8] = left;
        partial[9] = right;
    }
    setCardinals(connection, window, "_NET_WM_STRUT_PARTIAL", XCB_ATOM_CARDINAL, partial);
    // The older property holds only the four widths.
    setCardinals(connection, window, "_NET_WM_STRUT", XCB_ATOM_CARDINAL,
        std::array<uint32_t, 4> { partial[0], partial[1], partial[2], partial[3] });
    setCardinals(connection, window, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM,
        std::array<uint32_t, 1> { atom(connection, "_NET_WM_WINDOW_TYPE_DOCK") });
    // Every workspace.
    setCardinals(connection, window, "_NET_WM_DESKTOP", XCB_ATOM_CARDINAL,
        std::array<uint32_t, 1> { 0xFFFFFFFFu });
    // No reply is awaited here, so the requests are pushed out now.
    xcb_flush(connection);
}

} // namespace Ui
