#pragma once

#include "feed/documentloader.h"
#include "feed/feedfields.h"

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

    // Without an address nothing is fetched and the window keeps saying why.
    void LoadGames();
    // Shows the selected row's match in the detail box; fails when there is nothing to show.
    void ShowGame();

    bool isLoading() const { return m_loading; }
    // Where the loads go: the feed address in use, or the feed that the page at that address
    // announced once it did.
    QUrl polledAddress() const { return m_foundFeed.isEmpty() ? m_feedAddress.url : m_foundFeed; }
    // Drops a running load; nothing of it reaches the window any more.
    void abort();

signals:
    // A load has ended, whatever became of it.
    void loadFinished();

private:
    void listGames(const FeedContent &content, bool fetched);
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
    bool m_loading = false;
    // The feed the page at the address in use announced; empty while none was found.
    QUrl m_foundFeed;
    // The load that follows the page to its feed says in its progress line which feed it found.
    bool m_sayFoundFeed = false;
};

} // namespace Feed
