#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <optional>

// A real panel on the test's X server and private session bus: xfce4-panel holding only its
// notification area, which owns the StatusNotifierWatcher, registers itself there as the
// host of status icons, and is an X11 tray (XEmbed) too. Its settings, cache and home are
// a scratch folder of its own.
class PanelHost
{
public:
    PanelHost();
    ~PanelHost();
    PanelHost(const PanelHost &) = delete;
    PanelHost &operator=(const PanelHost &) = delete;

    // Why no panel can run here (a program missing, no display or no session bus); empty
    // when one can.
    static QString whyUnavailable();

    // Starts the panel and waits until its host is registered; false, with log() saying
    // what the panel said, when it did not come.
    bool start();
    // Ends the panel, as its restart or a crash does, and waits until its watcher is gone.
    bool stop();
    // Stops the watcher's process from answering anything, and lets it go on.
    bool freeze();
    void thaw();

    // The panel's standard error so far.
    QString log() const;

private:
    QTemporaryDir m_scratch;
    QProcess m_settings;
    QProcess m_panel;
    qint64 m_frozen = 0;
};

// A tray that speaks only the older X11 protocol (XEmbed): trayer on the test's X server,
// with no host of status icons on the bus.
class XEmbedTray
{
public:
    XEmbedTray();
    ~XEmbedTray();
    XEmbedTray(const XEmbedTray &) = delete;
    XEmbedTray &operator=(const XEmbedTray &) = delete;

    // Why no tray can run here (trayer missing, no display); empty when one can.
    static QString whyUnavailable();

    bool start();
    bool stop();
    // The X window a window of ours is embedded in now: the tray's, once it docked there;
    // the root window's, or 0, when it is not docked.
    static quint64 parentWindow(quint64 window);

private:
    QTemporaryDir m_scratch;
    QProcess m_tray;
};

// One status icon's tooltip, as its host reads it.
struct StatusItemToolTip
{
    QString iconName;
    QList<QImage> images;
    QString title;
    QString subTitle;
};

// Reads the status icons registered with the watcher as a panel's host does: over a
// connection of its own, every call asynchronous and waited for in the event loop, so that
// an icon of the test's own process answers while the test waits.
class StatusItemReader
{
public:
    StatusItemReader();
    ~StatusItemReader();
    StatusItemReader(const StatusItemReader &) = delete;
    StatusItemReader &operator=(const StatusItemReader &) = delete;

    bool isConnected() const { return m_bus.isConnected(); }

    // What the bus says of a name: whether it is owned, and the owner's process.
    bool nameHasOwner(const QString &name);
    std::optional<uint> ownerProcess(const QString &name);

    // The watcher's properties; nullopt when it does not answer.
    std::optional<QStringList> registeredItems();
    std::optional<bool> hostRegistered();
    std::optional<int> protocolVersion();

    // The registered item ("service/path") that a process serves; empty when none.
    QString itemOfProcess(qint64 pid);

    // An item's properties; nullopt when it does not answer.
    std::optional<QVariant> property(const QString &item, const QString &name);
    std::optional<QString> stringProperty(const QString &item, const QString &name);
    std::optional<StatusItemToolTip> toolTip(const QString &item);
    // IconPixmap, each image as sent (ARGB32 in network byte order) made a QImage.
    std::optional<QList<QImage>> iconPixmaps(const QString &item);
    // The host's left click.
    bool activate(const QString &item, int x, int y);

private:
    std::optional<QDBusMessage> call(const QDBusMessage &message);
    std::optional<QVariant> watcherProperty(const QString &name);

    QDBusConnection m_bus;
};
