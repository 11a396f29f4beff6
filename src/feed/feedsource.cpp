/*
 * Drives one feed's loads. load() asks the gate whether the server allows a request, then hands
 * polledAddress() to the loader, whose loaded signal comes back to loaded(). A page that announces
 * a feed is followed once: the found address is kept, and polledAddress() returns it for every
 * later load. loaded() then sets the matches or the failure and progress text, records the outcome
 * in the failure log, lets the gate's reading of the answer replace the banner, and emits ended().
 */
#include "feed/feedsource.h"

#include "feed/feedlog.h"
#include "feed/feedshape.h"
#include "net/netlog.h"
#include "texts/texts.h"

#include <algorithm>
#include <utility>

namespace Feed {

FeedSource::FeedSource(QUrl address, QObject *parent, Net::FetchLimits limits)
    : QObject(parent)
    , m_address(std::move(address))
    , m_loader(this, limits)
{
    connect(&m_loader, &DocumentLoader::loaded, this, &FeedSource::loaded);
}

FeedSource::Start FeedSource::load(bool forced)
{
    if (isLoading())
        return Start::Running;
    // What the server asked of us holds for every load, a refresh tick's or the user's.
    if (const std::optional<QString> refusal = m_gate.refusal(polledAddress())) {
        qCInfo(feedLog).noquote() << Net::loggedAddress(polledAddress())
                + QStringLiteral(": not asked: ") + *refusal;
        // What it listed last stays listed: the server has not said it is wrong.
        m_progress = *refusal;
        // The gate's reason for the refusal when it gives one, else the refusal text itself.
        m_failure = m_gate.refusalReason(polledAddress()).value_or(*refusal);
        return Start::Refused;
    }
    if (!forced && m_gate.isFresh(polledAddress()))
        return Start::Fresh;
    // Cleared before the load starts, so matches() is empty while it runs.
    m_matches.clear();
    m_progress = Texts::loadingBanner;
    m_loader.load(polledAddress());
    return Start::Started;
}

bool FeedSource::followAnnouncedFeed(const FeedContent &content)
{
    // Only a fetched page that is not a feed, announces a followable address and has not been
    // followed yet: a page found at the followed address is not followed again.
    if (content.isFeed || content.feedToFollow.isEmpty() || !m_foundFeed.isEmpty())
        return false;
    m_foundFeed = content.feedToFollow;
    m_sayFoundFeed = true;
    m_progress = Texts::feedFoundBanner(m_foundFeed.toDisplayString());
    emit progressChanged(m_progress);
    m_loader.load(m_foundFeed);
    return true;
}

void FeedSource::loaded(const FeedContent &content, bool fetched, const Net::FetchReport &report)
{
    if (fetched && followAnnouncedFeed(content))
        return;
    // Reset here so that only the load that follows the page names the found feed.
    const bool sayFoundFeed = std::exchange(m_sayFoundFeed, false);
    const bool listed = fetched && content.isFeed;
    const QString notAFeed
        = content.reason.isEmpty() ? QStringLiteral("not a feed") : content.reason;
    if (listed) {
        // For example, 40000 matches keep the first 32767.
        const auto n = std::min<qsizetype>(qsizetype(content.matches.size()), maxRows);
        m_matches.assign(content.matches.begin(), content.matches.begin() + n);
        m_hasListed = true;
        m_failure.clear();
        m_progress = sayFoundFeed ? Texts::feedFoundDoneBanner(m_foundFeed.toDisplayString())
                                  : Texts::doneBanner;
    } else {
        // Say so rather than show an empty list as if no match were on today.
        m_matches.clear();
        m_failure = report.failure.isEmpty() ? notAFeed : report.failure;
        m_progress = content.clearTextFeed.isEmpty()
            ? Texts::unavailableBannerEvery(m_refreshSeconds)
            : Texts::clearTextFeedBanner(content.clearTextFeed.toDisplayString());
    }
    // The log gets "not a feed" only when nothing was listed and the fetch itself reported no
    // failure.
    m_failures.loaded(report, listed || !report.failure.isEmpty() ? QString() : notAFeed);
    // Applied last, so the server's answer, such as a wait, replaces the done or unavailable
    // banner.
    if (const std::optional<QString> banner = m_gate.answered(report))
        m_progress = *banner;
    emit ended(listed);
}

} // namespace Feed
