#include "feed/feedmodel.h"

#include "feed/feedlog.h"
#include "feed/feedshape.h"
#include "feed/followedteams.h"
#include "net/netlog.h"
#include "texts/texts.h"

#include <algorithm>
#include <utility>

namespace Feed {

FeedModel::FeedModel(FeedAddress feedAddress, QObject *parent, Net::FetchLimits limits)
    : QObject(parent)
    , m_feedAddress(std::move(feedAddress))
    , m_loader(this, limits)
{
    connect(&m_loader, &Feed::DocumentLoader::loaded, this,
        [this](const FeedContent &content, bool fetched, const Net::FetchReport &report) {
            if (fetched && followAnnouncedFeed(content))
                return;
            const std::optional<ShownMatch> chosen = list(content, fetched);
            noteAnswer(report, content, fetched);
            emit busyChanged(false);
            emit loaded(LoadOutcome { chosen, fetched && content.isFeed });
        });
    m_progress = m_feedAddress.url.isEmpty() ? m_feedAddress.whyNone : QString();
}

void FeedModel::setProgress(const QString &text)
{
    m_progress = text;
    emit progressChanged(text);
}

void FeedModel::setRows(QStringList rows)
{
    m_rows = std::move(rows);
    m_followedRows.reset();
    emit rowsChanged(m_rows);
}

void FeedModel::refresh()
{
    // A tick that comes while a load runs is skipped, so loads never nest.
    if (isLoading() || m_feedAddress.url.isEmpty())
        return;
    // What the server asked of us holds for every load, a refresh tick's or the user's.
    if (const std::optional<QString> refusal = m_gate.refusal(polledAddress())) {
        qCInfo(feedLog).noquote() << Net::loggedAddress(polledAddress())
                + QStringLiteral(": not asked: ") + *refusal;
        setProgress(*refusal);
        return;
    }
    setRows({});
    setProgress(Texts::loadingBanner);
    emit busyChanged(true);
    m_loader.load(polledAddress());
}

bool FeedModel::followAnnouncedFeed(const FeedContent &content)
{
    if (content.isFeed || content.feedToFollow.isEmpty() || !m_foundFeed.isEmpty())
        return false;
    const QUrl &feed = content.feedToFollow;
    m_foundFeed = feed;
    m_sayFoundFeed = true;
    setProgress(Texts::feedFoundBanner(feed.toDisplayString()));
    m_loader.load(feed);
    return true;
}

void FeedModel::abort()
{
    if (!isLoading())
        return;
    m_loader.abort();
    emit busyChanged(false);
}

void FeedModel::setFeedAddress(FeedAddress address)
{
    abort();
    // The list takes choices again even when no load follows.
    emit busyChanged(false);
    m_feedAddress = std::move(address);
    m_foundFeed.clear();
    m_sayFoundFeed = false;
    // Whatever the old address's server said of it holds no more.
    m_gate.newAddress();
    // Nothing of the old feed stays on show, nor is remembered as the match to select again.
    setRows({});
    emit countChanged(QString());
    emit detailsChanged(QString());
    m_matches.reset();
    m_chosen = {};
    setProgress(m_feedAddress.url.isEmpty() ? m_feedAddress.whyNone : QString());
    refresh();
}

void FeedModel::noteAnswer(const Net::FetchReport &report, const FeedContent &content, bool fetched)
{
    const bool listed = fetched && content.isFeed;
    const QString notAFeed
        = content.reason.isEmpty() ? QStringLiteral("not a feed") : content.reason;
    m_failures.loaded(report, listed || !report.failure.isEmpty() ? QString() : notAFeed);
    if (const std::optional<QString> banner = m_gate.answered(report))
        setProgress(*banner);
}

std::optional<ShownMatch> FeedModel::list(const FeedContent &content, bool fetched)
{
    const bool sayFoundFeed = std::exchange(m_sayFoundFeed, false);
    if (!fetched || !content.isFeed) {
        // Say so rather than show an empty list as if no match were on today.
        setProgress(content.clearTextFeed.isEmpty()
                ? Texts::unavailableBanner
                : Texts::clearTextFeedBanner(content.clearTextFeed.toDisplayString()));
        emit countChanged(QString());
        return std::nullopt;
    }

    const auto n
        = static_cast<std::size_t>(std::min<qsizetype>(qsizetype(content.matches.size()), maxRows));
    m_matches.emplace(content.matches.begin(), content.matches.begin() + qsizetype(n));
    QStringList rows;
    rows.reserve(qsizetype(n));
    for (const Match &match : *m_matches)
        rows.append(match.row());
    setRows(std::move(rows));

    setProgress(sayFoundFeed ? Texts::feedFoundDoneBanner(m_foundFeed.toDisplayString())
                             : Texts::doneBanner);
    emit countChanged(countText(int(m_rows.size())));
    if (m_rows.isEmpty())
        return std::nullopt;
    m_chosen = chosenInRows();
    return showChosen();
}

ChosenMatch FeedModel::chosenInRows() const
{
    const ChosenMatch held = m_chosen.afterLoad(m_rows);
    if (m_chosen.byUser || m_followedTeams.isEmpty())
        return held;
    // A followed team's match, once selected, is followed as the user's choice would be;
    // another match (the first row before any team was followed, or a match that has left
    // the feed) gives way to a followed team's. Only one row is read while none does.
    const QString &placed = m_rows.at(held.row);
    if (m_chosen.text && held.text == placed && firstFollowedRow({ placed }, m_followedTeams))
        return held;
    // Of the rows that name a followed team, the first team's first.
    const std::vector<qsizetype> &followed = followedRowsNow();
    QStringList candidates;
    candidates.reserve(qsizetype(followed.size()));
    for (const qsizetype row : followed)
        candidates.append(m_rows.at(row));
    if (const std::optional<qsizetype> first = firstFollowedRow(candidates, m_followedTeams)) {
        const qsizetype row = followed.at(std::size_t(*first));
        return { row, m_rows.at(row) };
    }
    return held;
}

const std::vector<qsizetype> &FeedModel::followedRowsNow() const
{
    if (!m_followedRows)
        m_followedRows = followedRows(m_rows, m_followedTeams);
    return *m_followedRows;
}

std::optional<ShownMatch> FeedModel::showChosen()
{
    emit selectedRowChanged(m_chosen.row);
    const std::optional<ShownMatch> shown = matchAt(m_chosen.row);
    if (!shown)
        return std::nullopt;
    emit detailsChanged(detailHeader(shown->row) + shown->tail);
    // A load that could not find the chosen match shows another row, which keeps the chosen
    // match's text to find it again: that row is not the chosen match.
    return m_chosen.text == shown->row ? shown : std::nullopt;
}

std::optional<ShownMatch> FeedModel::matchAt(qsizetype row) const
{
    if (!m_matches || row < 0 || row >= m_rows.size())
        return std::nullopt;
    const Match &match = (*m_matches)[static_cast<std::size_t>(row)];
    return ShownMatch { m_rows.at(row), match.tail(), match.item() };
}

bool FeedModel::showMatch(qsizetype row)
{
    const std::optional<ShownMatch> shown = matchAt(row);
    if (!shown)
        return false;
    emit detailsChanged(detailHeader(shown->row) + shown->tail);
    emit chosenMatchShown(*shown);
    return true;
}

void FeedModel::choose(qsizetype row)
{
    m_chosen = ChosenMatch::userChose(row, m_rows);
}

void FeedModel::setFollowedTeams(QStringList teams)
{
    m_followedTeams = std::move(teams);
    m_followedRows.reset();
    if (!hasListed() || m_rows.isEmpty() || isLoading())
        return;
    const ChosenMatch chosen = chosenInRows();
    if (chosen == m_chosen)
        return;
    m_chosen = chosen;
    showChosen();
}

std::vector<ShownMatch> FeedModel::followedMatches() const
{
    std::vector<ShownMatch> matches;
    for (const qsizetype row : followedRowsNow()) {
        if (std::optional<ShownMatch> match = matchAt(row))
            matches.push_back(std::move(*match));
    }
    return matches;
}

} // namespace Feed
