#pragma once

#include "desktop/panelhost.h"
#include "desktop/xembedtray.h"
#include "feed/chosenmatch.h"
#include "ui/panelpicture.h"

#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTimer>

#include <optional>

class QWidget;

namespace Feed {
class FeedModel;
}

namespace Ui {

class WindowMenu;

// The window's icon in the desktop's panel: the chosen match's score as its tooltip, the feed
// failing or the score changed at a glance, a left click to show or hide the window and the
// window's own menu on a right click.
//
// The icon is made only once a panel's host of status icons is there, or an X11 tray of the
// older protocol (XEmbed), and only after the window's first paint: Qt decides once, when
// its first tray icon is made, which of the two it speaks, so an icon made before the panel
// came would never reach it. A panel restarted later gets the icon again from Qt itself.
class PanelIcon : public QObject
{
    Q_OBJECT

public:
    // How long an X11 tray is there before the icon goes to it, when no host on the bus is.
    static constexpr int trayGraceMs = 1500;

    PanelIcon(QWidget &window, const Feed::FeedModel &feed, WindowMenu &menu);

    // "Show in Panel": the user wants the icon (the default) or not.
    void setWanted(bool wanted);
    bool isWanted() const { return m_wanted; }
    // The icon is in a panel now, so a hidden window can be brought back through it.
    bool isShown() const;

    // What the panel shows, as plain text; also while there is no icon.
    QString toolTip() const;
    PanelState state() const;
    // The tray icon, once made; null before.
    QSystemTrayIcon *trayIcon() const { return m_icon; }
    const Desktop::PanelHostWatch &hostWatch() const { return m_watch; }
    const Desktop::XEmbedTrayWatch &trayWatch() const { return m_tray; }
    // The icon speaks to a status-notifier host over the bus, rather than to an X11 tray.
    bool isOverBus() const { return m_overBus; }

signals:
    // The icon came into a panel or left it.
    void shownChanged(bool shown);
    // The panel's left click.
    void activated();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void start();
    void hostAvailabilityChanged(bool available);
    // Makes the icon when a host is there and the user wants it, or hides it.
    void follow();
    void loaded(const Feed::LoadOutcome &outcome);
    void shown(const std::optional<Feed::ShownMatch> &match);
    // The user has looked at the window: what it shows now is seen.
    void seen();
    void showState();
    void showWindowEntry();

    QWidget &m_window;
    const Feed::FeedModel &m_feed;
    WindowMenu &m_menu;
    Desktop::PanelHostWatch m_watch;
    Desktop::XEmbedTrayWatch m_tray;
    // An X11 tray is taken only once it has been there a while with no host on the bus: a
    // panel that is both registers its host a moment after it takes the tray.
    QTimer m_trayGrace;
    bool m_overBus = false;
    QPointer<QSystemTrayIcon> m_icon;
    std::optional<PanelState> m_drawn;
    bool m_started = false;
    bool m_wanted = true;
    bool m_shown = false;
    bool m_failing = false;
    // The chosen match as the details show it, and as the user last saw it.
    std::optional<Feed::ShownMatch> m_match;
    std::optional<Feed::ShownMatch> m_seen;
};

} // namespace Ui
