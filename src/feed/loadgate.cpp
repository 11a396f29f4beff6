/*
 * Decides whether a load may ask its server now and words the refusal as a banner or a short
 * reason. A 410 answer passed to answered() sets a gone flag that both refusal methods read until
 * newAddress() clears it. Other waits come from the fetcher's per-address wait time.
 */
#include "feed/loadgate.h"

#include "texts/texts.h"

#include <QLocale>
#include <QRegularExpression>

namespace Feed {

std::optional<QString> LoadGate::refusal(const QUrl &address) const
{
    // Gone is checked first, so a 410 address reads as gone even while a wait time also stands.
    if (m_gone)
        return Texts::feedGoneBanner;
    if (const std::optional<QDateTime> until = m_fetch.waitUntil(address))
        return Texts::feedBusyBanner(localTimeText(*until));
    return std::nullopt;
}

std::optional<QString> LoadGate::refusalReason(const QUrl &address) const
{
    if (m_gone)
        return Texts::feedGoneReason;
    if (const std::optional<QDateTime> until = m_fetch.waitUntil(address))
        return Texts::feedWaitReason(localTimeText(*until));
    return std::nullopt;
}

std::optional<QString> LoadGate::answered(const Net::FetchReport &report)
{
    if (report.gone) {
        m_gone = true;
        return Texts::feedGoneBanner;
    }
    // This banner uses the report's own time; later refusal() calls read the wait from m_fetch.
    if (report.retryAt)
        return Texts::feedBusyBanner(localTimeText(*report.retryAt));
    return std::nullopt;
}

QString localTimeText(const QDateTime &when)
{
    // The locale's short form, less any seconds: a try waits for the next refresh anyway.
    const QLocale locale;
    // Drops the seconds field with its separator: "HH:mm:ss" becomes "HH:mm".
    static const QRegularExpression seconds(QStringLiteral("[:.]ss"));
    const QString form = locale.timeFormat(QLocale::ShortFormat).remove(seconds);
    return locale.toString(when.toLocalTime().time(), form);
}

} // namespace Feed
