#include "ui/windowmenu.h"

#include "texts/texts.h"

#include <QActionGroup>
#include <QMenu>
#include <QWidget>

namespace Ui {

WindowMenu::WindowMenu(QWidget &window)
    : QObject(&window)
    , m_window(window)
{ }

void WindowMenu::popup(QPoint globalPosition)
{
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
    m_menu = new QMenu(&m_window);
    m_menu->setObjectName(QStringLiteral("windowMenu"));
    m_menu->setAccessibleName(m_window.windowTitle());
    addEntry(Texts::menuFeedAddress, &WindowMenu::feedAddressChosen);
    addEntry(Texts::menuRefreshNow, &WindowMenu::refreshNowChosen)
        ->setShortcut(QKeySequence(Qt::Key_F5));
    addEntry(Texts::menuPublisherSite, &WindowMenu::publisherSiteChosen);
    m_menu->addSeparator();
    addEntry(Texts::menuFollowTeams, &WindowMenu::followTeamsChosen);
    addNotifyChoice();
    // Only the entries given a tooltip of their own show one.
    m_menu->setToolTipsVisible(true);
    showNotifyLevel(m_notifyLevel, m_notifyWhyUnavailable);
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
        connect(entry, &QAction::triggered, this,
            [this, level = level] { emit notifyLevelChosen(level); });
        m_levelEntries.emplace_back(level, entry);
    }
}

void WindowMenu::showNotifyLevel(Feed::NotifyLevel level, const QString &whyUnavailable)
{
    m_notifyLevel = level;
    m_notifyWhyUnavailable = whyUnavailable;
    if (!m_notifyEntry)
        return;
    for (const auto &[entryLevel, entry] : m_levelEntries)
        entry->setChecked(entryLevel == level);
    m_notifyEntry->setEnabled(whyUnavailable.isEmpty());
    m_notifyEntry->setToolTip(whyUnavailable);
}

QAction *WindowMenu::addEntry(const QString &text, void (WindowMenu::*chosen)())
{
    QAction *action = m_menu->addAction(text);
    // The menu shows the key beside the entry; the window's own shortcut answers it.
    action->setShortcutContext(Qt::WidgetShortcut);
    connect(action, &QAction::triggered, this, chosen);
    return action;
}

} // namespace Ui
