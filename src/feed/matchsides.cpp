#include "feed/matchsides.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace Feed {

namespace {

bool isApostrophe(QChar c)
{
    static constexpr QStringView apostrophes = u"'`´‘’‛ʹʻʼʽ′";
    return apostrophes.contains(c);
}

// What separates the sides: " v ", " vs ", " vs. ", " versus ".
const QRegularExpression &sideSeparator()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(\s(?:v|vs|versus)\.?\s)"), QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// What ends the words around a side: a spaced dash, a colon, a comma, a bar, brackets.
const QRegularExpression &clauseBreak()
{
    static const QRegularExpression pattern(QStringLiteral(R"(\s[-–—]+\s|[:,;|()\[\]{}•·\r\n\t])"));
    return pattern;
}

// The state of play written before the first side: "Stumps India".
bool isStatusWord(QStringView word)
{
    static constexpr std::array<QStringView, 12> words { u"stumps", u"live", u"latest", u"result",
        u"lunch", u"tea", u"drinks", u"close", u"update", u"updated", u"today", u"final" };
    return std::any_of(words.begin(), words.end(),
        [word](QStringView listed) { return word.compare(listed, Qt::CaseInsensitive) == 0; });
}

bool isConnector(QStringView word)
{
    return word == u"of" || word == u"and" || word == u"&" || word == u"the";
}

bool isDigits(QStringView word)
{
    return std::all_of(word.begin(), word.end(), [](QChar c) { return c.isDigit(); });
}

// Words after a number that make it a score: "245 & 45/2", "245 for 6", "198 all out".
bool marksScore(QStringView word)
{
    static constexpr std::array<QStringView, 8> words { u"&", u"and", u"for", u"all", u"dec",
        u"declared", u"d", u"ov" };
    return word.startsWith(u'(')
        || std::any_of(words.begin(), words.end(),
            [word](QStringView listed) { return word.compare(listed, Qt::CaseInsensitive) == 0; });
}

// A side's name from the words of its clause: from the first word, without the state of play
// before it, up to a score ("245/6", "45*", a number that "&", "for" or overs follow), a word
// such as "1st", or a word all in lower case (but for "of", "and", "the", "&"), as "won" or
// "need" are; "d’Ivoire" is a name's. A number alone stays, as in "Under 19".
QString sideName(QStringView clause)
{
    const QList<QStringView> all = clause.split(u' ', Qt::SkipEmptyParts);
    QStringList words;
    for (qsizetype k = 0; k < all.size(); ++k) {
        const QStringView word = all.at(k);
        const bool lowerCase
            = std::none_of(word.begin(), word.end(), [](QChar c) { return c.isUpper(); });
        if (word.front().isDigit()
            && (!isDigits(word) || (k + 1 < all.size() && marksScore(all.at(k + 1)))))
            break;
        if (!word.front().isDigit() && lowerCase && !isConnector(word))
            break;
        if (words.isEmpty() && isStatusWord(word))
            continue;
        words.append(word.toString());
    }
    while (!words.isEmpty() && isConnector(words.back()))
        words.removeLast();
    return words.join(u' ');
}

QString simplified(QStringView text)
{
    return text.toString().simplified();
}

} // namespace

QString comparableName(QStringView name)
{
    QString folded;
    const bool ascii
        = std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii) {
        // Compatibility form and case folding change nothing else here.
        folded = name.toString().toLower();
    } else {
        // Upper case first, so that "ß" folds to "ss" as "SS" does.
        folded = name.toString()
                     .normalized(QString::NormalizationForm_KC)
                     .toUpper()
                     .toCaseFolded()
                     .normalized(QString::NormalizationForm_KC);
    }
    for (QChar &c : folded) {
        if (c == u'.')
            c = u' ';
        else if (isApostrophe(c))
            c = u'\'';
    }
    return folded.simplified();
}

std::optional<std::array<QString, 2>> sidesOf(QStringView row)
{
    const QRegularExpressionMatch separator = sideSeparator().match(row);
    if (!separator.hasMatch())
        return std::nullopt;
    QStringView before = row.first(separator.capturedStart());
    QStringView after = row.sliced(separator.capturedEnd());
    // The first side's clause is the last before the separator; the second side's, the first
    // after it.
    QRegularExpressionMatchIterator breaks = clauseBreak().globalMatch(before);
    qsizetype from = 0;
    while (breaks.hasNext()) {
        const QRegularExpressionMatch next = breaks.next();
        if (!before.sliced(next.capturedEnd()).trimmed().isEmpty())
            from = next.capturedEnd();
        else
            before = before.first(next.capturedStart());
    }
    before = before.sliced(std::min(from, before.size()));
    QRegularExpressionMatchIterator afterBreaks = clauseBreak().globalMatch(after);
    while (afterBreaks.hasNext()) {
        const QRegularExpressionMatch next = afterBreaks.next();
        if (!after.first(next.capturedStart()).trimmed().isEmpty()) {
            after = after.first(next.capturedStart());
            break;
        }
    }
    const QString first = sideName(simplified(before));
    const QString second = sideName(simplified(after).remove(u'(').remove(u')'));
    if (first.isEmpty() || second.isEmpty())
        return std::nullopt;
    return std::array<QString, 2> { first, second };
}

QString withoutTrailingNumbers(const QString &side)
{
    QStringView name = side;
    while (true) {
        const qsizetype space = name.lastIndexOf(u' ');
        if (space < 0 || !isDigits(name.sliced(space + 1)))
            return name.toString();
        name = name.first(space);
    }
}

QString matchIdentity(QStringView row, const QString &item)
{
    QString who;
    if (const std::optional<std::array<QString, 2>> sides = sidesOf(row)) {
        // A total written bare after a side ("India 312 v Australia") is no new match.
        who = comparableName(withoutTrailingNumbers(sides->at(0))) + QStringLiteral(" v ")
            + comparableName(withoutTrailingNumbers(sides->at(1)));
    } else {
        QStringList words;
        for (const QStringView word : row.split(u' ', Qt::SkipEmptyParts)) {
            if (std::none_of(word.begin(), word.end(), [](QChar c) { return c.isDigit(); }))
                words.append(word.toString());
        }
        who = comparableName(words.join(u' '));
    }
    return item.isEmpty() ? who : who + u'\n' + item;
}

} // namespace Feed
