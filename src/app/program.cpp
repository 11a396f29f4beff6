/*
 * Builds the program's parts and connects them, so each later change flows through
 * Feed::UserChoices. The constructor makes the feed model, the window, its panel icon, the score
 * notices and the window place, then its wire methods join each menu choice to a choose call on
 * m_choices and each change signal of m_choices to the model, the window, the icon or the ticker.
 * The startup timer triggers the first refresh and turns itself off; the refresh timer loads only
 * after that. m_startHidden and m_sinceStart carry a hidden start across until the panel icon
 * first appears.
 */
#include "app/program.h"

#include "app/applog.h"
#include "app/settings.h"
#include "desktop/singleinstance.h"
#include "texts/texts.h"
#include "toolkit/label.h"
#include "toolkit/listbox.h"
#include "toolkit/timer.h"
#include "ui/panelicon.h"
#include "ui/tickerstrip.h"

#include <QScreen>
#include <QWindow>

namespace App {

// Members are built in declaration order, m_choices and m_feed first, so the window and the place
// can take references to both.
Program::Program(
    const Feed::FeedAddress &feedAddress, const QUrl &publisherAddress, Net::FetchLimits limits)
    : m_feed(feedAddress, this, limits)
    , m_window(m_feed, m_choices, publisherAddress)
    , m_panelIcon(new Ui::PanelIcon(m_window, m_feed, m_window.windowMenu()))
    , m_scoreNotices(m_feed, m_window)
    , m_place(m_window, m_choices)
{
    // Set before any connection below exists, so no handler of this object reacts to it.
    m_choices.setFeed(feedAddress);
    wireLoads();
    wireChoices();
    wireMenu();
    wirePanelIcon();
    wireTicker();
    // eventFilter sees the window's Show events and saves it as not hidden.
    m_window.installEventFilter(this);
}

Program::~Program() = default;

void Program::wireLoads()
{
    const Ui::WindowControls &c = m_window.controls();
    connect(c.startupTimer, &Toolkit::Timer::tick, this, &Program::onStartupTimer);
    connect(c.refreshTimer, &Toolkit::Timer::tick, this, &Program::onRefreshTimer);
    // An empty load leaves m_hasLoaded false, so refresh ticks keep waiting for the startup timer.
    connect(&m_feed, &Feed::FeedModel::loaded, this, [this] {
        // A load that lists rows counts as the start-up load, should it come first.
        if (!m_feed.rows().isEmpty())
            m_hasLoaded = true;
    });
    // The scores shown are old after a sleep: a load starts at once.
    connect(&m_sleepWatcher, &Desktop::SleepWatcher::woke, &m_feed, &Feed::FeedModel::refresh);
    // Each time the window loads, the clock for the hidden start's one-second wait restarts, and
    // refreshes wait again for the first load.
    connect(&m_window, &Toolkit::Form::loaded, this, [this] {
        m_sinceStart.start();
        m_hasLoaded = false;
    });
}

// Runs once: it disables its own timer after starting the load.
void Program::onStartupTimer()
{
    m_feed.refresh();
    m_window.controls().startupTimer->setEnabled(false);
    // The refresh goes on whatever became of the first load: a feed that was down at start
    // shows up at the next tick.
    m_hasLoaded = true;
}

// Ticks before the first load are skipped, so a refresh does not start ahead of the startup load.
void Program::onRefreshTimer()
{
    if (m_hasLoaded)
        m_feed.refresh();
}

void Program::wireChoices()
{
    connect(&m_choices, &Feed::UserChoices::feedChanged, this,
        [this](const Feed::FeedAddress &address) {
            m_scoreNotices.feedAddressChanged();
            m_feed.setFeedAddress(address);
        });
    connect(
        &m_choices, &Feed::UserChoices::feedsChanged, &m_feed, &Feed::FeedModel::setFeedAddresses);
    // One choice moves three things: the model's own pace, the timer in milliseconds (30 seconds
    // gives 30000) and the credit line's text.
    connect(&m_choices, &Feed::UserChoices::refreshSecondsChanged, this, [this](int seconds) {
        m_feed.setRefreshSeconds(seconds);
        m_window.controls().refreshTimer->setInterval(seconds * 1000);
        m_window.controls().creditLine->setCaption(Texts::creditLineEvery(seconds));
    });
    connect(&m_choices, &Feed::UserChoices::followedTeamsChanged, &m_feed,
        &Feed::FeedModel::setFollowedTeams);
    connect(
        &m_choices, &Feed::UserChoices::notifyLevelChanged, this, [this](Feed::NotifyLevel level) {
            m_scoreNotices.setLevel(level);
            showNotifyLevel();
        });
    connect(
        &m_choices, &Feed::UserChoices::showInPanelChanged, m_panelIcon, &Ui::PanelIcon::setWanted);
    // The notify entry shows the level and, when notices cannot be sent, why, each time that
    // availability changes.
    connect(&m_scoreNotices, &Desktop::ScoreNotices::availabilityChanged, this,
        &Program::showNotifyLevel);
    // Fills the menu once now, before any signal has come.
    showNotifyLevel();
}

void Program::wireMenu()
{
    Ui::WindowMenu &menu = m_window.windowMenu();
    // Each menu choice is applied through m_choices; report speaks only when its save failed.
    connect(&menu, &Ui::WindowMenu::notifyLevelChosen, this, [this](Feed::NotifyLevel level) {
        report(m_choices.chooseNotifyLevel(level), Texts::notifySettingNotSavedShort,
            Texts::notifySettingNotSavedText);
    });
    connect(&menu, &Ui::WindowMenu::showInPanelChosen, this, [this](bool on) {
        report(m_choices.chooseShowInPanel(on), Texts::settingNotSavedShort,
            Texts::settingNotSavedText);
    });
    connect(&menu, &Ui::WindowMenu::keepAboveChosen, this, [this](bool on) {
        report(
            m_choices.chooseKeepAbove(on), Texts::settingNotSavedShort, Texts::settingNotSavedText);
    });
    connect(&menu, &Ui::WindowMenu::refreshEveryChosen, this, [this](int seconds) {
        report(m_choices.chooseRefreshSeconds(seconds), Texts::settingNotSavedShort,
            Texts::settingNotSavedText);
    });
    connect(&m_choices, &Feed::UserChoices::refreshSecondsChanged, &menu,
        &Ui::WindowMenu::showRefreshSeconds);
    // Starts the menu with the current value, since the connection above reports only changes.
    menu.showRefreshSeconds(m_choices.refreshSeconds());
    connect(&m_window, &Ui::ScoreWindow::feedDropped, this, &Program::addFeed);
    connect(&menu, &Ui::WindowMenu::startAtLoginChosen, this, &Program::chooseStartAtLogin);
    connect(&menu, &Ui::WindowMenu::showWindowChosen, this, &Program::showFromPanel);
    connect(&menu, &Ui::WindowMenu::hideWindowChosen, this, &Program::hideToPanel);
}

void Program::showNotifyLevel()
{
    m_window.windowMenu().showNotifyLevel(m_scoreNotices.level(), m_scoreNotices.whyUnavailable());
}

// The short text takes the problem's reason and the whole text its message; without a problem
// nothing is shown.
void Program::report(const std::optional<Feed::SaveProblem> &problem, const QString &shortText,
    const QString &wholeText)
{
    if (problem)
        m_window.showProblem(shortText.arg(problem->reason), wholeText.arg(problem->message));
}

void Program::useSettings(const Settings &settings)
{
    settings.applyTo(m_choices);
    // Read after applyTo, so it is the hidden state the settings file held.
    m_startHidden = m_choices.hidden();
    if (const auto &problem = settings.readProblem()) {
        // Said on stderr too: the progress line says it only until the first load.
        qCWarning(appLog).noquote() << Texts::settingsNotUsedText.arg(problem->message);
        report(problem, Texts::settingsNotUsedShort, Texts::settingsNotUsedText);
    }
}

void Program::setLoginStart(Ui::LoginStart loginStart)
{
    m_loginStart = std::move(loginStart);
    // Given the member's function, which lives as long as this object.
    m_window.windowMenu().setStartAtLoginReader(m_loginStart.isEnabled);
}

void Program::chooseStartAtLogin(bool on)
{
    // With no setter the choice does nothing at all, not even a message.
    if (m_loginStart.setEnabled)
        report(m_loginStart.setEnabled(on), Texts::startAtLoginFailedShort,
            Texts::startAtLoginFailedText);
}

void Program::followInstance(Desktop::SingleInstance &instance)
{
    // A later start's address joins the list, as a dropped link does.
    connect(&instance, &Desktop::SingleInstance::addressHandedOver, this, &Program::addFeed);
    connect(&instance, &Desktop::SingleInstance::raiseRequested, this,
        [this](
            const QString &activationToken) { Desktop::bringToFront(m_window, activationToken); });
}

void Program::useFeeds(const QList<QUrl> &feeds, bool thisRunOnly)
{
    // The flag is set before the list, and an empty list keeps the feeds m_choices already has.
    m_choices.setFeedsForThisRun(thisRunOnly);
    if (!feeds.isEmpty())
        m_choices.setFeeds(feeds);
}

void Program::addFeed(const QUrl &address)
{
    std::optional<Feed::SaveProblem> problem;
    // A false result means the address is listed already; any save problem applies only when it
    // was added.
    if (!m_choices.addFeed(address, &problem)) {
        m_window.showProblem(Texts::feedListedAlready(address.toDisplayString()), QString());
        return;
    }
    report(problem, Texts::settingNotSavedShort, Texts::settingNotSavedText);
}

void Program::start()
{
    m_window.loadAndShow(m_place.saved());
    // The strip runs along the window's screen, once the window is on one, and ends with it.
    m_started = true;
    followTicker();
    connect(&m_window, &Toolkit::Form::unloaded, this, [this] {
        m_started = false;
        m_tickerStrip.reset();
    });
    // With no native window yet, screen changes are not followed.
    if (QWindow *shown = m_window.windowHandle())
        connect(shown, &QWindow::screenChanged, this, [this](QScreen *screen) {
            if (m_tickerStrip)
                m_tickerStrip->followScreen(screen);
        });
}

void Program::wireTicker()
{
    Ui::WindowMenu &menu = m_window.windowMenu();
    connect(&menu, &Ui::WindowMenu::tickerPlaceChosen, this, [this](Feed::TickerPlace place) {
        report(m_choices.chooseTickerPlace(place), Texts::settingNotSavedShort,
            Texts::settingNotSavedText);
    });
    connect(&menu, &Ui::WindowMenu::tickerMotionChosen, this, [this](Feed::TickerMotion motion) {
        report(m_choices.chooseTickerMotion(motion), Texts::settingNotSavedShort,
            Texts::settingNotSavedText);
    });
    connect(&m_choices, &Feed::UserChoices::tickerPlaceChanged, this, [this] {
        if (m_started)
            followTicker();
    });
    connect(&m_choices, &Feed::UserChoices::tickerMotionChanged, this,
        [this, &menu] { menu.showTicker(m_choices.tickerPlace(), m_choices.tickerMotion()); });
    menu.showTicker(m_choices.tickerPlace(), m_choices.tickerMotion());
}

void Program::followTicker()
{
    // The menu is brought up to date on every call, whatever happens to the strip.
    m_window.windowMenu().showTicker(m_choices.tickerPlace(), m_choices.tickerMotion());
    // Off costs nothing: there is no strip.
    if (m_choices.tickerPlace() == Feed::TickerPlace::Off) {
        m_tickerStrip.reset();
        return;
    }
    // A strip that exists already is kept as it is.
    if (m_tickerStrip)
        return;
    m_tickerStrip = std::make_unique<Ui::TickerStrip>(m_feed, m_choices);
    m_tickerStrip->followScreen(m_window.screen());
    connect(m_tickerStrip.get(), &Ui::TickerStrip::matchChosen, this, &Program::chooseFromTicker);
    connect(m_tickerStrip.get(), &Ui::TickerStrip::menuRequested, &m_window,
        &Ui::ScoreWindow::openWindowMenu);
}

// The window shows first, then the row is selected and handled as the list's own click.
void Program::chooseFromTicker(qsizetype row)
{
    showFromPanel();
    m_window.controls().matchList->setListIndex(int(row));
    m_window.onMatchClicked();
}

bool Program::eventFilter(QObject *watched, QEvent *event)
{
    // Only a window saved as hidden is saved again, so an ordinary show writes nothing; returning
    // false lets the Show reach the window.
    if (watched == &m_window && event->type() == QEvent::Show && m_choices.hidden())
        report(
            m_choices.chooseHidden(false), Texts::settingNotSavedShort, Texts::settingNotSavedText);
    return false;
}

void Program::wirePanelIcon()
{
    connect(m_panelIcon, &Ui::PanelIcon::activated, this, &Program::onPanelIconActivated);
    connect(m_panelIcon, &Ui::PanelIcon::shownChanged, this, &Program::panelIconShownChanged);
    m_panelIcon->setWanted(m_choices.showInPanel());
}

// Without the icon a hidden window is shown again; once the icon appears, a hidden start hides
// again.
void Program::panelIconShownChanged(bool shown)
{
    if (!shown) {
        // Without the icon nothing could bring a hidden window back. It comes back in front,
        // as the panel icon's click would bring it: the next click hides it.
        if (m_window.isHidden() && !m_window.isUnloaded())
            showFromPanel();
        return;
    }
    // A start that the user left hidden hides again once the panel is there, unless the
    // panel came too late for the user to have seen the window appear and stay.
    if (std::exchange(m_startHidden, false) && m_sinceStart.isValid()
        && m_sinceStart.elapsed() < 1000) {
        m_window.hide();
        report(
            m_choices.chooseHidden(true), Texts::settingNotSavedShort, Texts::settingNotSavedText);
    }
}

void Program::onPanelIconActivated()
{
    // Visible but behind another window counts as not in front, so the click brings it forward.
    if (m_window.isVisible() && m_window.isActiveWindow())
        hideToPanel();
    else
        showFromPanel();
}

bool Program::hideToPanel()
{
    // Returns false and leaves the window shown when no icon could bring it back.
    if (!m_panelIcon->isShown())
        return false;
    m_window.hide();
    report(m_choices.chooseHidden(true), Texts::settingNotSavedShort, Texts::settingNotSavedText);
    return true;
}

void Program::showFromPanel()
{
    // Saved as not hidden as it shows (eventFilter).
    m_window.show();
    m_window.raise();
    m_window.activateWindow();
}

} // namespace App
