#pragma once

#include "desktop/scorenotices.h"
#include "desktop/sleepwatcher.h"
#include "feed/feedmodel.h"
#include "net/httpfetch.h"
#include "toolkit/form.h"
#include "ui/windowlayout.h"

#include <QElapsedTimer>
#include <QPoint>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <optional>

class QMessageBox;

namespace Ui {

class FeedDialog;
class TeamsDialog;
class PanelIcon;
class WindowMenu;

// Saves one key of the user's settings for the next start; empty when saved, else why not.
using SettingWriter = std::function<QString(const QString &key, const QString &value)>;
// Whether the program starts at login, and switching it: empty when done, else why not.
struct LoginStart
{
    std::function<bool()> isEnabled;
    std::function<QString(bool on)> setEnabled;
};

// The program's one window: the day's matches, their count and the chosen match's score,
// loaded one second after start and every 30 seconds after. It shows what its feed model
// holds, and hands the user's choices to it.
class ScoreWindow : public Toolkit::Form
{
    Q_OBJECT

public:
    ScoreWindow(const Feed::FeedAddress &feedAddress, const QUrl &publisherAddress,
        Net::FetchLimits limits = {}, QWidget *parent = nullptr);

    const WindowControls &controls() const { return m_controls; }
    const Feed::FeedModel &feed() const { return m_feed; }
    bool isLoading() const { return m_feed.isLoading(); }
    // A load has run since the window opened; from then on every refresh tick loads again.
    bool hasLoaded() const { return m_hasLoaded; }
    Desktop::ScoreNotices &scoreNotices() { return m_scoreNotices; }
    // Desktop notifications of the chosen match's score changes, for this run.
    void setNotifyOnScoreChanges(bool on);
    // What desktop notifications tell of, for this run.
    void setNotifyLevel(Feed::NotifyLevel level);
    // The teams the user follows, for this run: see Feed::FeedModel::setFollowedTeams.
    void setFollowedTeams(const QStringList &teams) { m_feed.setFollowedTeams(teams); }

    // Event handlers, public so the timeline can be driven without waiting for it.
    void onStartupTimer();
    void onRefreshTimer();
    void onMatchClicked();
    void onTitlePressed(Qt::MouseButton button, QPoint pointer);
    void onTitleMoved(Qt::MouseButtons buttons, QPoint pointer);
    void onWindowPointerMoved();
    void onCloseSpotHovered();
    void onCloseClicked();
    void onLogoClicked();

    // The machine has woken from suspend: the scores shown are old, so a load starts now.
    void wokeFromSleep();

    // A load now, unless one runs: the refresh ticks', the menu's Refresh Now's and F5's.
    void refresh() { m_feed.refresh(); }
    // The clock by which a server's Retry-After is kept.
    void setClock(Net::Clock clock) { m_feed.setClock(std::move(clock)); }
    const Desktop::SleepWatcher &sleepWatcher() const { return m_sleepWatcher; }
    // Reads another feed from now on, starting at once.
    void useFeedAddress(const Feed::FeedAddress &address)
    {
        m_scoreNotices.feedAddressChanged();
        m_feed.setFeedAddress(address);
    }
    const Feed::FeedAddress &feedAddress() const { return m_feed.feedAddress(); }
    // Where the choices that the user makes in the window are saved for the next start;
    // none: not saved.
    void setSettingWriter(SettingWriter writer) { m_saveSetting = std::move(writer); }

    // The window's menu, the feed address dialog and the about box: each is made the first
    // time it opens, and they are null until then.
    WindowMenu &windowMenu() { return *m_windowMenu; }
    void openWindowMenu(QPoint globalPosition);
    // Where the keyboard is: beside the control that has the focus.
    void openWindowMenuAtFocus();
    void openFeedDialog();
    // The dialog, made now if it has not been yet.
    FeedDialog &ensureFeedDialog();
    void openAbout();
    FeedDialog *feedDialog() const;
    // The dialog that asks for the teams the user follows; null until first opened.
    void openTeamsDialog();
    TeamsDialog *teamsDialog() const;
    QMessageBox *aboutBox() const;
    // Shows the selected row's match in the details; false when there is none to show.
    bool showChosenMatch();
    // Hands the publisher's site to the desktop. True when something opened it.
    bool openPublisherSite();

    // The icon in the desktop's panel, and what goes with it.
    PanelIcon &panelIcon() { return *m_panelIcon; }
    // "Show in Panel", as saved: the icon is made once a panel is there.
    void setShowInPanel(bool on);
    // Keeps the window above others, where the window system lets a program ask for it.
    void setKeepAbove(bool on);
    bool keepsAbove() const { return m_keepAbove; }
    // Why the window cannot ask to keep above others here; empty when it can.
    static QString whyKeepAboveUnavailable();
    // The window was hidden when the program last ended: it hides again once its panel icon
    // comes, should that be soon after start.
    void setStartHidden(bool hidden) { m_startHidden = hidden; }
    // "Start at Login"; without it the entry is absent.
    void setLoginStart(LoginStart loginStart);
    // The panel icon's left click: the window shows and comes to the front, or hides when it
    // is the one in front.
    void onPanelIconActivated();
    // Hides the window to the panel; only while the panel icon is there to bring it back.
    bool hideToPanel();
    void showFromPanel();

signals:
    // A load has ended, whatever became of it.
    void loadFinished();

protected:
    void onLoad() override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void bindFeed();
    void wireControls();
    void wireMenu();
    // The list takes no choice while a load runs, and gets back the focus the load took.
    void showBusy(bool busy);
    // The menu's "Notify on Score Changes": switches to the level, and saves it for next time.
    void chooseNotifyLevel(Feed::NotifyLevel level);
    void showNotifyOnScoreChanges();
    // Uses an address that the user chose and saves it for the next start. Empty when it is
    // saved, else why it is not.
    QString useAndSave(const QUrl &address);
    // Follows the teams that the user gave and saves them for the next start; empty when
    // they are saved, else why not.
    QString followAndSave(const QStringList &teams);
    // The selected row is the user's choice.
    void rememberChoice();
    void wirePanelIcon();
    void panelIconShownChanged(bool shown);
    void chooseShowInPanel(bool on);
    void chooseKeepAbove(bool on);
    void chooseStartAtLogin(bool on);
    // Saves a switch of the menu; the progress line says when it could not be saved.
    void saveSwitch(const QString &key, bool on);

    WindowControls m_controls;
    Feed::FeedModel m_feed;
    Desktop::ScoreNotices m_scoreNotices;
    Desktop::SleepWatcher m_sleepWatcher;
    QUrl m_publisherAddress;
    SettingWriter m_saveSetting;
    WindowMenu *m_windowMenu;
    PanelIcon *m_panelIcon;
    LoginStart m_loginStart;
    bool m_keepAbove = false;
    bool m_startHidden = false;
    // Since the window opened: a hidden start waits this long for its panel icon at most.
    QElapsedTimer m_sinceLoad;
    QPointer<FeedDialog> m_feedDialog;
    QPointer<TeamsDialog> m_teamsDialog;
    QPointer<QMessageBox> m_aboutBox;
    bool m_hasLoaded = false;
    // The list had the window's keyboard focus when the running load began; disabling it for
    // the load took the focus away, and the end of the load gives it back.
    bool m_listHadFocus = false;
    // Where the pointer holds the window, while it follows the pointer by our own hand
    // (there is no window manager to ask).
    std::optional<QPoint> m_dragOffset;
};

} // namespace Ui
