#pragma once

#include "feed/feedmodel.h"
#include "feed/userchoices.h"
#include "toolkit/form.h"
#include "ui/windowlayout.h"

#include <QPoint>
#include <QPointer>
#include <QUrl>

#include <optional>

class QMessageBox;

namespace Ui {

class FeedDialog;
class FeedsDialog;
class TeamsDialog;
class WindowMenu;

// The program's one window: the day's matches, their count and the chosen match's score. It is
// a view: it shows what the feed model holds and the user's choices, and hands what the user
// asks for back to them. What is made and connected around it (the loads' timing, the
// desktop's services, the panel icon) is the program's.
class ScoreWindow : public Toolkit::Form
{
    Q_OBJECT

public:
    ScoreWindow(Feed::FeedModel &feed, Feed::UserChoices &choices, const QUrl &publisherAddress,
        QWidget *parent = nullptr);

    const WindowControls &controls() const { return m_controls; }
    const Feed::FeedModel &feed() const { return m_feed; }
    bool isLoading() const { return m_feed.isLoading(); }

    // Event handlers, public so the window can be driven without a pointer.
    void onMatchClicked();
    void onTitlePressed(Qt::MouseButton button, QPoint pointer);
    void onTitleMoved(Qt::MouseButtons buttons, QPoint pointer);
    void onWindowPointerMoved();
    void onCloseSpotHovered();
    void onCloseClicked();
    void onLogoClicked();

    // The window's menu; the feed address dialog, the teams dialog and the about box are each
    // made the first time they open, and are null until then.
    WindowMenu &windowMenu() { return *m_windowMenu; }
    void openWindowMenu(QPoint globalPosition);
    // Where the keyboard is: beside the control that has the focus.
    void openWindowMenuAtFocus();
    void openFeedDialog();
    // The dialog, made now if it has not been yet.
    FeedDialog &ensureFeedDialog();
    FeedDialog *feedDialog() const;
    // The dialog of the list of feeds, made the first time it opens.
    void openFeedsDialog();
    FeedsDialog *feedsDialog() const;
    void openTeamsDialog();
    TeamsDialog *teamsDialog() const;
    void openAbout();
    QMessageBox *aboutBox() const;
    // Shows the selected row's match in the details; false when there is none to show.
    bool showChosenMatch();
    // Hands the publisher's site to the desktop. True when something opened it.
    bool openPublisherSite();

    // Keeps the window above others as the choices say, where the window system lets a
    // program ask for it.
    bool keepsAbove() const { return m_choices.keepAbove(); }
    // Why the window cannot ask to keep above others here; empty when it can.
    static QString whyKeepAboveUnavailable();

    // Says what went wrong in the progress line, which is one short line: the short text there,
    // the whole message in its tooltip until the line says something else.
    void showProblem(const QString &shortText, const QString &wholeText);

signals:
    // A load has ended, whatever became of it.
    void loadFinished();
    // A web address was dropped on the window, for the list of feeds.
    void feedDropped(const QUrl &address);

protected:
    void onLoad() override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    // A row's tooltip names the feed of its match, found as the tooltip is asked for.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void bindFeed();
    void wireControls();
    void wireMenu();
    // The list takes no choice while a load runs, and gets back the focus the load took.
    void showBusy(bool busy);
    void showProgress(const QString &text);
    // The selected row is the user's choice.
    void rememberChoice();
    void applyKeepAbove(bool on);
    // Takes an address that the user gave into use and saves it; empty when saved, else why
    // not.
    QString useAndSave(const QUrl &address);

    WindowControls m_controls;
    Feed::FeedModel &m_feed;
    Feed::UserChoices &m_choices;
    QUrl m_publisherAddress;
    WindowMenu *m_windowMenu;
    QPointer<FeedDialog> m_feedDialog;
    QPointer<FeedsDialog> m_feedsDialog;
    QPointer<TeamsDialog> m_teamsDialog;
    QPointer<QMessageBox> m_aboutBox;
    // The list had the window's keyboard focus when the running load began; disabling it for
    // the load took the focus away, and the end of the load gives it back.
    bool m_listHadFocus = false;
    // Where the pointer holds the window, while it follows the pointer by our own hand
    // (there is no window manager to ask).
    std::optional<QPoint> m_dragOffset;
};

} // namespace Ui
