#include "feed/scorereading.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <array>

namespace Feed {

namespace {

constexpr auto caseless
    = QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;

// One innings' score, and what is written right after it: declared or all out, a follow-on,
// then overs, or the balls a batter faced. The number stands alone: nothing of a date, a time,
// a rank, a thousands group or a word such as "T20" or "1st" touches it. Every part is of
// bounded length or ends at the next parenthesis, so the pattern costs time in proportion to
// the text.
const QRegularExpression &inningsPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"((?<![\p{L}\p{N}_/.:#$£€₹,\-*]))"
                       R"((?<first>[0-9]{1,4}))"
                       R"((?:(?<sep>/|-|[ \t]+(?i:for)[ \t]+)(?<second>[0-9]{1,4}))?)"
                       R"((?<star>\*)?)"
                       R"((?!\p{N}|[/:.,\-]\p{N}))"
                       R"((?:(?<d>[dD])(?![\p{L}\p{N}_])|(?![\p{L}\p{N}_])))"
                       R"((?:\s*(?<dec>(?i:dec(?:l(?:ared)?)?))\b\.?)"
                       R"(|\s+(?<allOut>(?i:all[\s-]*out))\b)?)"
                       R"((?:\s*\(\s*(?<fo1>(?i:f/o))\s*\))?)"
                       R"((?:\s*\(\s*(?<overs>[0-9]{1,3})(?:\.(?<balls>[0-5]))?)"
                       R"((?<limit>\s*/\s*[0-9]{1,3})?\s*(?<ov>(?i:ov(?:er)?s?\.?))?\s*)"
                       R"((?:[,;][^()]*)?\))"
                       R"(|\s*\(\s*(?<faced>[0-9]{1,3})\s*(?i:b|balls?)\b[^()]*\))"
                       R"(|\s+(?i:in)\s+(?<inOvers>[0-9]{1,3})(?:\.(?<inBalls>[0-5]))?)"
                       R"(\s*(?i:ov(?:er)?s?)\b)?)"
                       R"((?:\s*\(\s*(?<fo2>(?i:f/o))\s*\))?)"),
        QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

// Between two innings of one team: "312 & 45/2", "312 and 45/2".
const QRegularExpression &inningsJoint()
{
    static const QRegularExpression pattern(QStringLiteral(R"(^\s*(?:&|and)\s*$)"), caseless);
    return pattern;
}

// A word of a name: capitalised ("India", "IND", "St.") or a number ("Under 19").
const QRegularExpression &nameWord()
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
// "2 of 5", "Over 42", "Sat 14/12", "Starts 5/12".
bool countsSomethingElse(QStringView word)
{
    static constexpr auto words = std::to_array<QStringView>({ u"day", u"days", u"match",
        u"matches", u"game", u"games", u"test", u"tests", u"odi", u"odis", u"t20", u"t20i",
        u"round", u"group", u"pool", u"no", u"nos", u"number", u"rank", u"ranked", u"over",
        u"overs", u"ov", u"session", u"week", u"page", u"part", u"of", u"top", u"under", u"best",
        u"ball", u"balls", u"season", u"year", u"edition", u"seed", u"target", u"need", u"needs",
        u"lead", u"leads", u"trail", u"trails", u"by", u"from", u"since", u"until", u"rr", u"crr",
        u"series", u"starts", u"start", u"started", u"on", u"at", u"mon", u"monday", u"tue",
        u"tuesday", u"wed", u"wednesday", u"thu", u"thursday", u"fri", u"friday", u"sat",
        u"saturday", u"sun", u"sunday", u"jan", u"january", u"feb", u"february", u"mar", u"march",
        u"apr", u"april", u"may", u"jun", u"june", u"jul", u"july", u"aug", u"august", u"sep",
        u"sept", u"september", u"oct", u"october", u"nov", u"november", u"dec", u"december" });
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

// The most characters looked at before a number for the word before it or a name: a team's
// name is a few words, and looking no further keeps the reading linear in the text.
constexpr qsizetype lookBack = 96;
// The most words a name may have.
constexpr qsizetype nameWords = 6;

// The last word before position end, when only spaces stand between them.
QStringView wordBefore(QStringView text, qsizetype end)
{
    const qsizetype limit = std::max<qsizetype>(0, end - lookBack);
    qsizetype wordEnd = end;
    while (wordEnd > limit && text[wordEnd - 1].isSpace())
        --wordEnd;
    qsizetype start = wordEnd;
    while (start > limit && (text[start - 1].isLetterOrNumber() || text[start - 1] == u'.'))
        --start;
    return text.sliced(start, wordEnd - start);
}

// Characters that end the words that may name a team or a batter.
bool isSeparator(QChar c)
{
    static constexpr QStringView separators = u",;:|()[]{}•·\r\n\t";
    return separators.contains(c);
}

// Words that stand between two sides: "v", "vs", "vs.", "versus", a dash.
bool isSideSeparator(QStringView word)
{
    static constexpr auto words
        = std::to_array<QStringView>({ u"v", u"v.", u"vs", u"vs.", u"versus" });
    if (std::all_of(
            word.begin(), word.end(), [](QChar c) { return c == u'-' || c == u'–' || c == u'—'; }))
        return true;
    return std::any_of(words.begin(), words.end(),
        [word](QStringView listed) { return word.compare(listed, Qt::CaseInsensitive) == 0; });
}

// The name written right before a number at end, after from (where the previous score
// ended): the capitalised words, numbers and connectors back to a separator, without the
// state of play before them. Only the few words a name may have are looked at.
std::optional<QString> nameBefore(QStringView text, qsizetype from, qsizetype end)
{
    if (end <= from || !text[end - 1].isSpace())
        return std::nullopt;
    const qsizetype limit = std::max(from, end - lookBack);
    QStringList words;
    qsizetype at = end;
    while (words.size() <= nameWords) {
        while (at > limit && text[at - 1].isSpace() && !isSeparator(text[at - 1]))
            --at;
        qsizetype start = at;
        while (start > limit && !text[start - 1].isSpace() && !isSeparator(text[start - 1]))
            --start;
        if (start == at)
            break;
        const QStringView word = text.sliced(start, at - start);
        if (isSideSeparator(word) || (!nameWord().match(word).hasMatch() && !isConnector(word)))
            break;
        words.prepend(word.toString());
        at = start;
        // Cut short by the look-back, the words may be the end of a longer run.
        if (start == limit && limit > from)
            return std::nullopt;
    }
    while (!words.isEmpty()
        && (isConnector(words.front()) || words.front().front().isNumber()
            || isStatusWord(words.front())))
        words.removeFirst();
    if (words.isEmpty() || words.size() > nameWords || isConnector(words.back()))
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
    // Followed by what only a score is: declared, all out, a follow-on, overs.
    bool marked = false;
    // The order this one score shows for sure; unknown where either reads the same.
    ScoreOrder shows = ScoreOrder::Unknown;
    // A batter's runs and balls rather than a team's innings.
    std::optional<BatterScore> batter;
};

// Runs and wickets from the two numbers of "a/b": the larger than ten is the runs, and two of
// ten or fewer could be either.
std::optional<ReadInnings> readPair(int first, int second, bool slash)
{
    ReadInnings read;
    if (second <= 10 && (first > 10 || first == second)) {
        read.innings.runs = first;
        read.innings.wickets = second;
        read.shows = first == second ? ScoreOrder::Unknown : ScoreOrder::RunsFirst;
    } else if (!slash) {
        // "245-6" and "245 for 6" are only ever written runs first.
        if (second > 10)
            return std::nullopt;
        read.innings.runs = first;
        read.innings.wickets = second;
        read.shows = ScoreOrder::RunsFirst;
    } else if (first <= 10 && second > 10) {
        read.innings.runs = second;
        read.innings.wickets = first;
        read.innings.wicketsFirst = true;
        read.shows = ScoreOrder::WicketsFirst;
    } else if (first <= 10 && second <= 10) {
        read.innings.runs = first;
        read.innings.wickets = second;
        read.innings.orderUnknown = true;
    } else {
        return std::nullopt;
    }
    read.withWickets = true;
    return read;
}

std::optional<ReadInnings> readInnings(QStringView text, const QRegularExpressionMatch &match)
{
    const QStringView first = match.capturedView(u"first");
    const QStringView second = match.capturedView(u"second");
    // A leading zero is a date's or a time's: "05/06".
    if ((first.size() > 1 && first.front() == u'0')
        || (second.size() > 1 && second.front() == u'0'))
        return std::nullopt;
    if (countsSomethingElse(wordBefore(text, match.capturedStart())))
        return std::nullopt;
    const bool hasOvers = match.hasCaptured(u"overs");
    // "(40)": no overs, which are written with balls, a limit or "ov", but a batter's balls.
    const bool ballsInParentheses = hasOvers && !match.hasCaptured(u"balls")
        && !match.hasCaptured(u"limit") && !match.hasCaptured(u"ov");
    const bool isBatter
        = match.hasCaptured(u"star") || match.hasCaptured(u"faced") || ballsInParentheses;
    std::optional<ReadInnings> read;
    if (isBatter) {
        if (!second.isEmpty() || match.hasCaptured(u"d") || match.hasCaptured(u"dec")
            || match.hasCaptured(u"allOut") || match.hasCaptured(u"inOvers"))
            return std::nullopt;
        read.emplace();
        BatterScore batter;
        batter.runs = first.toInt();
        batter.notOut = match.hasCaptured(u"star");
        if (match.hasCaptured(u"faced"))
            batter.balls = match.capturedView(u"faced").toInt();
        else if (ballsInParentheses)
            batter.balls = match.capturedView(u"overs").toInt();
        read->batter = batter;
    } else if (!second.isEmpty()) {
        read = readPair(first.toInt(), second.toInt(), match.capturedView(u"sep") == u"/");
        if (!read)
            return std::nullopt;
    } else {
        read.emplace();
        read->innings.runs = first.toInt();
    }
    read->start = match.capturedStart();
    read->end = match.capturedEnd();
    if (read->batter)
        return read;
    Innings &innings = read->innings;
    innings.declared = match.hasCaptured(u"d") || match.hasCaptured(u"dec");
    // A declaration always gives its wickets; "2d" and "14 Dec" are an age and a date.
    if (innings.declared && !read->withWickets)
        return std::nullopt;
    innings.allOut = match.hasCaptured(u"allOut");
    innings.followOn = match.hasCaptured(u"fo1") || match.hasCaptured(u"fo2");
    if (hasOvers || match.hasCaptured(u"inOvers")) {
        const QStringView overs = match.capturedView(hasOvers ? u"overs" : u"inOvers");
        const QStringView balls = match.capturedView(hasOvers ? u"balls" : u"inBalls");
        innings.overs = Overs { overs.toInt(), balls.isEmpty() ? 0 : balls.toInt() };
    }
    read->marked = innings.declared || innings.allOut || innings.followOn || innings.overs;
    return read;
}

// A team's innings, written one after another with "&" between them; or one batter.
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
        const auto joins = [&] {
            if (groups.empty() || read->batter || groups.back().innings.back().batter)
                return false;
            const qsizetype end = groups.back().innings.back().end;
            return inningsJoint().match(text.sliced(end, read->start - end)).hasMatch();
        };
        if (joins())
            groups.back().innings.push_back(*read);
        else
            groups.push_back(InningsGroup { { *read } });
    }
    return groups;
}

