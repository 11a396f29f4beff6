/*
 * Checks how App picks the program's language and how the window looks in it. chosen() feeds a
 * made-up environment to wantedLanguages and chooseLanguage; the other tests set real environment
 * variables, call useDesktopLanguage or configure on the application, then build a FeedWindow and
 * read its captions, names and geometry. cleanup() removes every installed translator, restores
 * left-to-right layout, unsets LC_ALL and sets LANGUAGE to en, so each test starts from English.
 */
#include "app/application.h"
#include "app/language.h"
#include "texts/texts.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/listbox.h"
#include "ui/windowlayout.h"

#include "feedtesting.h"
#include "testmain.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTranslator>

#include <memory>

// The language the program speaks, chosen as the desktop asks, and the window in it: English
// word for word where no translation serves, mirrored under a language read from the right.
class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void chosen_data();
    void chosen();
    void builtTranslationsFound();
    void unknownLanguageIsEnglish();
    void urduReadsFromTheRight();
    void qtTextsShownTranslated();
    void cleanup();
};

void TestLanguage::chosen_data()
{
    // The translations on offer are hi, bn, ur and hi_XX, and an empty result means English. The
    // rows fix the order: LANGUAGE's list first, skipping codes with no translation, then LC_ALL,
    // LC_MESSAGES and LANG; an English entry ends the search; codeset and modifier are dropped; a
    // C locale or an unknown code gives English, and an empty LANGUAGE falls through to the
    // locale.
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("language");
    QTest::newRow("nothing set") << QStringList() << "";
    QTest::newRow("C locale") << QStringList { "LANG=C.UTF-8" } << "";
    QTest::newRow("LANG") << QStringList { "LANG=hi_IN.UTF-8" } << "hi";
    QTest::newRow("LANG, codeset and modifier") << QStringList { "LANG=ur_PK.UTF-8@saved" } << "ur";
    QTest::newRow("LC_MESSAGES over LANG")
        << QStringList { "LANG=hi_IN.UTF-8", "LC_MESSAGES=bn_BD.UTF-8" } << "bn";
    QTest::newRow("LC_ALL over LC_MESSAGES")
        << QStringList { "LC_MESSAGES=bn_IN", "LC_ALL=ur_IN.UTF-8" } << "ur";
    QTest::newRow("LANGUAGE over the locale")
        << QStringList { "LC_ALL=hi_IN.UTF-8", "LANGUAGE=bn" } << "bn";
    QTest::newRow("LANGUAGE under the C locale") << QStringList { "LANG=C", "LANGUAGE=ur" } << "ur";
    QTest::newRow("LANGUAGE's first with a translation")
        << QStringList { "LANGUAGE=de_DE:fr::bn_IN:hi" } << "bn";
    QTest::newRow("English before a translation")
        << QStringList { "LANGUAGE=en_GB:hi", "LANG=ur_PK.UTF-8" } << "";
    QTest::newRow("none of LANGUAGE's, then the locale")
        << QStringList { "LANGUAGE=de:fr", "LANG=hi_IN.UTF-8" } << "hi";
    QTest::newRow("unknown everywhere") << QStringList { "LANGUAGE=xx", "LANG=yy_ZZ" } << "";
    QTest::newRow("empty LANGUAGE") << QStringList { "LANGUAGE=", "LANG=bn_BD" } << "bn";
    // A country's own translation is preferred over the bare language, so hi_XX wins over hi.
    QTest::newRow("a country's own file first") << QStringList { "LANG=hi_XX.UTF-8" } << "hi_XX";
}

void TestLanguage::chosen()
{
    QFETCH(QStringList, variables);
    QFETCH(QString, language);
    QProcessEnvironment environment;
    // Each entry is split at its first equals sign; the value keeps any later ones.
    for (const QString &variable : std::as_const(variables))
        environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    QCOMPARE(App::chooseLanguage(App::wantedLanguages(environment), { "hi", "bn", "ur", "hi_XX" }),
        language);
}

void TestLanguage::builtTranslationsFound()
{
    // The tests run from the build tree, as the program does there.
    QStringList found = App::translationsIn(App::translationsFolder());
    // Sorted so the comparison does not hang on the order the folder listing gives.
    found.sort();
    QCOMPARE(found, QStringList({ "bn", "hi", "ur" }));
}

