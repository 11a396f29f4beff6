#include "desktop/scorewatch.h"

#include "feed/matchsides.h"

#include <utility>

namespace Desktop {

std::optional<ShownMatch> ScoreWatch::loadEnded(
    const std::optional<ShownMatch> &chosen, bool windowActive)
{
    const std::optional<ShownMatch> before = std::exchange(m_seen, chosen);
    // The same match by who plays and its feed item, whatever score its row carries.
    if (!m_enabled || windowActive || !chosen || !before
        || Feed::matchIdentity(before->row, before->item)
            != Feed::matchIdentity(chosen->row, chosen->item)
        || (before->row == chosen->row && before->tail == chosen->tail))
        return std::nullopt;
    return chosen;
}

void ScoreWatch::userChose(const std::optional<ShownMatch> &chosen)
{
    m_seen = chosen;
}

void ScoreWatch::feedAddressChanged()
{
    m_seen.reset();
}

} // namespace Desktop
