// The feeds as the settings file keeps them: every address round-trips through the file, and
// a file of an earlier version, which knew one feed, is read as a list of one, while such a
// version finds the first feed in a file written now.

#include "app/settingsfile.h"
#include "feed/feedaddress.h"
#include "feed/feedlist.h"

#include "testmain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QList<QUrl> roundTrip(const QString &path, const QList<QUrl> &addresses)
{
    App::SettingsFile file(path);
    const Feed::FeedListSetting setting = Feed::feedListSetting(addresses);
    if (!file.setValue(QStringLiteral("feeds"), setting.feeds)
        || !file.setValue(QStringLiteral("feed"), setting.feed))
        qFatal("cannot write %s", qPrintable(path));
    const Feed::ReadFeedList read = Feed::feedListFrom(file.value(u"feed"), file.value(u"feeds"));
    return read.addresses;
}

} // namespace

class TestFeedList : public QObject
{
    Q_OBJECT

private slots:
    void addressesRoundTrip_data();
    void addressesRoundTrip();
    void filesOfOtherVersions_data();
    void filesOfOtherVersions();
};

void TestFeedList::addressesRoundTrip_data()
{
    QTest::addColumn<QStringList>("typed"); // as the user gives them
    QTest::newRow("one") << QStringList { "https://scores.example.org/live.xml" };
    QTest::newRow("a comma and a semicolon")
        << QStringList { "https://a.example.org/live.xml?teams=a,b;c=d",
               "http://b.example.org/x;y,z/feed" };
    QTest::newRow("spaces, a backslash and a fragment")
        << QStringList { "https://a.example.org/my feeds/live.xml#today",
               "https://b.example.org/path\\name?q=a b" };
    QTest::newRow("letters of any script, and an encoded space")
        << QStringList { "https://bücher.example/spielstände?t=ä",
               "https://c.example.org/a%20b?x=%3B%2C", "feed://d.example.org/rss" };
    QTest::newRow("user and port") << QStringList { "https://me:secret@e.example.org:8443/f" };
    QTest::newRow("none") << QStringList {};
}

void TestFeedList::addressesRoundTrip()
{
    QFETCH(QStringList, typed);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QList<QUrl> addresses;
    for (const QString &text : typed)
        addresses.append(Feed::webAddressFrom(text));
    const QString path = home.filePath(QStringLiteral("stumpticker.conf"));
    QCOMPARE(roundTrip(path, addresses), addresses);
    // A shorter list written over a longer one leaves nothing of it.
    QCOMPARE(roundTrip(path, addresses.mid(1)), addresses.mid(1));
    // What an earlier version reads: the first feed, whole.
    QCOMPARE(App::SettingsFile(path).value(u"feed").value_or("none"),
        addresses.size() > 1 ? QString::fromLatin1(addresses.at(1).toEncoded()) : QString());
}

void TestFeedList::filesOfOtherVersions_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("read"); // empty with unreadable: the "feed" key is no address
    QTest::addColumn<bool>("unreadable");
    QTest::newRow("one feed line, as earlier versions wrote it")
        << QByteArray("feed=https://a.example.org/live.xml?x=1;y=2,3\n")
        << QStringList { "https://a.example.org/live.xml?x=1;y=2,3" } << false;
    QTest::newRow("one feed: link") << QByteArray("[General]\nfeed = feed://a.example.org/rss\n")
                                    << QStringList { "http://a.example.org/rss" } << false;
    QTest::newRow("the list, its first as feed")
        << QByteArray("feed=https://a.example.org/1\nfeeds=https://a.example.org/1 "
                      "https://b.example.org/2\n")
        << QStringList { "https://a.example.org/1", "https://b.example.org/2" } << false;
    QTest::newRow("feed changed since by an earlier version")
        << QByteArray("feeds=https://a.example.org/1 https://b.example.org/2\n"
                      "feed=https://c.example.org/3\n")
        << QStringList { "https://c.example.org/3", "https://b.example.org/2" } << false;
    QTest::newRow("feed changed to one listed further on")
        << QByteArray("feeds=https://a.example.org/1 https://b.example.org/2\n"
                      "feed=https://b.example.org/2\n")
        << QStringList { "https://b.example.org/2" } << false;
    QTest::newRow("no web address among them")
        << QByteArray("feed=https://a.example.org/1\nfeeds=https://a.example.org/1 "
                      "file:///etc/passwd ftp://b.example.org/\n")
        << QStringList { "https://a.example.org/1" } << false;
    QTest::newRow("feed is no web address")
        << QByteArray("feed=scores.example.org\nfeeds=https://a.example.org/1\n") << QStringList {}
        << true;
    QTest::newRow("neither") << QByteArray("teams=India\n") << QStringList {} << false;
}

void TestFeedList::filesOfOtherVersions()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, read);
    QFETCH(bool, unreadable);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString path = home.filePath(QStringLiteral("stumpticker.conf"));
    QFile written(path);
    QVERIFY(written.open(QIODevice::WriteOnly));
    written.write(file);
    written.close();

    const App::SettingsFile settings(path);
    const Feed::ReadFeedList list
        = Feed::feedListFrom(settings.value(u"feed"), settings.value(u"feeds"));
    QStringList addresses;
    for (const QUrl &address : list.addresses)
        addresses.append(address.toString());
    QCOMPARE(addresses, read);
    QCOMPARE(list.unreadable, unreadable);
}

STUMPTICKER_TEST_MAIN(TestFeedList)
#include "tst_feedlist.moc"
