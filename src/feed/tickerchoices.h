#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Where the ticker strip runs and how it moves, as the user chose and the settings file
// writes it.
namespace Feed {

enum class TickerPlace
{
    Off,
    Top,
    Bottom,
};

enum class TickerMotion
{
    // Right to left at a reading pace.
    Scroll,
    // One match at a time, changed every few seconds, for users who want less motion.
    Step,
};

// "off", "top", "bottom"; "scroll", "step".
QString tickerPlaceText(TickerPlace place);
QString tickerMotionText(TickerMotion motion);
// None for a word that names no choice: the setting keeps its default.
std::optional<TickerPlace> tickerPlaceFrom(QStringView text);
std::optional<TickerMotion> tickerMotionFrom(QStringView text);

} // namespace Feed
