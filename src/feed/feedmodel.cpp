#include "feed/feedmodel.h"

#include "feed/feedshape.h"
#include "feed/followedteams.h"
#include "texts/texts.h"

#include <algorithm>
#include <utility>

namespace Feed {

namespace {

// A feed's address as a failure in the progress line names it: its host and path.
QString shortAddress(const QUrl &address)
{
    return address
        .toDisplayString(QUrl::RemoveScheme | QUrl::RemoveUserInfo | QUrl::RemoveQuery
            | QUrl::RemoveFragment | QUrl::StripTrailingSlash)
        .remove(0, 2);
}

} // namespace

FeedModel::FeedModel(FeedAddress feedAddress, QObject *parent, Net::FetchLimits limits)
    : QObject(parent)
    , m_feedAddress(std::move(feedAddress))
    , m_limits(limits)
    , m_waits(std::make_shared<Net::ServerWaits>())
{
    if (!m_feedAddress.url.isEmpty())
        addSource(m_feedAddress.url);
    m_progress = m_feedAddress.url.isEmpty() ? m_feedAddress.whyNone : QString();
}

FeedModel::~FeedModel() = default;

FeedSource &FeedModel::addSource(const QUrl &address)
{
    auto source = std::make_unique<FeedSource>(address, this, m_limits);
    source->shareWaits(m_waits);
    if (m_clock)
        source->setClock(*m_clock);
    source->setRefreshSeconds(m_refreshSeconds);
    connect(source.get(), &FeedSource::ended, this, &FeedModel::sourceEnded);
    connect(source.get(), &FeedSource::progressChanged, this, [this] { updateProgress(); });
    m_sources.push_back(std::move(source));
    return *m_sources.back();
}

void FeedModel::setClock(Net::Clock clock)
{
    m_clock = clock;
    for (const auto &source : m_sources)
        source->setClock(clock);
}

void FeedModel::setRefreshSeconds(int seconds)
{
    m_refreshSeconds = seconds;
    for (const auto &source : m_sources)
        source->setRefreshSeconds(seconds);
}

bool FeedModel::hasListed() const
{
    return std::any_of(
        m_sources.begin(), m_sources.end(), [](const auto &source) { return source->hasListed(); });
}

bool FeedModel::isLoading() const
{
    return std::any_of(
        m_sources.begin(), m_sources.end(), [](const auto &source) { return source->isLoading(); });
}

QUrl FeedModel::polledAddress() const
{
    return m_sources.empty() ? m_feedAddress.url : m_sources.front()->polledAddress();
}

QList<QUrl> FeedModel::feedAddresses() const
{
    QList<QUrl> addresses;
    addresses.reserve(qsizetype(m_sources.size()));
    for (const auto &source : m_sources)
        addresses.append(source->address());
    return addresses;
}

QUrl FeedModel::rowFeed(qsizetype row) const
{
    return row >= 0 && row < m_rowFeeds.size() ? m_rowFeeds.at(row) : QUrl();
}

void FeedModel::setProgress(const QString &text)
{
    m_progress = text;
    emit progressChanged(text);
}

void FeedModel::refresh()
{
    std::vector<FeedSource *> all;
    for (const auto &source : m_sources)
        all.push_back(source.get());
    load(all, false);
}

void FeedModel::refreshNow()
{
    std::vector<FeedSource *> all;
    for (const auto &source : m_sources)
        all.push_back(source.get());
    load(all, true);
}

void FeedModel::load(const std::vector<FeedSource *> &sources, bool forced)
{
    m_asked = true;
    bool started = false;
    bool refused = false;
    // A feed whose load still runs is skipped, so its loads never nest; the others load.
    for (FeedSource *source : sources) {
        const FeedSource::Start start = source->load(forced);
        started = started || start == FeedSource::Start::Started;
        refused = refused || start == FeedSource::Start::Refused;
    }
    if (started)
        relist();
    if (started || refused)
        updateProgress();
    if (started && !std::exchange(m_busy, true))
        emit busyChanged(true);
}

void FeedModel::relist()
{
    qsizetype count = 0;
    for (const auto &source : m_sources)
        count += qsizetype(source->matches().size());
    QStringList rows;
    QList<QUrl> feeds;
    rows.reserve(count);
    feeds.reserve(count);
    m_firstRows.clear();
    for (const auto &source : m_sources) {
        m_firstRows.push_back(rows.size());
        for (const Match &match : source->matches()) {
            rows.append(match.row());
            feeds.append(source->address());
        }
    }
    m_rows = std::move(rows);
    m_rowFeeds = std::move(feeds);
    m_followedRows.reset();
    emit rowsChanged(m_rows);
}

void FeedModel::sourceEnded()
{
    // While other feeds still load, the feeds that come in meanwhile are listed together, at
    // the next turn of the event loop: twenty feeds that come in at once are listed once or
    // twice rather than twenty times, and none waits for a feed that hangs.
    if (isLoading()) {
        if (!std::exchange(m_listSoon, true))
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (std::exchange(m_listSoon, false))
                        listEnded();
                },
                Qt::QueuedConnection);
        return;
    }
    m_listSoon = false;
    const std::optional<ShownMatch> chosen = listEnded();
    const bool allListed = std::all_of(m_sources.begin(), m_sources.end(),
        [](const auto &source) { return source->failure().isEmpty(); });
    emit loaded(LoadOutcome { chosen, hasListedNow() && allListed });
}

