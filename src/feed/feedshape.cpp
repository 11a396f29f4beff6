#include "feed/feedshape.h"

#include "texts/texts.h"

#include <algorithm>
#include <array>

namespace Feed {

namespace {

// windows-1252 at the bytes 0x80 to 0x9F, as the parser's converters have it; 0 where it
// assigns nothing.
const std::array<char16_t, 32> &windows1252High()
{
    static const std::array<char16_t, 32> high = [] {
        std::array<char16_t, 32> characters {};
        for (std::size_t i = 0; i < characters.size(); ++i)
            characters[i]
                = Xml::windows1252Character(static_cast<unsigned char>(0x80 + i)).value_or(0);
        return characters;
    }();
    return high;
}

} // namespace

QString shownText(QString text)
{
    // Most texts hold no C1 control; those keep their data, shared, rather than a copy.
    const auto isC1 = [](QChar c) { return c.unicode() >= 0x80 && c.unicode() <= 0x9F; };
    if (std::none_of(text.cbegin(), text.cend(), isC1))
        return text;
    for (QChar &c : text) {
        const char16_t code = c.unicode();
        if (code < 0x80 || code > 0x9F)
            continue;
        if (const char16_t mapped = windows1252High()[code - 0x80]; mapped != 0)
            c = QChar(mapped);
    }
    return text;
}

QString rowText(QString title)
{
    // In place: a title handed over whole costs no copy.
    if (const qsizetype hyphen = title.indexOf(u'-'); hyphen >= 0)
        title.truncate(hyphen);
    return title;
}

QString countText(int rows)
{
    return Texts::matchCount(rows);
}

QString detailTail(QString description)
{
    description.remove(0, description.indexOf(u'-') + 1);
    return description;
}

QString detailHeader(const QString &row)
{
    return Texts::detailsMatchLabel.toString() + row.toUpper() + QStringLiteral("\r\n\r\n");
}

QString detailText(const QString &row, const QString &description)
{
    return detailHeader(row) + detailTail(description);
}

} // namespace Feed
