/*
 * Turns the ticker's place and motion into their lowercase words and reads them back from text,
 * matching after trimming and ignoring case; text matching none gives no value.
 */
#include "feed/tickerchoices.h"

namespace Feed {

QString tickerPlaceText(TickerPlace place)
{
    switch (place) {
    case TickerPlace::Top:
        return QStringLiteral("top");
    case TickerPlace::Bottom:
        return QStringLiteral("bottom");
    case TickerPlace::Off:
        // Off leaves the switch to the return below, which also covers any value outside the
        // listed cases.
        break;
    }
    return QStringLiteral("off");
}

QString tickerMotionText(TickerMotion motion)
{
    return motion == TickerMotion::Step ? QStringLiteral("step") : QStringLiteral("scroll");
}

std::optional<TickerPlace> tickerPlaceFrom(QStringView text)
{
    // Comparing against tickerPlaceText's own words lets written settings read back, so " TOP "
    // gives Top.
    for (const TickerPlace place : { TickerPlace::Off, TickerPlace::Top, TickerPlace::Bottom }) {
        if (text.trimmed().compare(tickerPlaceText(place), Qt::CaseInsensitive) == 0)
            return place;
    }
    return std::nullopt;
}

std::optional<TickerMotion> tickerMotionFrom(QStringView text)
{
    for (const TickerMotion motion : { TickerMotion::Scroll, TickerMotion::Step }) {
        if (text.trimmed().compare(tickerMotionText(motion), Qt::CaseInsensitive) == 0)
            return motion;
    }
    return std::nullopt;
}

} // namespace Feed
