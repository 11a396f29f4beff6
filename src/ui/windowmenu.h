#pragma once

#include "feed/moments.h"

#include <QObject>
#include <QPoint>

#include <utility>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace Ui {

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

signals:
    void feedAddressChosen();
    void refreshNowChosen();
    void publisherSiteChosen();
    void aboutChosen();
    void closeChosen();
    void followTeamsChosen();
    void notifyLevelChosen(Feed::NotifyLevel level);

private:
    // Every entry of the menu, in order.
    void build();
    QAction *addEntry(const QString &text, void (WindowMenu::*chosen)());
    // The submenu that chooses what notifications tell of.
    void addNotifyChoice();

    QWidget &m_window;
    QMenu *m_menu = nullptr; // the window's child once built
    // The submenu's entry in the menu, and its entries, one a level.
    QAction *m_notifyEntry = nullptr;
    std::vector<std::pair<Feed::NotifyLevel, QAction *>> m_levelEntries;
    Feed::NotifyLevel m_notifyLevel = Feed::NotifyLevel::Off;
    QString m_notifyWhyUnavailable;
};

} // namespace Ui
