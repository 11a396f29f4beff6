#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <optional>

class QWidget;

namespace Desktop {

// The program's application id: its name on the session bus, as in its metainfo.
QString applicationId();

// Keeps to one window per user and desktop session. The first start owns the application
// id's name on the session bus and answers org.freedesktop.Application there; a later start
// hands its address (if any) to it and opens nothing. Without a bus every start runs alone.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    enum class Start
    {
        First, // this start owns the name: it opens the window and hears later starts
        HandedOver, // a running start took this one's address: this one ends here
        Alone, // no bus, or no answer from the running start: this one opens its window
    };

    SingleInstance(QDBusConnection bus, QString serviceName, QObject *parent = nullptr);

    // The desktop session's bus, from DBUS_SESSION_BUS_ADDRESS or $XDG_RUNTIME_DIR/bus; not
    // connected when neither leads to one. Never launches a bus (as dbus-x11's autolaunch
    // would, slowly, leaving a daemon behind).
    static QDBusConnection sessionBus();
    // What the launcher gave this start for raising a window: its activation token and
    // startup id, read before the toolkit takes them from the environment.
    static QVariantMap platformDataFromEnvironment();

    // Claims the name, or hands the address and platform data to the start that owns it. A
    // bus that does not answer the claim within sessionBusCallTime counts as none.
    Start start(const std::optional<QUrl> &address, const QVariantMap &platformData);

signals:
    // A later start's address, for this run (not saved).
    void addressHandedOver(const QUrl &address);
    // A later start asks for the window; the token lets it take the focus where the desktop
    // demands one (Wayland).
    void raiseRequested(const QString &activationToken);

private:
    QDBusConnection m_bus;
    QString m_serviceName;
    QString m_objectPath;
};

// Shows the window in front of the others and gives it the focus, as far as the desktop
// lets a program do so.
void bringToFront(QWidget &window, const QString &activationToken);

} // namespace Desktop
