#include "feed/scorereading.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <array>

namespace Feed {

namespace {

constexpr auto caseless
    = QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;

// One innings' score, and what is written right after it: declared or all out, then overs.
// The number stands alone: nothing of a date, a time, a rank, a thousands group or a word
// such as "T20" or "1st" touches it.
const QRegularExpression &inningsPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"((?<![\p{L}\p{N}_/.:#$£€₹,\-]))"
                       R"((?<runs>[0-9]{1,4})(?:/(?<wickets>[0-9]{1,2}))?)"
                       R"((?!\p{N}|[/:.,\-]\p{N}))"
                       R"((?:(?<d>[dD])(?![\p{L}\p{N}_])|(?![\p{L}\p{N}_])))"
                       R"((?:\s*(?<dec>(?i:dec(?:l(?:ared)?)?))\b\.?)"
                       R"(|\s+(?<allOut>(?i:all[\s-]*out))\b)?)"
                       R"((?:\s*\(\s*(?<overs>[0-9]{1,3})(?:\.(?<balls>[0-5]))?)"
                       R"((?:\s*/\s*[0-9]{1,3})?\s*(?i:ov(?:er)?s?\.?)?\s*(?:[,;][^()]*)?\))"
                       R"(|\s+(?i:in)\s+(?<inOvers>[0-9]{1,3})(?:\.(?<inBalls>[0-5]))?)"
                       R"(\s*(?i:ov(?:er)?s?)\b)?)"),
        QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

// Between two innings of one team: "312 & 45/2", "312 and 45/2".
const QRegularExpression &inningsJoint()
{
    static const QRegularExpression pattern(QStringLiteral(R"(^\s*(?:&|and)\s*$)"), caseless);
    return pattern;
}

// What ends the words that may name a team: "v", a spaced dash, punctuation, a line break.
const QRegularExpression &teamSeparator()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(\s(?:v|vs|versus)\.?\s|\s[-–—]+\s|[-–—]{2,}|[,;:|()\[\]{}•·\r\n\t])"),
        caseless);
    return pattern;
}

