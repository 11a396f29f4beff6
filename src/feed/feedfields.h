#pragma once

#include "xml/document.h"

#include <QString>

#include <optional>
#include <vector>

namespace Feed {

// The window's memory of the feed from one event to the next.
struct FeedFields
{
    // The document of the latest load.
    Xml::Document xmlFeed;
    // Slot i holds the item shown in row i of the list; one slot more than rows, the last
    // one empty. No array at all until the first load has listed its items.
    std::optional<std::vector<Xml::Node>> arrItems;
    // The start-up load has run; from then on every refresh tick loads again.
    bool blnLoaded = false;
    // The remembered row of the list, restored after every load.
    qint16 intSelGame = 0;
    // The text of the remembered row, so that a load selects the same match again even
    // when the feed has listed it elsewhere; none until a row has been selected.
    std::optional<QString> strSelGame;
};

} // namespace Feed
