/*
 * Checks the shipped translation sources and the built translations. A reader of .ts files lists
 * what a translator would still have to put right, and each shipped language must give an empty
 * list. With a built translation installed, the program's texts, its plural match count and the
 * toolkit's own texts must come out in that language. Speaking installs a translator only for the
 * life of a scope, so one test's language ends with it and the next test starts from the source
 * texts.
 */
#include "texts/qttexts.h"
#include "texts/texts.h"

#include "testdata.h"
#include "testmain.h"

#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <memory>

namespace {

// What a translator would have to put right in a .ts file: entries unfinished, entries whose
// source text is gone, and placeholders of the source that a translation lost.
QStringList faultsOf(const QByteArray &ts)
{
    // Empty input gives one fault instead of none, so an empty file can never compare equal to the
    // empty list a finished file must give.
    if (ts.isEmpty())
        return { QStringLiteral("no translation file") };
    // Matches %n or a % followed by one digit, so %12 in a source counts as %1. The pattern is
    // static, so it is compiled once for all calls.
    static const QRegularExpression placeholder(QStringLiteral("%(?:n|\\d)"));
    QStringList faults;
    // Holds the source text of the message read last. In a .ts file a message's translation
    // follows its source, so each translation element is checked against this value.
    QString source;
    QXmlStreamReader xml(ts);
    // Lists each placeholder of the current source that the given form does not contain, each
    // named once even when the source repeats it. For example, source "Cannot write %1: %2" and a
    // form holding only %1 give the list with %2 alone.
    auto lost = [&source](const QString &translation) {
        QStringList lost;
        for (const auto &match : placeholder.globalMatch(source))
            if (!translation.contains(match.captured()) && !lost.contains(match.captured()))
                lost << match.captured();
        return lost;
    };
    while (!xml.atEnd()) {
        // Only start elements are looked at; character data, end elements and the rest are passed
        // over here.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"source") {
            // readElementText moves the reader past the source's end element, so the next readNext
            // starts after it.
            source = xml.readElementText();
            continue;
        }
        if (xml.name() != u"translation")
            continue;
        // Unfinished entries and obsolete entries are reported once each, before any placeholder
        // check, however many placeholders they drop.
        const QStringView type = xml.attributes().value(QStringLiteral("type"));
        if (type == u"unfinished") {
            faults << QStringLiteral("unfinished: ") + source;
            continue;
        }
        // Both attribute values get the same label, so the expected lists need not tell the two
        // apart.
        if (type == u"obsolete" || type == u"vanished") {
            faults << QStringLiteral("obsolete: ") + source;
            continue;
        }
        // A plural's forms are each a translation of their own.
        QStringList forms;
        QString text;
        // Reads up to the translation's own end element. It collects each numerusform's text, or
        // the character data when the entry has no plural forms. atEnd is tested first, so a
        // truncated file stops the loop.
        while (!xml.atEnd()
            && !(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == u"translation")) {
            if (xml.isStartElement() && xml.name() == u"numerusform")
                forms << xml.readElementText();
            else if (xml.isCharacters())
                text += xml.text();
        }
        // A translation without plural forms counts as one form: its text, which may be empty, and
        // then every placeholder of the source is lost.
        if (forms.isEmpty())
            forms << text;
        // One fault for each placeholder lost in each form, so a plural that drops %n in two forms
        // is reported twice.
        for (const QString &form : std::as_const(forms))
            for (const QString &placeholderLost : lost(form))
                faults << QStringLiteral("lost %1: %2").arg(placeholderLost, source);
    }
    // A parse error makes atEnd true. Faults found before the error are kept, and the error comes
    // last in the list.
    if (xml.hasError())
        faults << QStringLiteral("not XML: ") + xml.errorString();
    return faults;
}

// The path is the build's .ts directory plus stumpticker_<language>.ts, for example
// stumpticker_ur.ts for "ur".
QByteArray shippedTs(const QString &language)
{
    return fileContents(QStringLiteral(STUMPTICKER_TS_DIR "/stumpticker_%1.ts").arg(language));
}

// A built translation, installed for the life of the value.
class Speaking
{
public:
    // An empty language installs nothing, so the source texts stay in use. If a translation fails
    // to load, qFatal ends the whole run instead of letting every comparison fail one by one.
    explicit Speaking(const QString &language)
    {
        if (language.isEmpty())
            return;
        m_translator = std::make_unique<QTranslator>();
        // The translator is owned before it is loaded, so the destructor can remove it; it is
        // installed only after a load that succeeds.
        if (!m_translator->load(
                QStringLiteral("stumpticker_") + language, QStringLiteral(STUMPTICKER_QM_DIR)))
            qFatal("no built translation for %s", qPrintable(language));
        QCoreApplication::installTranslator(m_translator.get());
    }
    // Removes only what the constructor installed; after an empty language there is nothing to
    // remove.
    ~Speaking()
    {
        if (m_translator)
            QCoreApplication::removeTranslator(m_translator.get());
    }

private:
    // Null for the empty language. Owning the translator keeps it alive for as long as it is
    // installed.
    std::unique_ptr<QTranslator> m_translator;
};

} // namespace

