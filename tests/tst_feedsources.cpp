// Several feeds read into one list: in the feeds' order and counted together, each feed on its
// own (its failures, its conditional requests, its server's wait), and each asked only as
// often as its server says its answer stays fresh. Loopback servers serve the feeds; the
// refresh ticks are called directly on a clock of the test's own.

#include "feed/feedmodel.h"
#include "feed/feedshape.h"
#include "feed/loadgate.h"
#include "texts/texts.h"

#include "httptestserver.h"
#include "testdata.h"
#include "testmain.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTest>

namespace {

const QDateTime startTime(QDate(2026, 12, 13), QTime(8, 50), Qt::UTC);

QByteArray imfDate(const QDateTime &when)
{
    return QLocale::c()
        .toString(when, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'"))
        .toLatin1();
}

// The rows one fixture lists by itself.
QStringList rowsOf(const QString &fixture)
{
    QStringList rows;
    for (const Feed::Match &match : Feed::readFeed(testData(fixture)).matches)
        rows.append(match.row());
    return rows;
}

TestResponse feedAnswer(const QString &fixture, const QList<QPair<QByteArray, QByteArray>> &headers)
{
    TestResponse response = TestResponse::whole(testData(fixture));
    response.headers = headers;
    response.headers.append(
        qMakePair(QByteArray("Content-Type"), QByteArray("application/rss+xml")));
    response.answersConditions = true;
    return response;
}

// A model over the feeds a loopback server serves, on a clock that only the test moves.
struct Feeds
{
    QDateTime now = startTime;
    HttpTestServer server;
    Feed::FeedModel model;

    explicit Feeds(Net::FetchLimits limits = {})
        : model(Feed::FeedAddress(), nullptr, limits)
    {
        model.setClock([this] { return now; });
        server.setClock([this] { return now; });
        // As the window's first load does: from now on a feed given is read at once.
        model.refresh();
    }

    // Asks for loads; true when some started, which have all ended then.
    template <typename Ask> bool loads(Ask ask)
    {
        QSignalSpy loaded(&model, &Feed::FeedModel::loaded);
        ask();
        if (!model.isLoading())
            return !loaded.isEmpty();
        return loaded.wait(10'000);
    }
    bool read(const QList<QUrl> &addresses)
    {
        return loads([&] { model.setFeedAddresses(addresses); });
    }
    bool tickAfter(int seconds)
    {
        now = now.addSecs(seconds);
        return loads([this] { model.refresh(); });
    }
};

} // namespace

class TestFeedSources : public QObject
{
    Q_OBJECT

private slots:
    void listsEveryFeedInOrder_data();
    void listsEveryFeedInOrder();
    void failingFeedTakesNothingFromTheOthers_data();
    void failingFeedTakesNothingFromTheOthers();
    void eachFeedAsksOnItsOwn();
    void freshAnswersAreNotAskedAgain_data();
    void freshAnswersAreNotAskedAgain();
    void chosenMatchIsKnownByItsFeed();
    void changingTheListKeepsTheFeedsRead();
    void failureNamesTheRefreshPeriod_data();
    void failureNamesTheRefreshPeriod();
};

void TestFeedSources::listsEveryFeedInOrder_data()
{
    QTest::addColumn<QStringList>("fixtures");
    QTest::addColumn<QString>("count");
    QTest::newRow("two feeds") << QStringList { "three.xml", "one.xml" } << "4 Matches";
    QTest::newRow("three feeds") << QStringList { "one.xml", "three.xml", "twins.xml" }
                                 << "7 Matches";
    // Two feeds that list the same match: it stands under each.
    QTest::newRow("one match in two feeds") << QStringList { "one.xml", "one.xml" } << "2 Matches";
    QTest::newRow("a feed of no match") << QStringList { "no-items.xml", "one.xml" } << "1 Match";
}

void TestFeedSources::listsEveryFeedInOrder()
{
    QFETCH(QStringList, fixtures);
    QFETCH(QString, count);

    Feeds f;
    QList<QUrl> addresses;
    QStringList rows;
    QList<QUrl> rowFeeds;
    for (qsizetype i = 0; i < fixtures.size(); ++i) {
        const QString path = QStringLiteral("/feed%1.xml").arg(i);
        f.server.serve(path, testData(fixtures.at(i)));
        addresses.append(f.server.url(path));
        for (const QString &row : rowsOf(fixtures.at(i))) {
            rows.append(row);
            rowFeeds.append(f.server.url(path));
        }
    }
    QSignalSpy counts(&f.model, &Feed::FeedModel::countChanged);
    QVERIFY(f.read(addresses));

    QCOMPARE(f.model.rows(), rows);
    QCOMPARE(counts.last().at(0).toString(), count);
    QCOMPARE(f.model.progressText(), Texts::doneBanner);
    for (qsizetype row = 0; row < rows.size(); ++row)
        QCOMPARE(f.model.rowFeed(row), rowFeeds.at(row));
    QCOMPARE(f.model.rowFeed(rows.size()), QUrl());
    QCOMPARE(f.model.feedAddresses(), addresses);
    // Each row's details are its own feed's.
    QSignalSpy details(&f.model, &Feed::FeedModel::chosenMatchShown);
    QVERIFY(f.model.showMatch(rows.size() - 1));
    QCOMPARE(details.last().at(0).value<Feed::ShownMatch>().feed, addresses.last());
}

void TestFeedSources::failingFeedTakesNothingFromTheOthers_data()
{
    QTest::addColumn<TestResponse>("failing");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("hangs");
    QTest::newRow("500") << TestResponse::whole("oops", 500) << "HTTP 500 Internal Server Error"
                         << false;
    TestResponse page = TestResponse::whole(testData("error-page.html"));
    page.headers = { { "Content-Type", "text/html" } };
    QTest::newRow("not a feed") << page << Feed::readFeed(page.body, "text/html").reason << false;
    QTest::newRow("hangs") << TestResponse::whole({}, 200, TestResponse::Delivery::Silent)
                           << "no complete answer within 1500 ms" << true;
}

void TestFeedSources::failingFeedTakesNothingFromTheOthers()
{
    QFETCH(TestResponse, failing);
    QFETCH(QString, reason);
    QFETCH(bool, hangs);

    Net::FetchLimits limits;
    limits.timeoutMs = 1500;
    Feeds f(limits);
    f.server.serve("/first", testData("three.xml"));
    f.server.setResponse("/failing", failing);
    f.server.serve("/last", testData("one.xml"));
    const QStringList listed = rowsOf("three.xml") + rowsOf("one.xml");

    QSignalSpy loaded(&f.model, &Feed::FeedModel::loaded);
    f.model.setFeedAddresses(
        { f.server.url("/first"), f.server.url("/failing"), f.server.url("/last") });
    // The others list as soon as they are in, and take choices, whatever the failing one does.
    QSignalSpy busy(&f.model, &Feed::FeedModel::busyChanged);
    QTRY_COMPARE(f.model.rows(), listed);
    QCOMPARE(busy.last().at(0).toBool(), false);
    if (hangs)
        QVERIFY(f.model.isLoading());
    QVERIFY(loaded.count() == 1 || loaded.wait(10'000));
    QCOMPARE(loaded.count(), 1);

    QCOMPARE(f.model.rows(), listed);
    QCOMPARE(f.model.progressText(),
        Texts::feedsFailedBanner(1, 3, f.server.url("/failing").toString().mid(7) + ": " + reason));
    QVERIFY(!loaded.last().at(0).value<Feed::LoadOutcome>().listed);

    // Once it serves a feed again, all three list.
    f.server.serve("/failing", testData("twins.xml"));
    QVERIFY(f.tickAfter(30));
    QCOMPARE(f.model.rows(), rowsOf("three.xml") + rowsOf("twins.xml") + rowsOf("one.xml"));
    QCOMPARE(f.model.progressText(), Texts::doneBanner);
}

void TestFeedSources::eachFeedAsksOnItsOwn()
{
    Feeds f;
    HttpTestServer other;
    other.setClock([&f] { return f.now; });
    f.server.setResponse("/a", feedAnswer("three.xml", { { "ETag", "\"a1\"" } }));
    f.server.setResponse("/b", feedAnswer("one.xml", { { "ETag", "\"b1\"" } }));
    other.setResponse("/c", feedAnswer("twins.xml", { { "ETag", "\"c1\"" } }));
    const QList<QUrl> addresses = { f.server.url("/a"), f.server.url("/b"), other.url("/c") };
    QVERIFY(f.read(addresses));

    // Each feed's conditional request names its own answer.
    QVERIFY(f.tickAfter(30));
    QCOMPARE(f.server.requestHeader("/a", "If-None-Match"), "\"a1\"");
    QCOMPARE(f.server.requestHeader("/b", "If-None-Match"), "\"b1\"");
    QCOMPARE(other.requestHeader("/c", "If-None-Match"), "\"c1\"");
    QCOMPARE(f.server.statuses("/a"), QList<int>({ 200, 304 }));
    QCOMPARE(f.model.rows(), rowsOf("three.xml") + rowsOf("one.xml") + rowsOf("twins.xml"));

    // A wait one server asks for holds for its feeds only.
    TestResponse busy = TestResponse::whole("busy", 503);
    busy.headers = { { "Retry-After", "600" } };
    f.server.setResponse("/b", busy);
    QVERIFY(f.tickAfter(30));
    const QString until = Feed::localTimeText(f.now.addSecs(600));
    QCOMPARE(f.model.rows(), rowsOf("three.xml") + rowsOf("twins.xml"));
    QVERIFY(f.tickAfter(30));
    QCOMPARE(f.server.requestCount("/a"), 3);
    QCOMPARE(f.server.requestCount("/b"), 3);
    QCOMPARE(other.requestCount("/c"), 4);
    // What the waiting feed listed last stays listed.
    QCOMPARE(f.model.rows(), rowsOf("three.xml") + rowsOf("twins.xml"));
    const QString host = f.server.url("/").toString().mid(7);
    QCOMPARE(f.model.progressText(),
        Texts::feedsFailedBanner(2, 3,
            host + "a: " + Texts::feedWaitReason(until) + "; " + host
                + "b: " + Texts::feedWaitReason(until)));

    // Nor does Refresh Now ask a server that asked to wait.
    QVERIFY(f.loads([&] { f.model.refreshNow(); }));
    QCOMPARE(f.server.requestCount("/b"), 3);
    QCOMPARE(other.requestCount("/c"), 5);
}

void TestFeedSources::freshAnswersAreNotAskedAgain_data()
{
    QTest::addColumn<QList<QPair<QByteArray, QByteArray>>>("headers");
    QTest::addColumn<int>("every"); // seconds between requests, on 30-second ticks

    using Headers = QList<QPair<QByteArray, QByteArray>>;
    const QByteArray date = imfDate(startTime);
    QTest::newRow("nothing said") << Headers {} << 30;
    QTest::newRow("max-age") << Headers { { "Cache-Control", "max-age=120" } } << 120;
    QTest::newRow("max-age among others")
        << Headers { { "Cache-Control", "public, max-age=\"90\", must-revalidate" } } << 90;
    QTest::newRow("max-age less Age")
        << Headers { { "Cache-Control", "max-age=120" }, { "Age", "60" } } << 60;
    QTest::newRow("max-age past ten minutes")
        << Headers { { "Cache-Control", "max-age=86400" } } << 600;
    QTest::newRow("no-cache") << Headers { { "Cache-Control", "no-cache, max-age=120" } } << 30;
    QTest::newRow("max-age over Expires") << Headers { { "Cache-Control", "max-age=60" },
        { "Date", date }, { "Expires", imfDate(startTime.addSecs(300)) } }
                                          << 60;
    QTest::newRow("Expires") << Headers { { "Date", date },
        { "Expires", imfDate(startTime.addSecs(90)) } }
                             << 90;
    // Measured on the server's clock, however far off it is.
    QTest::newRow("Expires, server's clock an hour behind")
        << Headers { { "Date", imfDate(startTime.addSecs(-3600)) },
               { "Expires", imfDate(startTime.addSecs(-3600 + 150)) } }
        << 150;
    QTest::newRow("Expires not a date") << Headers { { "Expires", "0" } } << 30;
    QTest::newRow("Expires gone by")
        << Headers { { "Date", date }, { "Expires", imfDate(startTime.addSecs(-60)) } } << 30;
}

void TestFeedSources::freshAnswersAreNotAskedAgain()
{
    using Headers = QList<QPair<QByteArray, QByteArray>>;
    QFETCH(Headers, headers);
    QFETCH(int, every);

    Feeds f;
    f.server.setResponse("/fresh", feedAnswer("three.xml", headers));
    f.server.serve("/plain", testData("one.xml"));
    QVERIFY(f.read({ f.server.url("/fresh"), f.server.url("/plain") }));
    // The server's clock moves with ours: each answer's Date and Expires as at its request.
    for (int tick = 0; tick < 40; ++tick) {
        QVERIFY(f.tickAfter(30));
        // The other feed is asked at every tick, and the fresh feed's matches stay listed.
        QCOMPARE(f.model.rows(), rowsOf("three.xml") + rowsOf("one.xml"));
    }
    QCOMPARE(f.server.requestCount("/plain"), 41);
    const QList<QDateTime> times = f.server.requestTimes("/fresh");
    QCOMPARE(times.size(), 1 + 1200 / every);
    for (qsizetype i = 0; i < times.size(); ++i)
        QCOMPARE(times.at(i), startTime.addSecs(i * every));

    // The user's Refresh Now asks every feed at once, fresh or not.
    const int asked = f.server.requestCount("/fresh");
    QVERIFY(f.loads([&] { f.model.refreshNow(); }));
    QCOMPARE(f.server.requestCount("/fresh"), asked + 1);
}

void TestFeedSources::chosenMatchIsKnownByItsFeed()
{
    Feeds f;
    f.server.serve("/first", testData("one.xml"));
    f.server.serve("/second", testData("one.xml"));
    const QUrl first = f.server.url("/first");
    const QUrl second = f.server.url("/second");
    QVERIFY(f.read({ first, second }));
    QCOMPARE(f.model.rows().size(), 2);

    // The same match, chosen in the second feed, stays the second feed's.
    f.model.choose(1);
    QSignalSpy loaded(&f.model, &Feed::FeedModel::loaded);
    QVERIFY(f.tickAfter(30));
    QCOMPARE(f.model.chosenMatch().row, 1);
    QCOMPARE(f.model.chosenMatch().feed, second);
    const auto outcome = loaded.last().at(0).value<Feed::LoadOutcome>();
    QVERIFY(outcome.chosen);
    QCOMPARE(outcome.chosen->feed, second);

    // It follows its feed to another place in the list.
    QSignalSpy selected(&f.model, &Feed::FeedModel::selectedRowChanged);
    f.model.setFeedAddresses({ second, first });
    QCOMPARE(f.model.chosenMatch().row, 0);
    QCOMPARE(selected.last().at(0).toLongLong(), 0);

    // While its feed fails, no other feed's match takes its place.
    f.server.serve("/second", "oops", 500);
    QVERIFY(f.tickAfter(30));
    QCOMPARE(f.model.rows(), rowsOf("one.xml"));
    QCOMPARE(f.model.chosenMatch().feed, second);
    QVERIFY(!loaded.last().at(0).value<Feed::LoadOutcome>().chosen);
    f.server.serve("/second", testData("one.xml"));
    QVERIFY(f.tickAfter(30));
    QCOMPARE(f.model.chosenMatch().row, 0);
    QVERIFY(loaded.last().at(0).value<Feed::LoadOutcome>().chosen);

    // A followed team's match is found in whichever feed lists it.
    Feeds teams;
    teams.server.serve("/a", testData("three.xml"));
    teams.server.serve("/b", testData("twins.xml"));
    QVERIFY(teams.read({ teams.server.url("/a"), teams.server.url("/b") }));
    teams.model.setFollowedTeams({ "Northland" });
    QCOMPARE(teams.model.chosenMatch().row, 5);
    QCOMPARE(teams.model.chosenMatch().feed, teams.server.url("/b"));
    QCOMPARE(teams.model.followedMatches().size(), 1);
    QCOMPARE(teams.model.followedMatches().front().feed, teams.server.url("/b"));
}

void TestFeedSources::changingTheListKeepsTheFeedsRead()
{
    Feeds f;
    f.server.serve("/a", testData("three.xml"));
    f.server.serve("/b", testData("one.xml"));
    const QUrl a = f.server.url("/a");
    const QUrl b = f.server.url("/b");
    QVERIFY(f.read({ a }));

    // A feed added is read at once; the one read already is not asked again for it.
    QSignalSpy counts(&f.model, &Feed::FeedModel::countChanged);
    QVERIFY(f.read({ a, b }));
    QCOMPARE(f.server.requestCount("/a"), 1);
    QCOMPARE(f.server.requestCount("/b"), 1);
    QCOMPARE(f.model.rows(), rowsOf("three.xml") + rowsOf("one.xml"));
    QCOMPARE(counts.last().at(0).toString(), "4 Matches");

    // Given twice, a feed is read once.
    QVERIFY(!f.read({ b, a, b }));
    QCOMPARE(f.model.feedAddresses(), QList<QUrl>({ b, a }));
    QCOMPARE(f.model.rows(), rowsOf("one.xml") + rowsOf("three.xml"));

    // A feed taken off the list takes only its own matches along.
    QVERIFY(!f.read({ a }));
    QCOMPARE(f.model.rows(), rowsOf("three.xml"));
    QCOMPARE(counts.last().at(0).toString(), "3 Matches");
    QCOMPARE(f.model.feedAddress().url, a);

    // None: the progress line says why.
    QVERIFY(!f.read({}));
    QVERIFY(f.model.rows().isEmpty());
    QCOMPARE(counts.last().at(0).toString(), QString());
    QCOMPARE(f.server.totalRequests(), 2);
}

void TestFeedSources::failureNamesTheRefreshPeriod_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("said");
    QTest::newRow("the design's") << 30 << Texts::unavailableBanner;
    QTest::newRow("five minutes") << 300 << "Live scores unavailable. Retrying every 300 seconds.";
}

void TestFeedSources::failureNamesTheRefreshPeriod()
{
    QFETCH(int, seconds);
    QFETCH(QString, said);
    Feeds f;
    f.model.setRefreshSeconds(seconds);
    f.server.serve("/a", "oops", 500);
    QVERIFY(f.read({ f.server.url("/a") }));
    QCOMPARE(f.model.progressText(), said);
}

STUMPTICKER_TEST_MAIN(TestFeedSources)
#include "tst_feedsources.moc"
