#pragma once

#include "feed/chosenmatch.h"
#include "feed/documentloader.h"
#include "feed/failurelog.h"
#include "feed/feedaddress.h"
#include "feed/loadgate.h"

#include <QObject>
#include <QStringList>
#include <QUrl>

#include <optional>
#include <vector>

namespace Feed {

// The live-scores feed as the window shows it: the day's matches as list rows, their count,
// the progress line and the chosen match's details, all plain values, each announced when it
// changes. The download runs while the window goes on painting and answering; the rest of the
// load follows when the feed is in. One load at a time: a load asked for while one runs is
// skipped.
class FeedModel : public QObject
{
    Q_OBJECT

public:
    FeedModel(FeedAddress feedAddress, QObject *parent, Net::FetchLimits limits = {});

    // Without an address nothing is fetched and the progress line keeps saying why. Nor is the
    // server asked while it has asked us to wait, or once it has said the feed is gone: the
    // progress line says so instead.
    void refresh();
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
    // A load has listed a feed's matches since start or since the address last changed.
    bool hasListed() const { return m_matches.has_value(); }

    // A load runs from refresh() until its content is in; the listing that follows runs at
    // once, with no event in between.
    bool isLoading() const { return m_loader.isLoading(); }
    // Where the loads go: the feed address in use, or the feed that the page at that address
    // announced once it did.
    QUrl polledAddress() const { return m_foundFeed.isEmpty() ? m_feedAddress.url : m_foundFeed; }
    // Drops a running load; nothing of it is shown any more.
    void abort();

    // The clock by which a server's Retry-After is kept.
    void setClock(Net::Clock clock) { m_loader.fetch().setClock(std::move(clock)); }
    // Reads another feed from now on: a running load is dropped, the old feed's matches and
    // chosen match are forgotten and the new feed's load starts at once.
    void setFeedAddress(FeedAddress address);
    const FeedAddress &feedAddress() const { return m_feedAddress; }

signals:
    // The list's rows were replaced (emptied as a load starts, filled when it lists).
    void rowsChanged(const QStringList &rows);
    void selectedRowChanged(qsizetype row);
    void progressChanged(const QString &text);
    void countChanged(const QString &text);
    void detailsChanged(const QString &text);
    // A load has started (the list takes no choice meanwhile) or ended, or was dropped.
    void busyChanged(bool busy);
    // The user's choice is shown in the details: its row text and the detail tail.
    void chosenMatchShown(const Feed::ShownMatch &match);
    // A load has ended, whatever became of it.
    void loaded(const Feed::LoadOutcome &outcome);

private:
    void setProgress(const QString &text);
    void setRows(QStringList rows);
    // Lists a load's content; what the load showed of the chosen match.
    std::optional<ShownMatch> list(const FeedContent &content, bool fetched);
    // Where the chosen match stands in the rows listed now (not empty): the user's choice, or
    // a followed team's match found again, where they are; else the first followed team's
    // match; else as ChosenMatch::afterLoad places it.
    ChosenMatch chosenInRows() const;
    // Selects the chosen match's row and shows its details.
    std::optional<ShownMatch> showChosen();
    // The rows listed now that name a followed team, found once for each list of rows.
    const std::vector<qsizetype> &followedRowsNow() const;
    // What the load's answer asked of us and why it failed, for the progress line and stderr.
    void noteAnswer(const Net::FetchReport &report, const FeedContent &content, bool fetched);
    // Loads the feed that the page at the address in use announces, and polls it from then
    // on; false when there is none to follow (a page is followed to one feed only).
    bool followAnnouncedFeed(const FeedContent &content);

    FeedAddress m_feedAddress;
    DocumentLoader m_loader;
    LoadGate m_gate { m_loader.fetch() };
    FailureLog m_failures;
    QStringList m_rows;
    // The match of each row; none until a load has listed a feed.
    std::optional<std::vector<Match>> m_matches;
    ChosenMatch m_chosen;
    QStringList m_followedTeams;
    // followedRowsNow() while the rows and the teams are those it was found for: both the
    // load's choice and the notifications ask, and a long feed's rows are read once.
    mutable std::optional<std::vector<qsizetype>> m_followedRows;
    QString m_progress;
    // The feed the page at the address in use announced; empty while none was found.
    QUrl m_foundFeed;
    // The load that follows the page to its feed says in its progress line which feed it found.
    bool m_sayFoundFeed = false;
};

} // namespace Feed