// The translations the program ships: finished and current, every placeholder kept, and what
// they make the program say.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void shippedFilesAreFinished_data();
    void shippedFilesAreFinished();
    void faultsAreFound();
    void matchCount_data();
    void matchCount();
    void textsTranslateWhenUsed();
    void qtTextsTranslated_data();
    void qtTextsTranslated();
};

void TestTranslations::shippedFilesAreFinished_data()
{
    QTest::addColumn<QString>("language");
    // One row for each shipped language, so a failure names the language whose file has faults.
    for (const char *language : { "hi", "bn", "ur" })
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TestTranslations::shippedFilesAreFinished()
{
    QFETCH(QString, language);
    // Comparing with an empty list prints every fault found when the test fails.
    QCOMPARE(faultsOf(shippedTs(language)), QStringList());
}

void TestTranslations::faultsAreFound()
{
    // One fault of each kind, and an entry without one.
    QCOMPARE(faultsOf(testData(QStringLiteral("translations/faulty_hi.ts"))),
        QStringList({ QStringLiteral("unfinished: Refresh Now"),
            QStringLiteral("lost %1: Wicket: %1"), QStringLiteral("lost %2: Cannot write %1: %2"),
            QStringLiteral("lost %n: %n Matches"), QStringLiteral("obsolete: Hide Window"),
            QStringLiteral("obsolete: Show Window") }));
}

void TestTranslations::matchCount_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("matches");
    QTest::addColumn<QString>("count");
    // The empty language means no translator is installed, which gives the source texts. Each list
    // holds what 0, 1, 2 and 5 matches read as, in that order, matching the numbers below by
    // index.
    const QList<std::pair<QString, QStringList>> counts {
        { QString(), { "0 Matches", "1 Match", "2 Matches", "5 Matches" } },
        { "hi", { "0 मैच", "1 मैच", "2 मैच", "5 मैच" } },
        { "bn", { "0টি ম্যাচ", "1টি ম্যাচ", "2টি ম্যাচ", "5টি ম্যাচ" } },
        { "ur", { "0 میچ", "1 میچ", "2 میچ", "5 میچ" } },
    };
    for (const auto &[language, said] : counts) {
        const QList<int> numbers { 0, 1, 2, 5 };
        // Rows are named by language and number, with "en" for the empty language; for example "hi
        // 2" or "en 1".
        for (qsizetype i = 0; i < numbers.size(); ++i)
            QTest::addRow("%s %d", language.isEmpty() ? "en" : qPrintable(language), numbers[i])
                << language << numbers[i] << said[i];
    }
}

void TestTranslations::matchCount()
{
    QFETCH(QString, language);
    QFETCH(int, matches);
    QFETCH(QString, count);
    // The translator stays installed until the function returns, so the count is read in the row's
    // language.
    const Speaking speaking(language);
    QCOMPARE(Texts::matchCount(matches), count);
}

void TestTranslations::textsTranslateWhenUsed()
{
    // Made before any translation was installed, as every text is; translated when read, with
    // the refresh period put in after.
    const QString english = Texts::unavailableBanner;
    QCOMPARE(english, "Live scores unavailable. Retrying every 30 seconds.");
    {
        const Speaking speaking(QStringLiteral("ur"));
        // The same text, read again inside the scope, comes out translated, so a copy made earlier
        // does not fix which language is read.
        QCOMPARE(QString(Texts::unavailableBanner),
            "لائیو اسکور دستیاب نہیں۔ ہر 30 سیکنڈ بعد دوبارہ کوشش کی جا رہی ہے۔");
        // The message and the reason put into its second placeholder both come out translated;
        // "/a" fills the first.
        QCOMPARE(Texts::settingsNotWrittenText.arg("/a", Texts::settingsLockPermissionReason),
            "/a لکھی نہیں جا سکی: اجازت نہیں");
    }
    // Once the scope has removed the translator, the text reads as its source again.
    QCOMPARE(QString(Texts::unavailableBanner), english);
}

void TestTranslations::qtTextsTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("direction");
    // The rows expect Urdu to be laid out right to left and the other two left to right.
    QTest::newRow("hi") << "hi"
                        << "LTR";
    QTest::newRow("bn") << "bn"
                        << "LTR";
    QTest::newRow("ur") << "ur"
                        << "RTL";
}

void TestTranslations::qtTextsTranslated()
{
    QFETCH(QString, language);
    QFETCH(QString, direction);
    const Speaking speaking(language);
    // Every context and source pair of the toolkit's texts is looked up with the row's translation
    // installed.
    for (const auto &[context, source] : Texts::qtTexts) {
        const QString said = QCoreApplication::translate(context, source);
        // The layout-direction entry must give the row's direction. Any other entry must be
        // non-empty and differ from its source, and the source is printed when it fails.
        if (QByteArrayView(source) == "QT_LAYOUT_DIRECTION")
            QCOMPARE(said, direction);
        else
            QVERIFY2(!said.isEmpty() && said != QString::fromUtf8(source), source);
    }
}

STUMPTICKER_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
