#pragma once

#include "feed/feedreading.h"

#include <QString>

#include <optional>
#include <vector>

namespace Feed {

// The window's memory of the feed from one event to the next.
struct FeedFields
{
    // What the latest load read from its body, feed or not.
    FeedContent xmlFeed;
    // Slot i holds the match shown in row i of the list; one slot more than rows, the last
    // one empty. No array at all until the first load has listed its matches.
    std::optional<std::vector<std::optional<Match>>> arrItems;
    // The start-up load has run; from then on every refresh tick loads again.
    bool blnLoaded = false;
    // The remembered row of the list, restored after every load.
    qint16 intSelGame = 0;
    // The text of the chosen row, so that a load selects the same match again even when the
    // feed has listed it elsewhere; none until a row has been selected. A load that cannot
    // find it keeps it, so the match is selected again when the feed lists it again.
    std::optional<QString> strSelGame;
    // The list had its window's keyboard focus when the running load began; disabling it
    // for the load took the focus away, and the end of the load gives it back.
    bool listHadFocus = false;
};

} // namespace Feed
