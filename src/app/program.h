#pragma once

#include "app/windowplace.h"
#include "desktop/scorenotices.h"
#include "desktop/sleepwatcher.h"
#include "feed/feedmodel.h"
#include "feed/userchoices.h"
#include "net/httpfetch.h"
#include "ui/scorewindow.h"
#include "ui/windowmenu.h"

#include <QElapsedTimer>
#include <QObject>
#include <QUrl>

#include <memory>

namespace Desktop {
class SingleInstance;
}
namespace Ui {
class PanelIcon;
class TickerStrip;
} // namespace Ui

namespace App {

class Settings;

// The running program: the feed model, the user's choices, the desktop's services and the
// views over them (the window and its panel icon), made here and connected here. The views
// show and ask; what a choice does to the model and the services is decided here.
class Program : public QObject
{
    Q_OBJECT

public:
    Program(const Feed::FeedAddress &feedAddress, const QUrl &publisherAddress,
        Net::FetchLimits limits = {});
    ~Program() override;

    Feed::FeedModel &feed() { return m_feed; }
    Feed::UserChoices &choices() { return m_choices; }
    Ui::ScoreWindow &window() { return m_window; }
    Ui::PanelIcon &panelIcon() { return *m_panelIcon; }
    Desktop::ScoreNotices &scoreNotices() { return m_scoreNotices; }
    const Desktop::SleepWatcher &sleepWatcher() const { return m_sleepWatcher; }
    // The ticker strip while the user has it on; null while it is off.
    Ui::TickerStrip *tickerStrip() { return m_tickerStrip.get(); }

    // Takes the choices saved in the settings in, says when they could not be read, and saves
    // the user's changes there from now on.
    void useSettings(const Settings &settings);
    // The window was hidden when the program last ended: it hides again once its panel icon
    // comes, should that be soon after start.
    void setStartHidden(bool hidden) { m_startHidden = hidden; }
    // "Start at Login"; without it the entry is absent.
    void setLoginStart(Ui::LoginStart loginStart);
    // Later starts hand this one their address and ask for the window.
    void followInstance(Desktop::SingleInstance &instance);
    // Reads these feeds, in order, from the start; thisRunOnly: given on the command line, so
    // feeds added later (dropped, handed over) are not saved.
    void useFeeds(const QList<QUrl> &feeds, bool thisRunOnly);
    // A feed dropped on the window or handed over by a later start: added at the end of the
    // list and read at once; said so when it is listed already.
    void addFeed(const QUrl &address);
    // Opens the window where the user left it; its first load follows a second later.
    void start();

    // The timers' handlers: the first load, then every refresh once a load has run.
    void onStartupTimer();
    void onRefreshTimer();
    // A load has run since the window opened; from then on every refresh tick loads again.
    bool hasLoaded() const { return m_hasLoaded; }
    // The clock by which a server's Retry-After is kept.
    void setClock(Net::Clock clock) { m_feed.setClock(std::move(clock)); }

    // The panel icon's left click: the window shows and comes to the front, or hides when it
    // is the one in front.
    void onPanelIconActivated();
    // Hides the window to the panel; only while the panel icon is there to bring it back.
    bool hideToPanel();
    void showFromPanel();

protected:
    // The window shown by whatever means (the panel icon, the panel gone, a second start, a
    // notification's action) is saved as not hidden.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void wireLoads();
    void wireChoices();
    void wireMenu();
    void wirePanelIcon();
    void panelIconShownChanged(bool shown);
    void showNotifyLevel();
    void chooseStartAtLogin(bool on);
    void wireTicker();
    // Makes the ticker strip when the user has it on, and drops it when off.
    void followTicker();
    // A match chosen on the strip: as a click in the window's list chooses it.
    void chooseFromTicker(qsizetype row);
    // Says in the window that a choice holds for this run only, and why.
    void report(const std::optional<Feed::SaveProblem> &problem, const QString &shortText,
        const QString &wholeText);

    Feed::UserChoices m_choices;
    Feed::FeedModel m_feed;
    Ui::ScoreWindow m_window;
    Ui::PanelIcon *m_panelIcon; // the window's child
    std::unique_ptr<Ui::TickerStrip> m_tickerStrip;
    Desktop::ScoreNotices m_scoreNotices;
    Desktop::SleepWatcher m_sleepWatcher;
    WindowPlace m_place;
    Ui::LoginStart m_loginStart;
    bool m_hasLoaded = false;
    // start() has shown the window: the ticker strip may run.
    bool m_started = false;
    // A start that the user left hidden, until its panel icon comes.
    bool m_startHidden = false;
    // Since the window opened: a hidden start waits this long for its panel icon at most.
    QElapsedTimer m_sinceStart;
};

} // namespace App
