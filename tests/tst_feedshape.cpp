/*
 * Tests the Feed text-shaping functions against tables of input and expected output. `rowText`
 * cuts a feed title before its first ASCII hyphen. `countText` words a match count. `detailText`
 * builds an upper-cased "MATCH : " heading over the part of a description after its first hyphen.
 * `shownText` maps the C1 range onto windows-1252 characters. Each `_data` slot declares columns
 * and rows, and its partner slot fetches one row at a time and compares.
 */
#include "feed/feedshape.h"

#include <QTest>

class TestFeedShape : public QObject
{
    Q_OBJECT

private slots:
    void rowText_data();
    void rowText();
    void countText_data();
    void countText();
    void detailText_data();
    void detailText();
    void shownTextReadsC1AsWindows1252();
};

void TestFeedShape::rowText_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("row");
    QTest::newRow("no hyphen") << "Australia v India"
                               << "Australia v India";
    // "Australia v India" is 17 characters, so the hyphen sits at index 18, and the text before it
    // keeps the space at index 17: the row is not trimmed.
    QTest::newRow("one hyphen keeps the space") << "Australia v India - 1st Test"
                                                << "Australia v India ";
    // Only the first hyphen matters; everything after it, later hyphens included, is dropped.
    QTest::newRow("two hyphens") << "A v B - Day 2 - Stumps"
                                 << "A v B ";
    // A hyphen at index 0 leaves nothing before it, so the row is empty rather than the whole
    // title.
    QTest::newRow("starts with hyphen") << "-A v B"
                                        << "";
    QTest::newRow("empty") << ""
                           << "";
    // U+2013 is not the ASCII hyphen-minus, so the cut is not made and the title comes back whole.
    QTest::newRow("en dash does not cut")
        << QString::fromUtf8("A v B \u2013 ODI") << QString::fromUtf8("A v B \u2013 ODI");
}

void TestFeedShape::rowText()
{
    QFETCH(QString, title);
    QFETCH(QString, row);
    QCOMPARE(Feed::rowText(title), row);
}

void TestFeedShape::countText_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("text");
    // Zero takes the plural, just as two does; only a count of one is singular.
    QTest::newRow("none") << 0 << "0 Matches";
    QTest::newRow("one") << 1 << "1 Match";
    QTest::newRow("two") << 2 << "2 Matches";
    QTest::newRow("ten") << 10 << "10 Matches";
    // The largest count in the table still reads as a plain decimal number, with no grouping
    // separators.
    QTest::newRow("most") << 32767 << "32767 Matches";
}

void TestFeedShape::countText()
{
    QFETCH(int, rows);
    QFETCH(QString, text);
    QCOMPARE(Feed::countText(rows), text);
}

void TestFeedShape::detailText_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("text");
    // The heading comes from the row, upper-cased with its trailing space kept, then CRLF twice.
    // The tail is the description after its first hyphen, case and leading space intact: "... -
    // Eng 201/4 (38.2 ov)" gives " Eng 201/4 (38.2 ov)".
    QTest::newRow("mixed case row, tail keeps its case")
        << "england v Pakistan "
        << "England v Pakistan - Eng 201/4 (38.2 ov)"
        << "MATCH : ENGLAND V PAKISTAN \r\n\r\n Eng 201/4 (38.2 ov)";
    QTest::newRow("cut at the first hyphen only") << "A v B"
                                                  << "A v B - 10/1 - day 1 - lunch"
                                                  << "MATCH : A V B\r\n\r\n 10/1 - day 1 - lunch";
    // A description with no hyphen is shown entire after the blank line.
    QTest::newRow("no hyphen shows it whole") << "A v B"
                                              << "Rain delay"
                                              << "MATCH : A V B\r\n\r\nRain delay";
    QTest::newRow("leading hyphen dropped") << "A"
                                            << "-Toss soon"
                                            << "MATCH : A\r\n\r\nToss soon";
    // A hyphen as the last character leaves an empty tail, so the text ends at the second CRLF.
    QTest::newRow("only hyphen at the end") << "A"
                                            << "A v B -"
                                            << "MATCH : A\r\n\r\n";
    QTest::newRow("empty description") << "A"
                                       << ""
                                       << "MATCH : A\r\n\r\n";
    QTest::newRow("en dash does not cut")
        << "A" << QString::fromUtf8("Stumps \u2013 day 1")
        << QString::fromUtf8("MATCH : A\r\n\r\nStumps \u2013 day 1");
    // Upper-casing goes beyond ASCII: ç becomes Ç.
    QTest::newRow("non-ASCII upper case") << QString::fromUtf8(
        "curaçao v bonaire") << "x" << QString::fromUtf8("MATCH : CURAÇAO V BONAIRE\r\n\r\nx");
}

void TestFeedShape::detailText()
{
    QFETCH(QString, row);
    QFETCH(QString, description);
    QFETCH(QString, text);
    QCOMPARE(Feed::detailText(row, description), text);
}

void TestFeedShape::shownTextReadsC1AsWindows1252()
{
    // The WHATWG Encoding Standard's windows-1252 at 0x80 to 0x9F; 0 where it assigns
    // nothing, and such a control stays as it is.
    const char16_t expected[32] = { 0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D,
        0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178 };
    for (char16_t code = 0x80; code <= 0x9F; ++code) {
        // `code - 0x80` maps 0x80–0x9F onto the 32 table slots. A zero slot means the code point
        // itself is expected back.
        const char16_t want = expected[code - 0x80] ? expected[code - 0x80] : code;
        QCOMPARE(Feed::shownText(QString(QChar(code))), QString(QChar(want)));
    }
    // A C1 character inside a word is replaced in place and its neighbours are untouched.
    QCOMPARE(Feed::shownText(QStringLiteral("don\u0092t")), QStringLiteral("don\u2019t"));
    // Nothing else changes.
    const QString other = QStringLiteral("don't \u00A0\u00E9\u2019\u007F v B");
    // The sample sits at both edges of the C1 range (0x7F and 0xA0) and includes an
    // already-correct U+2019, so none of it may be altered.
    QCOMPARE(Feed::shownText(other), other);
}

// No QApplication is created: the functions tested are pure text work.
QTEST_APPLESS_MAIN(TestFeedShape)
#include "tst_feedshape.moc"
