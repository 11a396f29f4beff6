#pragma once

#include "feed/chosenmatch.h"
#include "feed/feedaddress.h"
#include "feed/feedsource.h"
#include "texts/texts.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>
#include <vector>

namespace Feed {

// The live-scores feeds as the window shows them: the day's matches of every feed as list
// rows, in the feeds' order and each feed's own, their count together, the progress line and
// the chosen match's details, all plain values, each announced when they change. The
// downloads run while the window goes on painting and answering; each feed is listed as soon
// as it is in, so a feed that fails or hangs holds up none of the others. One load of a feed
// at a time: a load asked for while that feed's runs is skipped.
class FeedModel : public QObject
{
    Q_OBJECT

public:
    FeedModel(FeedAddress feedAddress, QObject *parent, Net::FetchLimits limits = {});
    ~FeedModel() override;

    // Loads every feed whose last answer is no longer fresh by what its server said. Without
    // an address nothing is fetched and the progress line keeps saying why. Nor is a server
    // asked while it has asked us to wait, or once it has said the feed is gone: the progress
    // line says so instead.
    void refresh();
    // The user's Refresh Now: loads every feed at once, fresh or not; a server's wait and a
    // gone feed still hold.
    void refreshNow();
    // Shows the match of that row in the details; false when it has none to show.
    bool showMatch(qsizetype row);
    // The user chose a row of the list (-1: none); the next loads follow that match.
    void choose(qsizetype row);
    // The teams the user follows, in the user's order. Until the user chooses a row, a load
    // selects the first row that names one of them (the first load included) and follows
    // that match from then on; with none in the feed it selects as before. Given while rows
    // are listed, the selection moves to the followed team's match at once.
    void setFollowedTeams(QStringList teams);
    const QStringList &followedTeams() const { return m_followedTeams; }
    // The matches of the rows listed now that name a followed team, in the rows' order, as the
    // details would show them: only their details are read.
    std::vector<ShownMatch> followedMatches() const;
    // The match of a row listed now, as the details would show it; none when it has none.
    std::optional<ShownMatch> matchAt(qsizetype row) const;

    const QStringList &rows() const { return m_rows; }
    const ChosenMatch &chosenMatch() const { return m_chosen; }
    const QString &progressText() const { return m_progress; }
    // A load has listed a feed's matches since start or since the addresses last changed.
    bool hasListed() const;

    // A load runs from refresh() until its content is in; the listing that follows runs at
    // once, with no event in between. True while any feed's runs.
    bool isLoading() const;
    // Where the first feed's loads go: its address, or the feed that the page at that address
    // announced once it did.
    QUrl polledAddress() const;
    // Drops the running loads; nothing of them is shown any more.
    void abort();

    // The clock by which a server's Retry-After and an answer's freshness are kept.
    void setClock(Net::Clock clock);
    // How often refresh() is called, for the progress line to say when a failed feed is tried
    // again.
    void setRefreshSeconds(int seconds);
    // Reads this one feed from now on: running loads are dropped, the old feeds' matches and
    // chosen match are forgotten and the new feed's load starts at once.
    void setFeedAddress(FeedAddress address);
    // The first feed, or why there is none.
    const FeedAddress &feedAddress() const { return m_feedAddress; }

    // Reads these feeds, in this order, from now on. A feed that was read already keeps its
    // matches and all its server said of it; a new one loads at once (before the first
    // refresh, with it); one no longer given is dropped, with the chosen match if it was that
    // feed's. None: whyNone says why.
    void setFeedAddresses(const QList<QUrl> &addresses, const QString &whyNone = {});
    QList<QUrl> feedAddresses() const;
    // The feed whose match a row shows, as the user gave its address; empty for no row.
    QUrl rowFeed(qsizetype row) const;

signals:
    // The list's rows were replaced (emptied as a load starts, filled when it lists).
    void rowsChanged(const QStringList &rows);
    void selectedRowChanged(qsizetype row);
    void progressChanged(const QString &text);
    void countChanged(const QString &text);
    void detailsChanged(const QString &text);
    // Loads have started and emptied their feeds' rows (the list takes no choice meanwhile),
    // or one has ended and listed them again, or they were dropped.
    void busyChanged(bool busy);
    // The user's choice is shown in the details: its row text and the detail tail.
    void chosenMatchShown(const Feed::ShownMatch &match);
    // The loads have ended, every feed's that ran, whatever became of them.
    void loaded(const Feed::LoadOutcome &outcome);

private:
    void setProgress(const QString &text);
    // Starts the loads of these feeds that may ask their servers now.
    void load(const std::vector<FeedSource *> &sources, bool forced);
    FeedSource &addSource(const QUrl &address);
    // Rows again from every feed's matches, in the feeds' order.
    void relist();
    // A feed's load has ended: its matches are listed with the others', and when it was the
    // last load running, the loads are over.
    void sourceEnded();
    // Lists the feeds whose loads have ended; what it showed of the chosen match.
    std::optional<ShownMatch> listEnded();
    // Some feed lists now, even none of its matches: the count is said.
    bool hasListedNow() const;
    // The progress line from the feeds' own: one feed's as it says it; of several, that they
    // load, or how many failed and why.
    void updateProgress();
    // Where the chosen match goes after a feed's load, and what the load showed of it: nothing
    // while its own feed lists no row (it loads, or failed).
    std::optional<ShownMatch> placeChosen();
    // The feed of the chosen match lists no row now, and is still read.
    bool chosenFeedAbsent() const;
    // Where the chosen match stands in the rows listed now (not empty): the user's choice, or
    // a followed team's match found again, where they are; else the first followed team's
    // match; else as ChosenMatch::afterLoad places it.
    ChosenMatch chosenInRows() const;
    // Selects the chosen match's row and shows its details.
    std::optional<ShownMatch> showChosen();
    // The rows listed now that name a followed team, found once for each list of rows.
    const std::vector<qsizetype> &followedRowsNow() const;

    FeedAddress m_feedAddress;
    Net::FetchLimits m_limits;
    std::optional<Net::Clock> m_clock;
    int m_refreshSeconds = Texts::refreshSeconds;
    // What servers asked of us: shared by the feeds, which each ask only their own server.
    std::shared_ptr<Net::ServerWaits> m_waits;
    std::vector<std::unique_ptr<FeedSource>> m_sources;
    QStringList m_rows;
    // The feed of each row, and the first row of each feed's in the feeds' order.
    QList<QUrl> m_rowFeeds;
    std::vector<qsizetype> m_firstRows;
    ChosenMatch m_chosen;
    // The list's rows are being replaced: busyChanged(true) was the last said.
    bool m_busy = false;
    // A feed's load has ended while others ran, and its matches are to be listed.
    bool m_listSoon = false;
    // Loads have been asked for: a feed added from now on loads at once.
    bool m_asked = false;
    QStringList m_followedTeams;
    // followedRowsNow() while the rows and the teams are those it was found for: both the
    // load's choice and the notifications ask, and a long feed's rows are read once.
    mutable std::optional<std::vector<qsizetype>> m_followedRows;
    QString m_progress;
};

} // namespace Feed
