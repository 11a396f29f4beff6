#pragma once

#include "app/scorenotices.h"
#include "app/sleepwatcher.h"
#include "feed/feedfields.h"
#include "feed/scorefeed.h"
#include "net/httpfetch.h"
#include "toolkit/form.h"
#include "ui/form1layout.h"

#include <QPoint>
#include <QPointer>
#include <QUrl>

#include <optional>

class QMessageBox;

namespace App {
class FeedDialog;
class WindowMenu;
} // namespace App

// The program's one window: the day's matches, their count and the selected match's score,
// loaded one second after start and every 30 seconds after.
class Form1 : public Toolkit::Form
{
    Q_OBJECT

public:
    // Show command asking for the opened site to be shown maximized.
    static constexpr int SW_SHOWMAXIMIZED = 3;

    Form1(const Feed::FeedAddress &feedAddress, const QUrl &publisherAddress,
        Net::FetchLimits limits = {}, QWidget *parent = nullptr);

    const Ui::Form1Controls &controls() const { return m_controls; }
    const Feed::FeedFields &fields() const { return m_fields; }
    bool isLoading() const { return m_feed.isLoading(); }
    App::ScoreNotices &scoreNotices() { return m_scoreNotices; }
    // Desktop notifications of the chosen match's score changes, for this run.
    void setNotifyOnScoreChanges(bool on);

    // Event handlers, public so the timeline can be driven without waiting for it.
    void Timer2_Timer();
    void Timer1_Timer();
    void lstGames_Click();
    void Label1_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pointer);
    void Form_MouseMove();
    void Label1_MouseMove(Qt::MouseButtons buttons, QPoint pointer);
    void Label2_MouseMove();
    void Label2_Click();
    void Image2_Click();

    // The machine has woken from suspend: the scores shown are old, so a load starts now.
    void wokeFromSleep();

    void LoadGames() { m_feed.LoadGames(); }
    // The clock by which a server's Retry-After is kept.
    void setClock(Net::Clock clock) { m_feed.setClock(std::move(clock)); }
    const App::SleepWatcher &sleepWatcher() const { return m_sleepWatcher; }
    // The menu's Refresh Now and F5: a load at once, skipped while one runs, as every load.
    void refreshNow() { LoadGames(); }
    // Reads another feed from now on, starting at once.
    void useFeedAddress(const Feed::FeedAddress &address)
    {
        m_scoreNotices.feedAddressChanged();
        m_feed.setFeedAddress(address);
    }
    const Feed::FeedAddress &feedAddress() const { return m_feed.feedAddress(); }
    // Where an address that the user chooses is saved for the next start; none: not saved.
    void setSettingsFile(const QString &path) { m_settingsFile = path; }

    // The window's menu, the feed address dialog and the about box: each is made the first
    // time it opens, and they are null until then.
    App::WindowMenu &windowMenu() { return *m_windowMenu; }
    void openWindowMenu(QPoint globalPosition);
    // Where the keyboard is: beside the control that has the focus.
    void openWindowMenuAtFocus();
    void openFeedDialog();
    // The dialog, made now if it has not been yet.
    App::FeedDialog &ensureFeedDialog();
    void openAbout();
    App::FeedDialog *feedDialog() const;
    QMessageBox *aboutBox() const;
    void ShowGame() { m_feed.ShowGame(); }
    // Hands an address to the desktop; parameters are for documents, which the window
    // never opens, so a web address goes without any. True when something opened it.
    bool ShellOpen(const QString &file, const QString &parameters, int showCommand);

signals:
    void loadFinished();

protected:
    void Form_Load() override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void wireControls();
    void wireMenu();
    // The menu's "Notify on Score Changes": switches, and saves the choice for next time.
    void chooseNotifyOnScoreChanges(bool on);
    void showNotifyOnScoreChanges();
    // Uses an address that the user chose and saves it for the next start. Empty when it is
    // saved, else why it is not.
    QString useAndSave(const QUrl &address);
    // The selected row is the user's choice, by its number and its text.
    void rememberChoice();

    Ui::Form1Controls m_controls;
    Feed::FeedFields m_fields;
    Feed::ScoreFeed m_feed;
    App::ScoreNotices m_scoreNotices;
    App::SleepWatcher m_sleepWatcher;
    QUrl m_publisherAddress;
    QString m_settingsFile;
    App::WindowMenu *m_windowMenu;
    QPointer<App::FeedDialog> m_feedDialog;
    QPointer<QMessageBox> m_aboutBox;
    // Where the pointer holds the window, while it follows the pointer by our own hand
    // (there is no window manager to ask).
    std::optional<QPoint> m_dragOffset;
};
