/*
 * Tells, on X11 only, whether a window owns the screen's system tray selection. start() finds the
 * XCB connection, checks for XFixes, interns the selection's atom for the screen that DISPLAY
 * names, installs this object as a native event filter, asks for owner changes on that screen's
 * root window, then reads the current owner once. From then on nativeEventFilter() passes XFixes
 * selection events for that atom to setAvailable(), which signals only on a real change.
 */
#include "desktop/xembedtray.h"

#include "desktop/desktoplog.h"

#include <QGuiApplication>
#include <QLoggingCategory>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <cstdlib>
#include <memory>
#include <utility>

namespace Desktop {

namespace {

// libxcb allocates its replies with malloc, so they are released with free, not delete.
struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};
template <typename Reply> using ReplyPointer = std::unique_ptr<Reply, FreeReply>;

// The screen the display names (":0.1" is screen 1), whose tray is the one to watch.
int screenNumber()
{
    const QByteArray display = qgetenv("DISPLAY");
    const qsizetype colon = display.lastIndexOf(':');
    // Searching from the last colon skips dots in a host name: "host.lan:0.1" gives 1, ":0" has no
    // dot and gives 0, and text that is no number also gives 0.
    const qsizetype dot = display.indexOf('.', colon < 0 ? 0 : colon);
    return dot < 0 ? 0 : display.mid(dot + 1).toInt();
}

} // namespace

XEmbedTrayWatch::XEmbedTrayWatch(QObject *parent)
    : QObject(parent)
{ }

XEmbedTrayWatch::~XEmbedTrayWatch()
{
    // The filter is installed only once m_firstEvent is set, and the application may already be
    // gone at destruction.
    if (m_firstEvent && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

void XEmbedTrayWatch::start()
{
    // A second call returns at once, even when the first found no X11 connection.
    if (std::exchange(m_started, true))
        return;
    auto *const x11
        = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *const connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const xcb_query_extension_reply_t *const xfixes
        = xcb_get_extension_data(connection, &xcb_xfixes_id);
    if (!xfixes || !xfixes->present) {
        qCInfo(desktopLog) << "no XFixes: an X11 system tray is not watched";
        return;
    }
    // XFixes expects a client to announce its version before its other requests; the reply is not
    // needed, and the temporary frees it at once.
    ReplyPointer<xcb_xfixes_query_version_reply_t>(xcb_xfixes_query_version_reply(connection,
        xcb_xfixes_query_version(connection, XCB_XFIXES_MAJOR_VERSION, XCB_XFIXES_MINOR_VERSION),
        nullptr));

    const int number = screenNumber();
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // A screen number beyond the server's screens leaves rem at 0, and nothing is watched.
    for (int i = 0; i < number && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem <= 0)
        return;
    const xcb_window_t root = screens.data->root;
    // Screen 1 gives "_NET_SYSTEM_TRAY_S1".
    const QByteArray name = "_NET_SYSTEM_TRAY_S" + QByteArray::number(number);
    const ReplyPointer<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(connection,
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.constData()),
        nullptr));
    if (!atom)
        return;
    m_selection = atom->atom;
    // Set only after the atom is known, so the filter ignores every event until the selection is
    // there to compare with.
    m_firstEvent = xfixes->first_event;
    // Watching before asking, so that no change after the answer goes unseen.
    QCoreApplication::instance()->installNativeEventFilter(this);
    xcb_xfixes_select_selection_input(connection, root, m_selection,
        XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER
            | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY
            | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    const ReplyPointer<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, m_selection), nullptr));
    // A failed owner query counts as no tray.
    setAvailable(owner && owner->owner != XCB_WINDOW_NONE);
}

bool XEmbedTrayWatch::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (!m_firstEvent || eventType != "xcb_generic_event_t")
        return false;
    const auto *const event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit marks an event sent by another client and is masked off; the selection notify
    // event's number is the extension's first event plus its offset.
    if ((event->response_type & 0x7f) != m_firstEvent + XCB_XFIXES_SELECTION_NOTIFY)
        return false;
    const auto *const notify = static_cast<const xcb_xfixes_selection_notify_event_t *>(message);
    if (notify->selection == m_selection)
        setAvailable(notify->owner != XCB_WINDOW_NONE);
    // Others may watch selections too (Qt's clipboard does).
    return false;
}

void XEmbedTrayWatch::setAvailable(bool available)
{
    // A tray replaced by another reports an owner twice but signals once, since the value does not
    // change.
    if (std::exchange(m_available, available) == available)
        return;
    qCInfo(desktopLog) << (available ? "an X11 system tray is there"
                                     : "the X11 system tray is gone");
    emit trayAvailabilityChanged(available);
}

} // namespace Desktop