// A word of a team's name: capitalised ("India", "IND", "St.") or a number ("Under 19").
const QRegularExpression &teamWord()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^[\p{Lu}\p{N}][\p{L}\p{M}\p{N}'’.\-]*$)"),
        QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

bool isConnector(QStringView word)
{
    static const std::array<QStringView, 4> connectors { u"of", u"and", u"&", u"the" };
    return std::find(connectors.begin(), connectors.end(), word) != connectors.end();
}

bool inList(QStringView word, const auto &list)
{
    while (word.endsWith(u'.'))
        word.chop(1);
    return std::any_of(list.begin(), list.end(),
        [word](QStringView listed) { return word.compare(listed, Qt::CaseInsensitive) == 0; });
}

// Words after which a number is something else than a score: "Day 2", "No. 1", "Test 3",
// "2 of 5", "Over 42", "Sat 14/12".
bool countsSomethingElse(QStringView word)
{
    static constexpr auto words = std::to_array<QStringView>(
        { u"day", u"days", u"match", u"matches", u"game", u"games", u"test", u"tests", u"odi",
            u"odis", u"t20", u"t20i", u"round", u"group", u"pool", u"no", u"nos", u"number",
            u"rank", u"ranked", u"over", u"overs", u"ov", u"session", u"week", u"page", u"part",
            u"of", u"top", u"under", u"best", u"ball", u"balls", u"season", u"year", u"edition",
            u"seed", u"target", u"need", u"needs", u"lead", u"leads", u"trail", u"trails", u"by",
            u"from", u"since", u"until", u"rr", u"crr", u"mon", u"monday", u"tue", u"tuesday",
            u"wed", u"wednesday", u"thu", u"thursday", u"fri", u"friday", u"sat", u"saturday",
            u"sun", u"sunday", u"jan", u"january", u"feb", u"february", u"mar", u"march", u"apr",
            u"april", u"may", u"jun", u"june", u"jul", u"july", u"aug", u"august", u"sep", u"sept",
            u"september", u"oct", u"october", u"nov", u"november", u"dec", u"december" });
    return inList(word, words);
}

// Words that tell of the state of play, written before a team's name without a separator:
// "Stumps India 245/6".
bool isStatusWord(QStringView word)
{
    static constexpr auto words = std::to_array<QStringView>({ u"stumps", u"lunch", u"tea",
        u"drinks", u"close", u"live", u"latest", u"result", u"update", u"updated", u"rain",
        u"delay", u"play", u"toss", u"innings", u"inns", u"break", u"today" });
    return inList(word, words) || countsSomethingElse(word);
}

// The last word before position end, when only spaces stand between them.
QStringView wordBefore(QStringView text, qsizetype end)
{
    qsizetype wordEnd = end;
    while (wordEnd > 0 && text[wordEnd - 1].isSpace())
        --wordEnd;
    qsizetype start = wordEnd;
    while (start > 0 && (text[start - 1].isLetterOrNumber() || text[start - 1] == u'.'))
        --start;
    return text.sliced(start, wordEnd - start);
}

// The team named right before a score, from the words between the last separator and it:
// only capitalised words, numbers and connectors, without the state of play before them.
std::optional<QString> teamBefore(QStringView text, qsizetype from, qsizetype scoreStart)
{
    const QStringView prefix = text.sliced(from, scoreStart - from);
    if (prefix.isEmpty() || !prefix.back().isSpace())
        return std::nullopt;
    qsizetype cut = 0;
    QRegularExpressionMatchIterator separators = teamSeparator().globalMatch(prefix);
    while (separators.hasNext())
        cut = separators.next().capturedEnd();
    static const QRegularExpression space(QStringLiteral(R"(\s+)"));
    QStringList words = prefix.sliced(cut).toString().split(space, Qt::SkipEmptyParts);
    qsizetype first = words.size();
    while (first > 0
        && (teamWord().match(words.at(first - 1)).hasMatch() || isConnector(words.at(first - 1))))
        --first;
    words = words.sliced(first);
    while (!words.isEmpty()
        && (isConnector(words.front()) || words.front().front().isNumber()
            || isStatusWord(words.front())))
        words.removeFirst();
    if (words.isEmpty() || words.size() > 6 || isConnector(words.back()))
        return std::nullopt;
    return words.join(u' ');
}

struct ReadInnings
{
    qsizetype start = 0;
    qsizetype end = 0;
    Innings innings;
    // Written with its wickets, "245/6", rather than a bare number.
    bool withWickets = false;
    // Followed by what only a score is: declared, all out, overs.
    bool marked = false;
};

std::optional<ReadInnings> readInnings(QStringView text, const QRegularExpressionMatch &match)
{
    const QStringView runs = match.capturedView(u"runs");
    const QStringView wickets = match.capturedView(u"wickets");
    // A leading zero is a date's or a time's: "05/06".
    if ((runs.size() > 1 && runs.front() == u'0')
        || (wickets.size() > 1 && wickets.front() == u'0'))
        return std::nullopt;
    ReadInnings read;
    read.start = match.capturedStart();
    read.end = match.capturedEnd();
    read.innings.runs = runs.toInt();
    if (!wickets.isEmpty()) {
        const int fallen = wickets.toInt();
        if (fallen > 10)
            return std::nullopt;
        read.innings.wickets = fallen;
        read.withWickets = true;
    }
    if (countsSomethingElse(wordBefore(text, read.start)))
        return std::nullopt;
    read.innings.declared = match.hasCaptured(u"d") || match.hasCaptured(u"dec");
    // A declaration always gives its wickets; "2d" and "14 Dec" are an age and a date.
    if (read.innings.declared && !read.withWickets)
        return std::nullopt;
    read.innings.allOut = match.hasCaptured(u"allOut");
    const bool inParentheses = match.hasCaptured(u"overs");
    if (inParentheses || match.hasCaptured(u"inOvers")) {
        const QStringView overs = match.capturedView(inParentheses ? u"overs" : u"inOvers");
        const QStringView balls = match.capturedView(inParentheses ? u"balls" : u"inBalls");
        read.innings.overs = Overs { overs.toInt(), balls.isEmpty() ? 0 : balls.toInt() };
    }
    read.marked = read.innings.declared || read.innings.allOut || read.innings.overs;
    return read;
}

// A team's innings, written one after another with "&" between them.
struct InningsGroup
{
    std::vector<ReadInnings> innings;

    // A score for sure: written as one with a team before it, or marked as one. A bare number
    // after a team's name is not, as "Day 2" and "Under 19" show, unless a second innings
    // follows it; without a team, "10/1" may be a date.
    bool isScore(bool withTeam) const
    {
        const bool marked = std::any_of(
            innings.begin(), innings.end(), [](const ReadInnings &read) { return read.marked; });
        const bool withWickets = std::any_of(innings.begin(), innings.end(),
            [](const ReadInnings &read) { return read.withWickets; });
        if (withTeam)
            return marked || withWickets || innings.size() > 1;
        return marked || (withWickets && innings.size() > 1);
    }
};

std::vector<InningsGroup> inningsGroups(QStringView text)
{
    std::vector<InningsGroup> groups;
    QRegularExpressionMatchIterator matches = inningsPattern().globalMatch(text);
    while (matches.hasNext()) {
        const std::optional<ReadInnings> read = readInnings(text, matches.next());
        if (!read)
            continue;
        const bool joined = !groups.empty()
            && inningsJoint()
                   .match(text.sliced(groups.back().innings.back().end,
                       read->start - groups.back().innings.back().end))
                   .hasMatch();
        if (joined)
            groups.back().innings.push_back(*read);
        else
            groups.push_back(InningsGroup { { *read } });
    }
    return groups;
}

// Where a result may be written: a word that one of them holds.
const QRegularExpression &resultWord()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(\b(?:won|drawn|tied|result|abandoned)\b)"), caseless);
    return pattern;
}