bool FeedModel::hasListedNow() const
{
    return std::any_of(m_sources.begin(), m_sources.end(),
        [](const auto &source) { return source->hasListed() && source->failure().isEmpty(); });
}

std::optional<ShownMatch> FeedModel::listEnded()
{
    relist();
    // Counted when any feed lists, even none of its matches; a failed load says so instead.
    emit countChanged(hasListedNow() ? countText(int(m_rows.size())) : QString());
    const std::optional<ShownMatch> chosen = placeChosen();
    updateProgress();
    if (std::exchange(m_busy, false))
        emit busyChanged(false);
    return chosen;
}

void FeedModel::updateProgress()
{
    if (m_sources.empty()) {
        setProgress(m_feedAddress.whyNone);
        return;
    }
    if (m_sources.size() == 1) {
        setProgress(m_sources.front()->progressText());
        return;
    }
    if (isLoading()) {
        setProgress(Texts::loadingBanner);
        return;
    }
    QStringList failures;
    for (const auto &source : m_sources) {
        if (!source->failure().isEmpty())
            failures.append(
                shortAddress(source->address()) + QStringLiteral(": ") + source->failure());
    }
    setProgress(failures.isEmpty() ? Texts::doneBanner
                                   : Texts::feedsFailedBanner(int(failures.size()),
                                       int(m_sources.size()), failures.join(QStringLiteral("; "))));
}

bool FeedModel::chosenFeedAbsent() const
{
    if (!m_chosen.text || m_chosen.feed.isEmpty())
        return false;
    const auto source = std::find_if(m_sources.begin(), m_sources.end(),
        [&](const auto &s) { return s->address() == m_chosen.feed; });
    return source != m_sources.end() && (*source)->matches().empty();
}

std::optional<ShownMatch> FeedModel::placeChosen()
{
    // A feed that loads or failed keeps its chosen match's details on show, as one feed does:
    // another feed's match does not take its place meanwhile.
    if (m_rows.isEmpty() || chosenFeedAbsent())
        return std::nullopt;
    m_chosen = chosenInRows();
    return showChosen();
}

void FeedModel::abort()
{
    if (!isLoading())
        return;
    for (const auto &source : m_sources)
        source->abort();
    m_busy = false;
    emit busyChanged(false);
}

void FeedModel::setFeedAddress(FeedAddress address)
{
    abort();
    // The list takes choices again even when no load follows.
    m_busy = false;
    emit busyChanged(false);
    m_feedAddress = std::move(address);
    m_listSoon = false;
    // Whatever the old feeds' servers said of them holds no more, but for their waits.
    m_sources.clear();
    if (!m_feedAddress.url.isEmpty())
        addSource(m_feedAddress.url);
    // Nothing of the old feed stays on show, nor is remembered as the match to select again.
    m_rows.clear();
    m_rowFeeds.clear();
    m_firstRows.clear();
    m_followedRows.reset();
    emit rowsChanged(m_rows);
    emit countChanged(QString());
    emit detailsChanged(QString());
    m_chosen = {};
    setProgress(m_feedAddress.url.isEmpty() ? m_feedAddress.whyNone : QString());
    refresh();
}

