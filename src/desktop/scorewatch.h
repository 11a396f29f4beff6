#pragma once

#include "feed/chosenmatch.h"

#include <optional>

namespace Desktop {

using Feed::ShownMatch;

// Decides when the chosen match's score has changed enough to tell the desktop: a load
// listed the feed, selected the match the selection follows (the same sides and feed item),
// and shows another row or tail for it than the details showed before, while the window is not the
// one in front. A change is only a change against something seen: the first load, a failed load,
// the user's own choice and a new feed address each start the comparison afresh. Off, it still
// follows the loads, so that switching on never reports a change from long ago.
class ScoreWatch
{
public:
    void setEnabled(bool on) { m_enabled = on; }
    bool isEnabled() const { return m_enabled; }

    // A load has ended; chosen is the match it selected and showed, none when it failed,
    // listed no match, or its selection fell back to another row than the chosen match's.
    // Returns the match to notify of, if any.
    std::optional<ShownMatch> loadEnded(const std::optional<ShownMatch> &chosen, bool windowActive);
    // The user chose a row (none: no row); the details now show it.
    void userChose(const std::optional<ShownMatch> &chosen);
    void feedAddressChanged();

private:
    bool m_enabled = false;
    // What the details showed after the latest load or choice.
    std::optional<ShownMatch> m_seen;
};

} // namespace Desktop
