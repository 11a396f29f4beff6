#include "ui/windowmenu.h"

#include "texts/texts.h"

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
    m_notifyEntry = m_menu->addAction(Texts::notifyMenuText);
    m_notifyEntry->setCheckable(true);
    connect(m_notifyEntry, &QAction::triggered, this, &WindowMenu::notifyOnScoreChangesChosen);
    // Only the entries given a tooltip of their own show one.
    m_menu->setToolTipsVisible(true);
    showNotifyOnScoreChanges(m_notifyOn, m_notifyWhyUnavailable);
    m_menu->addSeparator();
    addEntry(Texts::menuAbout, &WindowMenu::aboutChosen);
    addEntry(Texts::menuClose, &WindowMenu::closeChosen);
}

void WindowMenu::showNotifyOnScoreChanges(bool on, const QString &whyUnavailable)
{
    m_notifyOn = on;
    m_notifyWhyUnavailable = whyUnavailable;
    if (!m_notifyEntry)
        return;
    m_notifyEntry->setChecked(on);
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
