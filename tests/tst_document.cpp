#include "xml/document.h"

#include "httptestserver.h"
#include "testdata.h"
#include "testmain.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryFile>
#include <QTest>

namespace {

// The items of every channel of an RSS document, none when it holds no elements.
Xml::NodeList items(const Xml::Document &document)
{
    return document.hasElements() ? document.root().childrenAlong({ "channel", "item" }, {})
                                  : Xml::NodeList();
}

QStringList titles(const Xml::Document &document)
{
    QStringList texts;
    const Xml::NodeList rssItems = items(document);
    for (qsizetype i = 0; i < rssItems.length(); ++i)
        texts << rssItems.item(i).child("title", {}).text();
    return texts;
}

} // namespace

class TestDocument : public QObject
{
    Q_OBJECT

private slots:
    void selectsItemsInDocumentOrder();
    void textIsTrimmedAndKeepsCdataLiteral();
    void firstOfSeveralChildrenAndNone();
    void nodesKeepTheirDocumentAlive();
    void encodings_data();
    void encodings();
    void refusedBodies_data();
    void refusedBodies();
    void entityBombsFailFast_data();
    void entityBombsFailFast();
    void externalEntitiesAreNeverRead();
    void externalDtdIsNeverFetched();
    void textTrimsXmlSpaceOnly();
    void childrenByNameInTheirNamespace();
    void errorStringNamesTheLine_data();
    void errorStringNamesTheLine();
};

void TestDocument::selectsItemsInDocumentOrder()
{
    Xml::Document document;
    QVERIFY(document.loadXml(testData("two-channels.xml")));
    QCOMPARE(document.rootName(), "rss");
    QCOMPARE(titles(document),
        QStringList({ "First v Second - Test", "Third v Fourth - ODI", "Fifth v Sixth - T20" }));
}

void TestDocument::textIsTrimmedAndKeepsCdataLiteral()
{
    Xml::Document document;
    QVERIFY(document.loadXml(testData("odd-items.xml")));
    const Xml::NodeList rssItems = items(document);
    QCOMPARE(rssItems.item(4).child("title", {}).text(), "Spaced v Out - trimmed text");
    QCOMPARE(rssItems.item(5).child("description", {}).text(),
        "Cdata v Markup - <b>bold</b> <img src=\"http://127.0.0.1:1/x.png\"> "
        "<a href=\"http://127.0.0.1:1/\">link</a>");
}

void TestDocument::firstOfSeveralChildrenAndNone()
{
    Xml::Document document;
    QVERIFY(document.loadXml(testData("odd-items.xml")));
    const Xml::NodeList rssItems = items(document);
    QCOMPARE(rssItems.item(6).child("title", {}).text(), "Two v Titles - first");
    QCOMPARE(rssItems.item(6).child("description", {}).text(), "a - first description");
    QVERIFY(rssItems.item(2).child("title", {}).isNull());
    QVERIFY(rssItems.item(3).child("description", {}).isNull());
    QVERIFY_THROWS_EXCEPTION(std::exception, Xml::Node().text());
    QVERIFY_THROWS_EXCEPTION(std::exception, rssItems.item(7));
}

void TestDocument::nodesKeepTheirDocumentAlive()
{
    Xml::Node kept;
    {
        Xml::Document document;
        QVERIFY(document.loadXml(testData("three.xml")));
        kept = items(document).item(1);
        document = Xml::Document(); // the only document handle moves on
    }
    QCOMPARE(kept.child("title", {}).text(), "england v Pakistan - 2nd ODI");
}

void TestDocument::encodings_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("description");
    const QString title = QString::fromUtf8("Curaçao v Réunion - T20");
    QTest::newRow("ISO-8859-1") << "latin1.xml" << title
                                << QString::fromUtf8("Curaçao v Réunion - 'Curaçao' 120/4");
    const QString full = QString::fromUtf8("Curaçao v Réunion - “Curaçao” 120/4 €");
    QTest::newRow("windows-1252") << "windows-1252.xml" << title << full;
    QTest::newRow("UTF-16LE with BOM") << "utf16le-bom.xml" << title << full;
    QTest::newRow("UTF-8 with BOM") << "utf8-bom.xml" << title << full;
}

void TestDocument::encodings()
{
    QFETCH(QString, file);
    QFETCH(QString, title);
    QFETCH(QString, description);
    Xml::Document document;
    QVERIFY(document.loadXml(testData(file)));
    const Xml::Node item = items(document).item(0);
    QCOMPARE(item.child("title", {}).text(), title);
    QCOMPARE(item.child("description", {}).text(), description);
}

void TestDocument::refusedBodies_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not well-formed") << testData("not-well-formed.xml");
    QTest::newRow("HTML error page") << testData("error-page.html");
    QTest::newRow("unknown encoding") << testData("unknown-encoding.xml");
    QTest::newRow("character reference out of range") << testData("char-ref-out-of-range.xml");
    QTest::newRow("control characters") << testData("control-characters.xml");
    QTest::newRow("text only") << QByteArray("just some text");
    QTest::newRow("NUL bytes") << QByteArray("<rss>\0</rss>", 12);
}