// The one order that the text's scores show, when they show one.
ScoreOrder orderShown(const std::vector<const ReadInnings *> &read)
{
    ScoreOrder shown = ScoreOrder::Unknown;
    for (const ReadInnings *one : read) {
        if (one->shows == ScoreOrder::Unknown)
            continue;
        if (shown != ScoreOrder::Unknown && shown != one->shows)
            return ScoreOrder::Unknown;
        shown = one->shows;
    }
    return shown;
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
                QStringLiteral(R"(^(?!.*\b(?:toss|series|trophy|cup|title)\s+won\b).*\bwon\s+by\b)"
                               R"(|\bwon\s+(?:the\s+)?super\s+over\b)"),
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
    if (wickets) {
        written = wicketsFirst ? QString::number(*wickets) + u'/' + written
                               : written + u'/' + QString::number(*wickets);
    }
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

QString BatterScore::text() const
{
    QString written = name + u' ' + QString::number(runs);
    if (notOut)
        written += u'*';
    if (balls)
        written += QStringLiteral(" (%1)").arg(*balls);
    return written;
}

ScoreReading readScore(const QString &text, ScoreOrder feedOrder)
{
    ScoreReading reading;
    qsizetype nameFrom = 0;
    std::vector<const ReadInnings *> read;
    const std::vector<InningsGroup> groups = inningsGroups(text);
    for (const InningsGroup &group : groups) {
        const ReadInnings &first = group.innings.front();
        if (first.batter) {
            if (std::optional<QString> name = nameBefore(text, nameFrom, first.start)) {
                reading.batters.push_back(*first.batter);
                reading.batters.back().name = std::move(*name);
                nameFrom = first.end;
            }
            continue;
        }
        // A lone bare number is no score with or without a team: the team is not looked for.
        if (!group.isScore(true))
            continue;
        std::optional<QString> team = nameBefore(text, nameFrom, first.start);
        if (!group.isScore(team.has_value()))
            continue;
        TeamScore score { std::move(team), {} };
        for (const ReadInnings &one : group.innings) {
            score.innings.push_back(one.innings);
            read.push_back(&one);
        }
        reading.scores.push_back(std::move(score));
        nameFrom = group.innings.back().end;
    }
    reading.order = orderShown(read);
    const ScoreOrder order = reading.order != ScoreOrder::Unknown ? reading.order : feedOrder;
    if (order != ScoreOrder::Unknown) {
        for (TeamScore &score : reading.scores) {
            for (Innings &innings : score.innings) {
                if (!innings.orderUnknown)
                    continue;
                innings.orderUnknown = false;
                if (order == ScoreOrder::WicketsFirst) {
                    std::swap(innings.runs, *innings.wickets);
                    innings.wicketsFirst = true;
                }
            }
        }
    }
    static const QRegularExpression target(QStringLiteral(R"(\btarget:?\s+([0-9]{1,4})\b)"),
        QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch found = target.match(text); found.hasMatch())
        reading.target = found.capturedView(1).toInt();
    reading.result = readResult(text);
    return reading;
}

} // namespace Feed
