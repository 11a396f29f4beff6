/*
 * Builds the window's context menu the first time it is asked for and turns each entry's trigger
 * into a signal that the window acts on. The show* setters first store their state in members and
 * only then push it into entries that already exist. The window can therefore report its state
 * before the menu is built, and build() applies what was stored. The panel menu holds the very
 * same QAction objects, so ticks, labels and enabled states agree in both menus. Each time either
 * menu opens, aboutToOpen rereads the start-at-login state through the reader the window gave.
 */
#include "ui/windowmenu.h"

#include "texts/texts.h"

#include <QActionGroup>
#include <QMenu>
#include <QWidget>

namespace Ui {

// Parenting to the window ties this object's lifetime to it; the window is kept by reference so
// both menus can be made its children too.
WindowMenu::WindowMenu(QWidget &window)
    : QObject(&window)
    , m_window(window)
{ }

void WindowMenu::popup(QPoint globalPosition)
{
    // A menu already visible is left where it is rather than moved to the new point.
    if (isOpen())
        return;
    menu().popup(globalPosition);
}

bool WindowMenu::isOpen() const
{
    return m_menu && m_menu->isVisible();
}

QMenu &WindowMenu::menu()
{
    if (!m_menu)
        build();
    return *m_menu;
}

void WindowMenu::build()
{
    // As the window's child, Qt deletes the menu with the window; m_menu being non-null is what
    // menu() tests so that building happens once.
    m_menu = new QMenu(&m_window);
    m_menu->setObjectName(QStringLiteral("windowMenu"));
    m_menu->setAccessibleName(m_window.windowTitle());
    connect(m_menu, &QMenu::aboutToShow, this, &WindowMenu::aboutToOpen);
    m_showWindowEntry = m_menu->addAction(Texts::menuHideWindow);
    // One entry serves both ways: the lambda reads m_windowShown when triggered, so it emits the
    // signal that matches the label showWindowEntries last set.
    connect(m_showWindowEntry, &QAction::triggered, this, [this] {
        if (m_windowShown)
            emit hideWindowChosen();
        else
            emit showWindowChosen();
    });
    m_menu->addSeparator();
    addEntry(Texts::menuFeedAddress, &WindowMenu::feedAddressChosen);
    // Refresh Now stays second: a right drag over the window that ends on the menu's second
    // entry has always only refreshed, and must open no dialog.
    addEntry(Texts::menuRefreshNow, &WindowMenu::refreshNowChosen)
        ->setShortcut(QKeySequence(Qt::Key_F5));
    addRefreshChoice();
    addEntry(Texts::menuFeeds, &WindowMenu::feedsChosen);
    addEntry(Texts::menuPublisherSite, &WindowMenu::publisherSiteChosen);
    m_menu->addSeparator();
    addEntry(Texts::menuFollowTeams, &WindowMenu::followTeamsChosen);
    addNotifyChoice();
    // Only the entries given a tooltip of their own show one.
    m_menu->setToolTipsVisible(true);
    // Applies a level and reason that showNotifyLevel stored before the submenu existed; such
    // earlier calls returned at its m_notifyEntry check.
    showNotifyLevel(m_notifyLevel, m_notifyWhyUnavailable);
    buildWindowEntries();
    m_menu->addSeparator();
    addEntry(Texts::menuAbout, &WindowMenu::aboutChosen);
    addEntry(Texts::menuClose, &WindowMenu::closeChosen);
}

void WindowMenu::addNotifyChoice()
{
    QMenu *choice = m_menu->addMenu(Texts::notifyMenuText);
    choice->setObjectName(QStringLiteral("notifyMenu"));
    m_notifyEntry = choice->menuAction();
    // Radio entries: one level at a time.
    auto *levels = new QActionGroup(choice);
    for (const auto &[level, text] : {
             std::pair { Feed::NotifyLevel::Off, Texts::notifyOffText },
             std::pair { Feed::NotifyLevel::EveryChange, Texts::notifyEveryChangeText },
             std::pair { Feed::NotifyLevel::WicketsFiftiesResults, Texts::notifyMomentsText },
             std::pair { Feed::NotifyLevel::ResultsOnly, Texts::notifyResultsText },
         }) {
        QAction *entry = choice->addAction(text);
        entry->setCheckable(true);
        levels->addAction(entry);
        // The init-capture copies the level into each lambda, so every entry emits its own level
        // long after the loop ends.
        connect(entry, &QAction::triggered, this,
            [this, level = level] { emit notifyLevelChosen(level); });
        m_levelEntries.emplace_back(level, entry);
    }
}

void WindowMenu::addRefreshChoice()
{
    QMenu *choice = m_menu->addMenu(Texts::menuRefreshEvery);
    choice->setObjectName(QStringLiteral("refreshMenu"));
    auto *periods = new QActionGroup(choice);
    for (const int seconds : Texts::refreshChoices) {
        QAction *entry = choice->addAction(Texts::refreshChoiceText(seconds));
        entry->setCheckable(true);
        // The period stored by an earlier showRefreshSeconds is ticked as each entry is made; with
        // the default 30, the entry for 30 starts ticked if 30 is among Texts::refreshChoices.
        entry->setChecked(seconds == m_refreshSeconds);
        periods->addAction(entry);
        connect(entry, &QAction::triggered, this,
            [this, seconds] { emit refreshEveryChosen(seconds); });
        m_periodEntries.emplace_back(seconds, entry);
    }
}

void WindowMenu::showRefreshSeconds(int seconds)
{
    m_refreshSeconds = seconds;
    // A value not among the choices unticks every entry but is still kept in m_refreshSeconds.
    for (const auto &[period, entry] : m_periodEntries)
        entry->setChecked(period == seconds);
}

void WindowMenu::showNotifyLevel(Feed::NotifyLevel level, const QString &whyUnavailable)
{
    m_notifyLevel = level;
    m_notifyWhyUnavailable = whyUnavailable;
    // Before build() runs there are no entries, so the values are only stored; build() calls this
    // again to apply them.
    if (!m_notifyEntry)
        return;
    for (const auto &[entryLevel, entry] : m_levelEntries)
        entry->setChecked(entryLevel == level);
    // An empty reason means the choice works; any text disables the whole submenu and becomes its
    // tooltip.
    m_notifyEntry->setEnabled(whyUnavailable.isEmpty());
    m_notifyEntry->setToolTip(whyUnavailable);
}

void WindowMenu::buildWindowEntries()
{
    m_menu->addSeparator();
    m_showInPanelEntry = addSwitch(Texts::menuShowInPanel, &WindowMenu::showInPanelChosen);
    m_keepAboveEntry = addSwitch(Texts::menuKeepAbove, &WindowMenu::keepAboveChosen);
    m_startAtLoginEntry = addSwitch(Texts::menuStartAtLogin, &WindowMenu::startAtLoginChosen);
    addTickerChoice();
    // Applies window states that the setters stored before these entries existed.
    showWindowEntries();
}

QMenu &WindowMenu::panelMenu()
{
    if (!m_panelMenu) {
        m_panelMenu = new QMenu(&m_window);
        m_panelMenu->setObjectName(QStringLiteral("panelMenu"));
        m_panelMenu->setToolTipsVisible(true);
        // The very entries of the window's menu, so each is in one state wherever it shows.
        m_panelMenu->addActions(menu().actions());
        connect(m_panelMenu, &QMenu::aboutToShow, this, &WindowMenu::aboutToOpen);
    }
    return *m_panelMenu;
}

void WindowMenu::showWindowState(bool windowShown, bool panelIconShown)
{
    m_windowShown = windowShown;
    m_panelIconShown = panelIconShown;
    showWindowEntries();
}

void WindowMenu::showShowInPanel(bool on)
{
    m_showInPanel = on;
    showWindowEntries();
}

void WindowMenu::showKeepAbove(bool on, const QString &whyUnavailable)
{
    m_keepAbove = on;
    m_keepAboveWhyUnavailable = whyUnavailable;
    showWindowEntries();
}

void WindowMenu::setStartAtLoginReader(std::function<bool()> isEnabled)
{
    m_startsAtLogin = std::move(isEnabled);
    showWindowEntries();
}

void WindowMenu::showWindowEntries()
{
    // Null until build() runs; until then the setters only store their values.
    if (!m_showWindowEntry)
        return;
    m_showWindowEntry->setText(m_windowShown ? Texts::menuHideWindow : Texts::menuShowWindow);
    // Example: shown with no panel icon gives !true || false, so the entry is hidden; a hidden
    // window always gets the entry, whatever the icon.
    m_showWindowEntry->setVisible(!m_windowShown || m_panelIconShown);
    m_showInPanelEntry->setChecked(m_showInPanel);
    m_keepAboveEntry->setChecked(m_keepAbove);
    m_keepAboveEntry->setEnabled(m_keepAboveWhyUnavailable.isEmpty());
    m_keepAboveEntry->setToolTip(m_keepAboveWhyUnavailable);
    // An empty std::function, meaning no reader was set, hides the entry.
    m_startAtLoginEntry->setVisible(bool(m_startsAtLogin));
}

void WindowMenu::aboutToOpen()
{
    // The reader's answer ticks the entry just before the menu shows, so a change made outside the
    // program is seen.
    if (m_startsAtLogin)
        m_startAtLoginEntry->setChecked(m_startsAtLogin());
}

QAction *WindowMenu::addSwitch(const QString &text, void (WindowMenu::*chosen)(bool))
{
    QAction *action = m_menu->addAction(text);
    action->setCheckable(true);
    // triggered carries the new checked state, which goes straight to the bool signal.
    connect(action, &QAction::triggered, this, chosen);
    return action;
}

QAction *WindowMenu::addEntry(const QString &text, void (WindowMenu::*chosen)())
{
    QAction *action = m_menu->addAction(text);
    // The menu shows the key beside the entry; the window's own shortcut answers it.
    action->setShortcutContext(Qt::WidgetShortcut);
    connect(action, &QAction::triggered, this, chosen);
    return action;
}

void WindowMenu::addTickerChoice()
{
    QMenu *choice = m_menu->addMenu(Texts::menuTickerStrip);
    choice->setObjectName(QStringLiteral("tickerMenu"));
    // Radio entries: one place, and one motion, at a time.
    auto *places = new QActionGroup(choice);
    for (const auto &[place, text] : {
             std::pair { Feed::TickerPlace::Off, Texts::menuTickerOff },
             std::pair { Feed::TickerPlace::Top, Texts::menuTickerTop },
             std::pair { Feed::TickerPlace::Bottom, Texts::menuTickerBottom },
         }) {
        QAction *entry = choice->addAction(text);
        entry->setCheckable(true);
        places->addAction(entry);
        connect(entry, &QAction::triggered, this,
            [this, place = place] { emit tickerPlaceChosen(place); });
        m_tickerPlaceEntries.emplace_back(place, entry);
    }
    choice->addSeparator();
    // A second group, so ticking a motion does not clear the ticked place.
    auto *motions = new QActionGroup(choice);
    for (const auto &[motion, text] : {
             std::pair { Feed::TickerMotion::Scroll, Texts::menuTickerScroll },
             std::pair { Feed::TickerMotion::Step, Texts::menuTickerStep },
         }) {
        QAction *entry = choice->addAction(text);
        entry->setCheckable(true);
        motions->addAction(entry);
        connect(entry, &QAction::triggered, this,
            [this, motion = motion] { emit tickerMotionChosen(motion); });
        m_tickerMotionEntries.emplace_back(motion, entry);
    }
    // Ticks the stored place and motion, since showTicker may have run before the submenu existed;
    // with the defaults, Off and Scroll start ticked.
    showTickerEntries();
}

void WindowMenu::showTicker(Feed::TickerPlace place, Feed::TickerMotion motion)
{
    m_tickerPlace = place;
    m_tickerMotion = motion;
    showTickerEntries();
}

void WindowMenu::showTickerEntries()
{
    // Before addTickerChoice runs both vectors are empty, so showTicker only stores its values.
    for (const auto &[place, entry] : m_tickerPlaceEntries)
        entry->setChecked(place == m_tickerPlace);
    for (const auto &[motion, entry] : m_tickerMotionEntries)
        entry->setChecked(motion == m_tickerMotion);
}

} // namespace Ui
