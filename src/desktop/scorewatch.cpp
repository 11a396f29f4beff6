#include "desktop/scorewatch.h"

#include <utility>

namespace Desktop {

std::optional<ShownMatch> ScoreWatch::loadEnded(
    const std::optional<ShownMatch> &chosen, bool windowActive)
{
    const std::optional<ShownMatch> before = std::exchange(m_seen, chosen);
    if (!m_enabled || windowActive || !chosen || !before || before->row != chosen->row
        || before->tail == chosen->tail)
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
