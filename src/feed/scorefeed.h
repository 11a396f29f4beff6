#pragma once

#include "feed/documentloader.h"
#include "feed/failurelog.h"
#include "feed/feedfields.h"
#include "feed/loadgate.h"

#include <QObject>
#include <QUrl>

#include <utility>

namespace Toolkit {
class Label;
class ListBox;
} // namespace Toolkit

namespace Feed {

// The controls that a load writes.
struct FeedControls
{
    Toolkit::ListBox &lstGames;
    Toolkit::Label &lblBr;
    Toolkit::Label &lblTotGame;
    Toolkit::Label &lblStatus;
};

// Where the feed is, or why there is none to read.
struct FeedAddress
{
    FeedAddress(QUrl address = {}, QString whyNone = {})
        : url(std::move(address))
        , whyNone(std::move(whyNone))
    { }

    QUrl url; // empty: nothing to fetch
    QString whyNone; // said in the progress line in place of loading
};

// Loads the live-scores feed into the match list and shows the selected match. The download
// runs while the window goes on painting and answering; the rest of the load follows when
// the feed is in. One load at a time: a load asked for while one runs is skipped.
class ScoreFeed : public QObject
{
    Q_OBJECT

public:
    ScoreFeed(FeedFields &fields, FeedControls controls, FeedAddress feedAddress, QObject *parent,
        Net::FetchLimits limits = {});

    // Without an address nothing is fetched and the window keeps saying why. Nor is the
    // server asked while it has asked us to wait, or once it has said the feed is gone: the
    // progress line says so instead.
    void LoadGames();
    // Shows the selected row's match in the detail box; fails when there is nothing to show.
    void ShowGame();

    // A load runs from LoadGames until its content is in; the listing that follows runs at
    // once, with no event in between.
    bool isLoading() const { return m_loader.isLoading(); }
    // Where the loads go: the feed address in use, or the feed that the page at that address
    // announced once it did.
    QUrl polledAddress() const { return m_foundFeed.isEmpty() ? m_feedAddress.url : m_foundFeed; }
    // Drops a running load; nothing of it reaches the window any more.
    void abort();

    // The clock by which a server's Retry-After is kept.
    void setClock(Net::Clock clock) { m_loader.fetch().setClock(std::move(clock)); }
    // Reads another feed from now on: a running load is dropped, the window forgets the
    // old feed's matches and the new feed's load starts at once.
    void setFeedAddress(Feed::FeedAddress address);
    const FeedAddress &feedAddress() const { return m_feedAddress; }

signals:
    // A load has ended, whatever became of it.
    void loadFinished();
    // ShowGame put this match in the details: its row text and the detail tail.
    void gameShown(const QString &row, const QString &tail, bool byLoad);

private:
    void listGames(const FeedContent &content, bool fetched);
    // What the load's answer asked of us and why it failed, for the progress line and stderr.
    void noteAnswer(const Net::FetchReport &report, const FeedContent &content, bool fetched);
    // Loads the feed that the page at the address in use announces, and polls it from then
    // on; false when there is none to follow (a page is followed to one feed only).
    bool followAnnouncedFeed(const FeedContent &content);
    // Selects the remembered match again, by its text and its place.
    void restoreSelection(const QStringList &rows);
    // Gives the list back the keyboard focus that the load took from it.
    void restoreFocus();

    FeedFields &m_fields;
    FeedControls m_controls;
    FeedAddress m_feedAddress;
    Feed::DocumentLoader m_loader;
    LoadGate m_gate { m_loader.fetch() };
    FailureLog m_failures;
    // The load's content is being listed: a match shown now is the load's, not the user's.
    bool m_listing = false;
    // The feed the page at the address in use announced; empty while none was found.
    QUrl m_foundFeed;
    // The load that follows the page to its feed says in its progress line which feed it found.
    bool m_sayFoundFeed = false;
};

} // namespace Feed