void TestLanguage::unknownLanguageIsEnglish()
{
    // LANGUAGE names no translation and LC_ALL is the C locale, so no translator is installed and
    // the layout stays left to right.
    qputenv("LANGUAGE", "xx_YY");
    qputenv("LC_ALL", "C.UTF-8");
    QCOMPARE(App::useDesktopLanguage(*qApp), QString());
    QVERIFY(qApp->findChildren<QTranslator *>().isEmpty());
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);

    FeedWindow w;
    w.server.serve(feedPath, feedWithItems(5));
    QVERIFY(w.startupLoad());
    // The design's words, byte for byte.
    QCOMPARE(w.c.listHeading->caption(), "Today's Live Matches");
    QCOMPARE(w.c.detailsCaption->caption(), "LIVE SCORE CARD");
    QCOMPARE(
        w.c.tagline->caption(), " Your Front Row Seat to Major Cricket Matches Around The Globe");
    QCOMPARE(w.c.creditLine->caption(), "Scores from the live feed, refreshed every 30 seconds");
    QCOMPARE(w.c.closeSpot->toolTip(), "Terminate Stumpticker");
    QCOMPARE(w.c.publisherLogo->toolTip(), "Visit Delvelopers Website");
    QCOMPARE(w.c.matchList->toolTip(), "Watch Live Score of a Selected Match");
    QCOMPARE(w.c.matchCount->toolTip(), "Total Number of Matches available Today");
    QCOMPARE(w.c.matchCount->caption(), "5 Matches");
    QCOMPARE(w.c.progressLine->caption(), "Done. ");
    QCOMPARE(w.c.closeSpot->accessibleName(), "Close");
    QCOMPARE(w.c.publisherLogo->accessibleName(), "Publisher's Logo");
    // The close spot's geometry is the unmirrored one, for comparison with the right-to-left test.
    QCOMPARE(w.c.closeSpot->geometry(), QRect(525, 0, 20, 18));
}

void TestLanguage::urduReadsFromTheRight()
{
    qputenv("LANGUAGE", "ur");
    // configure() is what reads LANGUAGE here and turns the layout right to left.
    App::configure(*qApp);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);

    FeedWindow w;
    w.server.serve(feedPath, feedWithItems(5));
    QVERIFY(w.startupLoad());
    QCOMPARE(w.c.listHeading->caption(), "آج کے لائیو میچ");
    QCOMPARE(w.c.matchCount->caption(), "5 میچ");
    QCOMPARE(w.c.progressLine->caption(), "مکمل۔ ");
    QCOMPARE(w.c.closeSpot->accessibleName(), "بند کریں");
    QCOMPARE(w.c.publisherLogo->accessibleName(), "ناشر کا لوگو");
    QCOMPARE(w.c.matchList->accessibleName(), w.c.listHeading->caption());

    // Each box mirrored across the window's width: the close spot at the left, the count left
    // of the list, the heading right of it.
    const auto mirroredX = [](int x, int width) { return Ui::formWidth - x - width; };
    QCOMPARE(w.c.closeSpot->geometry(), QRect(mirroredX(525, 20), 0, 20, 18));
    QCOMPARE(w.c.matchList->geometry(), QRect(mirroredX(133, 335), 40, 335, 28));
    QCOMPARE(w.c.matchCount->geometry(), QRect(mirroredX(472, 74), 47, 74, 17));
    QCOMPARE(w.c.listHeading->geometry(), QRect(mirroredX(11, 116), 46, 116, 16));
    QCOMPARE(w.c.publisherLogo->geometry(), QRect(mirroredX(498, 25), 154, 25, 25));
    QVERIFY(w.c.listHeading->isRightToLeft());
    // Five rows in a box of two: the scroll bar shows, on the list's left.
    const QScrollBar *bar = w.c.matchList->verticalScrollBar();
    QTRY_VERIFY(bar->isVisible());
    // The bar's left edge, mapped into the list, lies in the list's left half.
    QVERIFY(bar->mapTo(w.c.matchList, QPoint(0, 0)).x() < w.c.matchList->width() / 2);
    // The close glyph, at the right of the design's background, is now under the close spot.
    const QImage background = w.form.picture().toImage();
    const QImage design = QImage(QStringLiteral(":/assets/background.png"));
    // Pixel (10, 8) of the shown picture must match the design's pixel at the same distance from
    // its right edge, so the background is flipped horizontally.
    QCOMPARE(background.pixel(10, 8), design.pixel(design.width() - 1 - 10, 8));
}

void TestLanguage::qtTextsShownTranslated()
{
    // Qt's own words that the window's dialogs show, which Debian does not translate into
    // Bengali: the buttons, and the text field's menu with its shortcuts.
    qputenv("LANGUAGE", "bn");
    // useDesktopLanguage returns the chosen code and installs its translators, which then also
    // serve the Qt widgets made below.
    QCOMPARE(App::useDesktopLanguage(*qApp), "bn");
    const QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Ok)->text(), "ঠিক আছে");
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), "বাতিল");
    QLineEdit field;
    field.setText(QStringLiteral("http://127.0.0.1/"));
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList entries;
    // Separators are skipped, and each entry keeps only the text before its tab, dropping the
    // shortcut.
    for (const QAction *entry : menu->actions())
        if (!entry->isSeparator())
            entries << entry->text().section(u'\t', 0, 0);
    QCOMPARE(entries,
        QStringList({ "&পূর্বাবস্থায় ফেরান", "&আবার করুন", "&কাটুন", "&কপি করুন", "&পেস্ট করুন", "মুছুন",
            "সব বেছে নিন" }));
}

void TestLanguage::cleanup()
{
    // Translators are found as children of the application, removed from it, then deleted.
    for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    qunsetenv("LC_ALL");
    qputenv("LANGUAGE", "en");
}

STUMPTICKER_TEST_MAIN(TestLanguage)
#include "tst_language.moc"
