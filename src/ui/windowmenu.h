#pragma once

#include "feed/moments.h"
#include "feed/tickerchoices.h"
#include "feed/userchoices.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>

#include <utility>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace Ui {

// Whether the program starts at login, and switching it: nothing when done, else why not.
struct LoginStart
{
    std::function<bool()> isEnabled;
    std::function<std::optional<Feed::SaveProblem>(bool on)> setEnabled;
};

// The window's one menu, which a right click, the Menu key or Shift+F10 opens. It is built
// the first time it opens, so a window that never shows it pays nothing for it. Each entry
// says that it was chosen; the window acts on it.
class WindowMenu : public QObject
{
    Q_OBJECT

public:
    explicit WindowMenu(QWidget &window);

    // Opens the menu with its top-left corner at a point of the screen, unless it is open.
    void popup(QPoint globalPosition);
    bool isOpen() const;
    // The menu, built now if it has not been yet.
    QMenu &menu();
    // The "Notify on Score Changes" choice: the level in use ticked; disabled, with the reason
    // as its tooltip, when it cannot work here.
    void showNotifyLevel(Feed::NotifyLevel level, const QString &whyUnavailable);
    // The "Refresh Every" choice: the period in use ticked.
    void showRefreshSeconds(int seconds);

    // The same entries for the panel icon's right click, built the first time it is asked for.
    QMenu &panelMenu();
    // "Show Window" while the window is hidden, "Hide Window" while it shows and the panel
    // icon is there to bring it back; absent otherwise, so nothing loses the window.
    void showWindowState(bool windowShown, bool panelIconShown);
    void showShowInPanel(bool on);
    // Checked when on; disabled, with the reason as its tooltip, where it cannot work.
    void showKeepAbove(bool on, const QString &whyUnavailable);
    // Whether the program starts at login, asked each time a menu opens: the user may have
    // removed the entry by hand meanwhile. None: the entry is absent.
    void setStartAtLoginReader(std::function<bool()> isEnabled);
    // The "Ticker Strip" submenu: the strip's place and its motion ticked.
    void showTicker(Feed::TickerPlace place, Feed::TickerMotion motion);

signals:
    void feedAddressChosen();
    void feedsChosen();
    void refreshNowChosen();
    // A period of Texts::refreshChoices, in seconds.
    void refreshEveryChosen(int seconds);
    void publisherSiteChosen();
    void aboutChosen();
    void closeChosen();
    void followTeamsChosen();
    void notifyLevelChosen(Feed::NotifyLevel level);
    void showWindowChosen();
    void hideWindowChosen();
    void showInPanelChosen(bool on);
    void keepAboveChosen(bool on);
    void startAtLoginChosen(bool on);
    void tickerPlaceChosen(Feed::TickerPlace place);
    void tickerMotionChosen(Feed::TickerMotion motion);

private:
    // Every entry of the menu, in order.
    void build();
    QAction *addEntry(const QString &text, void (WindowMenu::*chosen)());
    // The submenu that chooses what notifications tell of.
    void addNotifyChoice();
    // The submenu that chooses how often the feeds are read.
    void addRefreshChoice();
    QAction *addSwitch(const QString &text, void (WindowMenu::*chosen)(bool));
    // The entries that go with the panel icon: the window's place among the others, at login.
    void buildWindowEntries();
    void showWindowEntries();
    // Reads the states that can change behind the program's back, as a menu opens.
    void aboutToOpen();
    // The submenu of the ticker strip: where it runs, and how it moves.
    void addTickerChoice();
    void showTickerEntries();

    QWidget &m_window;
    QMenu *m_menu = nullptr; // the window's child once built
    // The submenu's entry in the menu, and its entries, one a level.
    QAction *m_notifyEntry = nullptr;
    std::vector<std::pair<Feed::NotifyLevel, QAction *>> m_levelEntries;
    Feed::NotifyLevel m_notifyLevel = Feed::NotifyLevel::Off;
    std::vector<std::pair<int, QAction *>> m_periodEntries;
    int m_refreshSeconds = 30;
    QString m_notifyWhyUnavailable;
    QMenu *m_panelMenu = nullptr;
    QAction *m_showWindowEntry = nullptr;
    QAction *m_showInPanelEntry = nullptr;
    QAction *m_keepAboveEntry = nullptr;
    QAction *m_startAtLoginEntry = nullptr;
    bool m_windowShown = true;
    bool m_panelIconShown = false;
    bool m_showInPanel = true;
    bool m_keepAbove = false;
    QString m_keepAboveWhyUnavailable;
    std::function<bool()> m_startsAtLogin;
    std::vector<std::pair<Feed::TickerPlace, QAction *>> m_tickerPlaceEntries;
    std::vector<std::pair<Feed::TickerMotion, QAction *>> m_tickerMotionEntries;
    Feed::TickerPlace m_tickerPlace = Feed::TickerPlace::Off;
    Feed::TickerMotion m_tickerMotion = Feed::TickerMotion::Scroll;
};

} // namespace Ui
