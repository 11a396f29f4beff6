#include "feed/scorefeed.h"

#include "feed/feedshape.h"
#include "net/netlog.h"
#include "texts/texts.h"
#include "toolkit/label.h"
#include "toolkit/listbox.h"
#include "toolkit/operationerror.h"
#include "toolkit/statements.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

namespace Feed {

ScoreFeed::ScoreFeed(FeedFields &fields, FeedControls controls, FeedAddress feedAddress,
    QObject *parent, Net::FetchLimits limits)
    : QObject(parent)
    , m_fields(fields)
    , m_controls(controls)
    , m_feedAddress(std::move(feedAddress))
    , m_loader(this, limits)
{
    connect(&m_loader, &Feed::DocumentLoader::loaded, this,
        [this](const FeedContent &content, bool fetched, const Net::FetchReport &report) {
            if (fetched && followAnnouncedFeed(content))
                return;
            // Whatever fails from here on ends this load, silently, as it would have
            // ended the handler's statement that started it.
            const QScopedValueRollback listing(m_listing, true);
            Toolkit::resumeNext([&] { listGames(content, fetched); });
            Toolkit::resumeNext([&] { noteAnswer(report, content, fetched); });
            Toolkit::resumeNext([&] { restoreFocus(); });
            emit loadFinished();
        });
    if (m_feedAddress.url.isEmpty())
        m_controls.lblBr.setCaption(m_feedAddress.whyNone);
}

void ScoreFeed::LoadGames()
{
    // A tick that comes while a load runs is skipped, so loads never nest.
    if (isLoading() || m_feedAddress.url.isEmpty())
        return;
    // What the server asked of us holds for every load, a refresh tick's or the user's.
    if (const std::optional<QString> refusal = m_gate.refusal(polledAddress())) {
        qCInfo(feedLog).noquote() << Net::loggedAddress(polledAddress())
                + QStringLiteral(": not asked: ") + *refusal;
        m_controls.lblBr.setCaption(*refusal);
        return;
    }
    m_controls.lstGames.Clear();
    m_controls.lblBr.setCaption(Texts::loadingBanner);
    m_fields.listHadFocus = m_controls.lstGames.isActiveControl();
    m_controls.lstGames.setEnabled(false);
    m_loader.load(polledAddress());
}

bool ScoreFeed::followAnnouncedFeed(const FeedContent &content)
{
    if (content.isFeed || content.feedToFollow.isEmpty() || !m_foundFeed.isEmpty())
        return false;
    const QUrl &feed = content.feedToFollow;
    m_foundFeed = feed;
    m_sayFoundFeed = true;
    m_controls.lblBr.setCaption(Texts::feedFoundBanner(feed.toDisplayString()));
    m_loader.load(feed);
    return true;
}

void ScoreFeed::abort()
{
    m_loader.abort();
}

void ScoreFeed::setFeedAddress(Feed::FeedAddress address)
{
    // A dropped load has taken the focus from the list as it began; the new one gives it back.
    const bool listHadFocus
        = isLoading() ? m_fields.listHadFocus : m_controls.lstGames.isActiveControl();
    abort();
    m_feedAddress = std::move(address);
    m_foundFeed.clear();
    m_sayFoundFeed = false;
    // Whatever the old address's server said of it holds no more.
    m_gate.newAddress();
    // Nothing of the old feed stays on show, nor is remembered as the match to select again.
    m_controls.lstGames.Clear();
    m_controls.lstGames.setEnabled(true);
    m_controls.lblTotGame.setCaption(QString());
    m_controls.lblStatus.setCaption(QString());
    m_fields.arrItems.reset();
    m_fields.intSelGame = 0;
    m_fields.strSelGame.reset();
    m_controls.lblBr.setCaption(m_feedAddress.url.isEmpty() ? m_feedAddress.whyNone : QString());
    LoadGames();
    m_fields.listHadFocus = listHadFocus;
}

void ScoreFeed::noteAnswer(const Net::FetchReport &report, const FeedContent &content, bool fetched)
{
    const bool listed = fetched && content.isFeed;
    const QString notAFeed
        = content.reason.isEmpty() ? QStringLiteral("not a feed") : content.reason;
    m_failures.loaded(report, listed || !report.failure.isEmpty() ? QString() : notAFeed);
    if (const std::optional<QString> banner = m_gate.answered(report))
        m_controls.lblBr.setCaption(*banner);
}

void ScoreFeed::listGames(const FeedContent &content, bool fetched)
{
    m_fields.xmlFeed = content;
    const bool sayFoundFeed = std::exchange(m_sayFoundFeed, false);
    if (!fetched || !content.isFeed) {
        // Say so rather than show an empty list as if no match were on today.
        m_controls.lblBr.setCaption(content.clearTextFeed.isEmpty()
                ? Texts::unavailableBanner
                : Texts::clearTextFeedBanner(content.clearTextFeed.toDisplayString()));
        m_controls.lblTotGame.setCaption(QString());
        m_controls.lstGames.setEnabled(true);
        return;
    }

    const qsizetype n = std::min<qsizetype>(qsizetype(content.matches.size()), maxRows);
    m_fields.arrItems.emplace(static_cast<std::size_t>(n) + 1);

    QStringList rows;
    rows.reserve(n);
    for (qsizetype k = 0; k < n; ++k) {
        const Match &match = content.matches[static_cast<std::size_t>(k)];
        rows.append(match.row());
        (*m_fields.arrItems)[static_cast<std::size_t>(k)] = match;
    }
    m_controls.lstGames.AddItems(rows);

    m_controls.lblBr.setCaption(sayFoundFeed
            ? Texts::feedFoundDoneBanner(m_foundFeed.toDisplayString())
            : Texts::doneBanner);
    m_controls.lblTotGame.setCaption(countText(m_controls.lstGames.listCount()));
    m_controls.lstGames.setEnabled(true);
    if (rows.isEmpty())
        return;
    restoreSelection(rows);
    m_fields.blnLoaded = true;
    ShowGame();
}

namespace {

std::optional<qsizetype> rowOfMatch(
    const QStringList &rows, const QString &text, qsizetype remembered)
{
    // Rows may read alike (two fixtures between the same sides, items without a title), so
    // the text alone does not tell the match: its row while that still reads the same, else
    // the nearest row that does, the earlier of two as near.
    std::optional<qsizetype> nearest;
    for (qsizetype row = 0; row < rows.size(); ++row) {
        if (rows.at(row) != text)
            continue;
        if (!nearest || std::abs(row - remembered) < std::abs(*nearest - remembered))
            nearest = row;
    }
    return nearest;
}

} // namespace

void ScoreFeed::restoreSelection(const QStringList &rows)
{
    const qsizetype remembered = m_fields.intSelGame;
    const std::optional<qsizetype> found
        = m_fields.strSelGame ? rowOfMatch(rows, *m_fields.strSelGame, remembered) : std::nullopt;
    // Else the remembered row number while the list has it; else the first row.
    const qsizetype row
        = found.value_or(remembered >= 0 && remembered < rows.size() ? remembered : 0);
    m_controls.lstGames.setListIndex(static_cast<int>(row));
    m_fields.intSelGame = static_cast<qint16>(row);
    if (found || !m_fields.strSelGame)
        m_fields.strSelGame = rows.at(row);
}

void ScoreFeed::restoreFocus()
{
    if (m_fields.listHadFocus)
        m_controls.lstGames.setFocus();
}

void ScoreFeed::ShowGame()
{
    if (!m_fields.arrItems)
        throw Toolkit::OperationError("no items yet");
    const auto &itemSlots = *m_fields.arrItems;
    // Unsigned on purpose: no selected row (-1) is out of range like a row past the end.
    const auto slot = static_cast<std::size_t>(
        static_cast<quint32>(static_cast<qint32>(m_controls.lstGames.listIndex())));
    if (slot >= itemSlots.size())
        throw Toolkit::OperationError("row out of range");
    const std::optional<Match> &match = itemSlots[slot];
    if (!match)
        throw Toolkit::OperationError("no match in this row");
    const QString row = m_controls.lstGames.currentText();
    const QString tail = match->tail();
    m_controls.lblStatus.setCaption(detailHeader(row) + tail);
    emit gameShown(row, tail, m_listing);
}

} // namespace Feed