const QRegularExpression &clauseSeparator()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(\s[-–—]+\s|[,;|()\[\]{}\r\n]|[.:!](?=\s|$))"), caseless);
    return pattern;
}

struct ResultPattern
{
    ResultKind kind;
    QRegularExpression pattern;
};

// Each result as a clause of its own says it. A toss or a series won, a day's play abandoned
// or a series drawn are not a match's result.
const std::array<ResultPattern, 5> &resultPatterns()
{
    static const std::array<ResultPattern, 5> patterns { {
        { ResultKind::Won,
            QRegularExpression(
                QStringLiteral(
                    R"(^(?!.*\b(?:toss|series|trophy|cup|title)\s+won\b).*\bwon\s+by\b)"),
                caseless) },
        { ResultKind::Drawn,
            QRegularExpression(
                QStringLiteral(R"(^(?:match\s+)?drawn$|\bmatch\s+drawn\b)"), caseless) },
        { ResultKind::Tied,
            QRegularExpression(
                QStringLiteral(R"(^(?:match\s+)?tied$|\bmatch\s+tied\b)"), caseless) },
        { ResultKind::NoResult,
            QRegularExpression(QStringLiteral(R"(\bno\s+result\b(?!\s+yet\b))"), caseless) },
        { ResultKind::Abandoned,
            QRegularExpression(
                QStringLiteral(R"(^(?:match\s+)?abandoned\b(?!\s+(?:for|until|till)\b))"
                               R"(|\bmatch\s+abandoned\b|\babandoned\s+without\s+a\s+ball\b)"),
                caseless) },
    } };
    return patterns;
}

std::optional<Result> resultIn(QStringView clause)
{
    clause = clause.trimmed();
    for (const ResultPattern &result : resultPatterns()) {
        if (result.pattern.match(clause).hasMatch())
            return Result { result.kind, clause.toString() };
    }
    return std::nullopt;
}

std::optional<Result> readResult(QStringView text)
{
    if (!resultWord().match(text).hasMatch())
        return std::nullopt;
    qsizetype clauseStart = 0;
    QRegularExpressionMatchIterator separators = clauseSeparator().globalMatch(text);
    while (separators.hasNext()) {
        const QRegularExpressionMatch separator = separators.next();
        if (auto result
            = resultIn(text.sliced(clauseStart, separator.capturedStart() - clauseStart)))
            return result;
        clauseStart = separator.capturedEnd();
    }
    return resultIn(text.sliced(clauseStart));
}

} // namespace

QString Overs::text() const
{
    return balls == 0 ? QString::number(completed)
                      : QStringLiteral("%1.%2").arg(completed).arg(balls);
}

QString Innings::text() const
{
    QString written = QString::number(runs);
    if (wickets)
        written += u'/' + QString::number(*wickets);
    if (declared)
        written += u'd';
    else if (allOut)
        written += QStringLiteral(" all out");
    return written;
}

QString TeamScore::text() const
{
    QStringList written;
    if (team)
        written.append(*team);
    QStringList all;
    for (const Innings &one : innings)
        all.append(one.text());
    written.append(all.join(QStringLiteral(" & ")));
    return written.join(u' ');
}

ScoreReading readScore(const QString &text)
{
    ScoreReading reading;
    qsizetype teamFrom = 0;
    for (const InningsGroup &group : inningsGroups(text)) {
        // A lone bare number is no score with or without a team: the team is not looked for.
        if (!group.isScore(true))
            continue;
        std::optional<QString> team = teamBefore(text, teamFrom, group.innings.front().start);
        if (!group.isScore(team.has_value()))
            continue;
        TeamScore score { std::move(team), {} };
        for (const ReadInnings &read : group.innings)
            score.innings.push_back(read.innings);
        reading.scores.push_back(std::move(score));
        teamFrom = group.innings.back().end;
    }
    reading.result = readResult(text);
    return reading;
}

} // namespace Feed
