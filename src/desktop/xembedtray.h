#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <cstdint>

namespace Desktop {

// Whether the X11 screen has a system tray of the older protocol (XEmbed): a window that
// owns the screen's _NET_SYSTEM_TRAY_S selection, as trays without a status-notifier host
// have. Followed through the X server's word on the selection's owner (XFixes), so a tray
// that comes later, goes, or is replaced is noticed; nothing is polled. Off X11 there is
// never one.
class XEmbedTrayWatch : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    explicit XEmbedTrayWatch(QObject *parent = nullptr);
    ~XEmbedTrayWatch() override;

    // Asks the X server once and watches from then on; later calls do nothing.
    void start();
    bool trayAvailable() const { return m_available; }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

signals:
    void trayAvailabilityChanged(bool available);

private:
    void setAvailable(bool available);

    bool m_started = false;
    bool m_available = false;
    std::uint32_t m_selection = 0;
    // The first event number of the XFixes extension on this connection; 0 without it.
    std::uint8_t m_firstEvent = 0;
};

} // namespace Desktop
