#pragma once

#include <QByteArray>
#include <QString>

// The bytes of a fixture under tests/data; a missing fixture stops the test run.
QByteArray testData(const QString &name);

// Where the loopback servers of the tests and the benchmarks serve the feed.
inline const QString feedPath = QStringLiteral("/rss/livescores.xml");

// How much each generated item holds.
enum class FeedItems
{
    // Shaped like a real feed's: title, link and description, about 170 bytes. Item i is
    // "Home i v Away i - runs/wickets", its description "Home i v Away i - Home runs/wickets
    // (overs) v Away runs".
    Full,
    // Only what the window shows, about 80 bytes, for the longest lists: item i is
    // "Team i v Rest - x", its description "d - i/0".
    Short,
};

// A well-formed live-scores feed of count matches.
QByteArray feedWithItems(int count, FeedItems items = FeedItems::Full);

// A file's bytes, empty when it cannot be read; and a file written whole, or the test run
// stops.
QByteArray fileContents(const QString &path);
void writeFile(const QString &path, const QByteArray &text);