void TestDocument::refusedBodies()
{
    QFETCH(QByteArray, body);
    Xml::Document document;
    QVERIFY(document.loadXml(testData("three.xml")));
    QVERIFY(!document.loadXml(body));
    QVERIFY(!document.hasElements());
    QCOMPARE(document.rootName(), QString());
    QCOMPARE(items(document).length(), 0);
}

void TestDocument::entityBombsFailFast_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("billion laughs") << "billion-laughs.xml";
    QTest::newRow("quadratic blowup") << "quadratic-blowup.xml";
    QTest::newRow("billion laughs from &nbsp;") << "served/html-entity-bomb.xml";
    QTest::newRow("quadratic blowup from &nbsp;") << "served/html-entity-quadratic.xml";
}

void TestDocument::entityBombsFailFast()
{
    QFETCH(QString, file);
    const QByteArray body = testData(file);
    QElapsedTimer clock;
    clock.start();
    Xml::Document document;
    QVERIFY(!document.loadXml(body));
    QVERIFY(!document.hasElements());
    QVERIFY2(clock.elapsed() < 1000, "an entity bomb must not be expanded");
}

void TestDocument::externalEntitiesAreNeverRead()
{
    QTemporaryFile secret;
    QVERIFY(secret.open());
    secret.write("TOP-SECRET-CONTENT");
    secret.flush();
    const QByteArray body = "<?xml version=\"1.0\"?>\n<!DOCTYPE rss [<!ENTITY xxe SYSTEM \"file://"
        + QFile::encodeName(secret.fileName())
        + "\">]>\n<rss><channel><item><title>A v B - &xxe;</title>"
          "<description>&xxe;</description></item></channel></rss>";
    // The document loads as if the entity stood for nothing: its reference is left empty.
    Xml::Document document;
    QVERIFY(document.loadXml(body));
    const Xml::Node item = items(document).item(0);
    QCOMPARE(item.child("title", {}).text(), "A v B -");
    QCOMPARE(item.child("description", {}).text(), "");
    QVERIFY(!item.child("title", {}).text().contains("TOP-SECRET"));
    QVERIFY(!item.child("description", {}).text().contains("TOP-SECRET"));
}

void TestDocument::externalDtdIsNeverFetched()
{
    HttpTestServer server;
    server.serve("/evil.dtd", "<!ENTITY title \"FROM-THE-DTD\">", 200, "application/xml-dtd");
    const QByteArray body = "<?xml version=\"1.0\"?>\n<!DOCTYPE rss SYSTEM \""
        + server.url("/evil.dtd").toEncoded()
        + "\">\n<rss><channel><item><title>A v B - &title;</title></item></channel></rss>";
    // The document loads without its external subset, the entity it would define unread.
    Xml::Document document;
    QVERIFY(document.loadXml(body));
    QCOMPARE(titles(document), QStringList { "A v B -" });
    QVERIFY(!titles(document).join("").contains("FROM-THE-DTD"));
    QTest::qWait(100); // proves no request for the DTD reaches the server
    QCOMPARE(server.totalRequests(), 0);
}

void TestDocument::textTrimsXmlSpaceOnly()
{
    Xml::Document document;
    QVERIFY(document.loadXml("<t> \t\r\n&#xA0;a&#x85; b&#x2003;\n</t>"));
    QCOMPARE(document.root().text(), QStringLiteral("\u00A0a\u0085 b\u2003"));
    QVERIFY(document.loadXml("<t> <![CDATA[ x ]]>&#x20;<b> y </b> </t>"));
    QCOMPARE(document.root().text(), QStringLiteral("x   y"));
}

void TestDocument::childrenByNameInTheirNamespace()
{
    Xml::Document document;
    QVERIFY(document.loadXml("<r xmlns='urn:a' xmlns:b='urn:b'><b:e n='1'/><e n='2'/><x/><e n='3'/>"
                             "</r>"));
    const Xml::Node root = document.root();
    QCOMPARE(root.child("e", "urn:a").attribute("n"), "2");
    QCOMPARE(root.child("e", "urn:b").attribute("n"), "1");
    QVERIFY(root.child("e", "").isNull());
    QCOMPARE(root.children("e", "urn:a").length(), 2);
    QCOMPARE(root.children("e", "urn:a").item(1).attribute("n"), "3");
    QCOMPARE(root.child("x", "urn:a").attribute("missing"), "");
}

void TestDocument::errorStringNamesTheLine_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("error");
    QTest::newRow("mismatched tag")
        << QByteArray("<rss>\n<channel>\n</rss>")
        << "line 3: Opening and ending tag mismatch: channel line 2 and rss";
    QTest::newRow("undeclared entity")
        << QByteArray("<rss>\n\n&nosuch;</rss>") << "line 3: Entity 'nosuch' not defined";
    QTest::newRow("empty") << QByteArray() << "empty body";
    QTest::newRow("expansion") << testData("served/html-entity-quadratic.xml")
                               << "entity references expand past 16 MiB";
}

void TestDocument::errorStringNamesTheLine()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, error);
    Xml::Document document;
    QVERIFY(!document.loadXml(body));
    QCOMPARE(document.errorString(), error);
    QVERIFY(document.loadXml("<ok/>"));
    QCOMPARE(document.errorString(), QString());
}

STUMPTICKER_TEST_MAIN(TestDocument)
#include "tst_document.moc"
