#pragma once

#include "app/sleepwatcher.h"
#include "feed/feedfields.h"
#include "feed/scorefeed.h"
#include "net/httpfetch.h"
#include "toolkit/form.h"
#include "ui/form1layout.h"

#include <QPoint>
#include <QUrl>

#include <optional>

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
    void useFeedAddress(const Feed::FeedAddress &address) { m_feed.setFeedAddress(address); }
    // The clock by which a server's Retry-After is kept.
    void setClock(Net::Clock clock) { m_feed.setClock(std::move(clock)); }
    const App::SleepWatcher &sleepWatcher() const { return m_sleepWatcher; }
    void ShowGame() { m_feed.ShowGame(); }
    // Hands an address to the desktop; parameters are for documents, which the window
    // never opens, so a web address goes without any. True when something opened it.
    bool ShellOpen(const QString &file, const QString &parameters, int showCommand);

signals:
    void loadFinished();

protected:
    void Form_Load() override;

private:
    void wireControls();

    Ui::Form1Controls m_controls;
    Feed::FeedFields m_fields;
    Feed::ScoreFeed m_feed;
    App::SleepWatcher m_sleepWatcher;
    QUrl m_publisherAddress;
    // Where the pointer holds the window, while it follows the pointer by our own hand
    // (there is no window manager to ask).
    std::optional<QPoint> m_dragOffset;
};