void FeedModel::setFeedAddresses(const QList<QUrl> &addresses, const QString &whyNone)
{
    std::vector<std::unique_ptr<FeedSource>> old = std::exchange(m_sources, {});
    std::vector<FeedSource *> added;
    for (const QUrl &address : addresses) {
        const auto same = std::find_if(old.begin(), old.end(),
            [&](const auto &source) { return source && source->address() == address; });
        if (same != old.end()) {
            m_sources.push_back(std::move(*same));
            continue;
        }
        // Given twice, a feed is read once.
        const auto listed = std::find_if(m_sources.begin(), m_sources.end(),
            [&](const auto &source) { return source->address() == address; });
        if (listed == m_sources.end())
            added.push_back(&addSource(address));
    }
    m_feedAddress
        = m_sources.empty() ? FeedAddress({}, whyNone) : FeedAddress(m_sources.front()->address());
    const bool chosenDropped = !m_chosen.feed.isEmpty()
        && std::none_of(m_sources.begin(), m_sources.end(),
            [&](const auto &source) { return source->address() == m_chosen.feed; });
    old.clear();
    m_listSoon = false;
    if (chosenDropped) {
        m_chosen = {};
        emit detailsChanged(QString());
    }
    // The dropped feeds' loads went with them: the loads may be over.
    if (m_busy && !isLoading()) {
        m_busy = false;
        emit busyChanged(false);
    }
    relist();
    if (!m_rows.isEmpty())
        emit countChanged(countText(int(m_rows.size())));
    else if (!hasListed())
        emit countChanged(QString());
    placeChosen();
    updateProgress();
    // Before the first refresh the new feeds wait for it, with the others.
    if (m_asked)
        load(added, false);
}

ChosenMatch FeedModel::chosenInRows() const
{
    const ChosenMatch held = m_chosen.afterLoad(m_rows, m_rowFeeds);
    if (m_chosen.byUser || m_followedTeams.isEmpty())
        return held;
    // A followed team's match, once selected, is followed as the user's choice would be;
    // another match (the first row before any team was followed, or a match that has left
    // the feed) gives way to a followed team's. Only one row is read while none does.
    const QString &placed = m_rows.at(held.row);
    if (m_chosen.text && held.text == placed && held.feed == m_rowFeeds.at(held.row)
        && firstFollowedRow({ placed }, m_followedTeams))
        return held;
    // Of the rows that name a followed team, the first team's first.
    const std::vector<qsizetype> &followed = followedRowsNow();
    QStringList candidates;
    candidates.reserve(qsizetype(followed.size()));
    for (const qsizetype row : followed)
        candidates.append(m_rows.at(row));
    if (const std::optional<qsizetype> first = firstFollowedRow(candidates, m_followedTeams)) {
        const qsizetype row = followed.at(std::size_t(*first));
        return { row, m_rows.at(row), false, m_rowFeeds.at(row) };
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
    return m_chosen.text == shown->row && m_chosen.feed == shown->feed ? shown : std::nullopt;
}

std::optional<ShownMatch> FeedModel::matchAt(qsizetype row) const
{
    if (row < 0 || row >= m_rows.size())
        return std::nullopt;
    // The last feed whose first row is at or before this one holds it.
    const auto after = std::upper_bound(m_firstRows.begin(), m_firstRows.end(), row);
    const auto feed = std::size_t(after - m_firstRows.begin() - 1);
    const std::vector<Match> &matches = m_sources.at(feed)->matches();
    const auto index = std::size_t(row - m_firstRows.at(feed));
    // A feed that has come in since the rows were listed is not in them yet.
    if (index >= matches.size() || matches.at(index).row() != m_rows.at(row))
        return std::nullopt;
    return ShownMatch { m_rows.at(row), matches.at(index).tail(), matches.at(index).item(),
        m_rowFeeds.at(row) };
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
    m_chosen = ChosenMatch::userChose(row, m_rows, m_rowFeeds);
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
