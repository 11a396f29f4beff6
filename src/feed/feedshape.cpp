#include "feed/feedshape.h"

namespace Feed {

QString rowText(const QString &title)
{
    const qsizetype hyphen = title.indexOf(u'-');
    return hyphen < 0 ? title : title.left(hyphen);
}

QString countText(int rows)
{
    if (rows == 1)
        return QStringLiteral("1 Match");
    return QString::number(rows) + QStringLiteral(" Matches");
}

QString detailText(const QString &row, const QString &description)
{
    const qsizetype hyphen = description.indexOf(u'-');
    return QStringLiteral("MATCH : ") + row.toUpper() + QStringLiteral("\r\n\r\n")
        + description.mid(hyphen + 1);
}

} // namespace Feed
