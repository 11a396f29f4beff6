/*
 * Tests how the program places its score window and remembers where it was. It checks the "x,y"
 * text that holds a place, and it checks the window's first position for a range of settings
 * files. It also checks that a place is saved only after the user drags the window and the window
 * then stays still. Each test gets a fresh temporary home from init, which cleanup removes. Each
 * test then calls open to start the program and compares the window's position and the settings
 * file's bytes.
 */
#include "app/program.h"
#include "app/settings.h"
#include "app/settingsfile.h"
#include "app/windowplace.h"
#include "toolkit/label.h"
#include "ui/scorewindow.h"

#include "testdata.h"
#include "testmain.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

namespace {

const QPoint centred(-1, -1); // in the tables: the window centred on its screen

} // namespace

class TestWindowPlace : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void placeText_data();
    void placeText();
    void savedPlaceUsed_data();
    void savedPlaceUsed();
    void dragSavedWhenItEnds();
    void ownMovesNotSaved();

private:
    QPoint centre(const QWidget &window) const;
    // The window as the program opens it, placed from the settings file.
    void open();

    // Optional so that init can make a new temporary directory for every test and cleanup can
    // delete it, settings file included.
    std::optional<QTemporaryDir> m_home;
    QString m_settingsFile;
    std::unique_ptr<App::Program> m_program;
    Ui::ScoreWindow *m_form = nullptr;
};

void TestWindowPlace::init()
{
    m_home.emplace();
    // Only the path is set here, not the directory; tests that write no file start with no
    // settings file at all.
    m_settingsFile = m_home->filePath(QStringLiteral("stumpticker/stumpticker.conf"));
}

void TestWindowPlace::cleanup()
{
    // Cleared before the program is destroyed because it points at the program's own window.
    m_form = nullptr;
    m_program.reset();
    m_home.reset();
}

void TestWindowPlace::open()
{
    m_program = std::make_unique<App::Program>(Feed::FeedAddress(QUrl(), QStringLiteral("none")),
        QUrl(QStringLiteral("http://127.0.0.1:1/")));
    m_form = &m_program->window();
    // Settings are handed over before start, so the place they hold is there when the window is
    // first shown.
    m_program->useSettings(App::Settings(m_settingsFile));
    m_program->start();
    // A failure here returns only from open; the calling test still goes on to its own checks.
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
}

QPoint TestWindowPlace::centre(const QWidget &window) const
{
    // The frame size includes the title bar, because a top-level widget's pos() is its frame's
    // top-left corner.
    QRect frame(QPoint(), window.frameGeometry().size());
    // On a 1920x1040 available area at the origin with a 400x300 frame, this puts the top-left at
    // (760, 370).
    frame.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
    return frame.topLeft();
}

void TestWindowPlace::placeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<QPoint>>("place");

    QTest::newRow("place") << "120,45" << std::optional(QPoint(120, 45));
    QTest::newRow("negative") << "-300,-2" << std::optional(QPoint(-300, -2));
    QTest::newRow("spaces") << " 120 , 45 " << std::optional(QPoint(120, 45));
    QTest::newRow("empty") << "" << std::optional<QPoint>();
    QTest::newRow("one number") << "120" << std::optional<QPoint>();
    QTest::newRow("three numbers") << "1,2,3" << std::optional<QPoint>();
    QTest::newRow("words") << "left,top" << std::optional<QPoint>();
    QTest::newRow("fractions") << "1.5,2" << std::optional<QPoint>();
}

void TestWindowPlace::placeText()
{
    QFETCH(QString, text);
    QFETCH(std::optional<QPoint>, place);

    // An empty optional means placeFrom rejected the text.
    QCOMPARE(App::placeFrom(text), place);
    // Round trip: placeText must write every accepted place in a form that placeFrom reads back
    // unchanged.
    if (place)
        QCOMPARE(App::placeFrom(App::placeText(*place)), place);
}

void TestWindowPlace::savedPlaceUsed_data()
{
    QTest::addColumn<QByteArray>("settings"); // null: no settings file
    QTest::addColumn<QPoint>("expected");

    // Rows are built from the live screen sizes, so they hold on any test display.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    QTest::newRow("first start") << QByteArray() << centred;
    QTest::newRow("no place saved") << QByteArray("feed=http://127.0.0.1/\n") << centred;
    QTest::newRow("saved place") << QByteArray("# mine\nposition=100,50\n") << QPoint(100, 50);
    QTest::newRow("top-left corner") << QByteArray("position=0,0\n") << QPoint(0, 0);
    QTest::newRow("partly off, its middle on the screen")
        << QByteArray("position=-200,10\n") << QPoint(-200, 10);
    // Starts past the right edge of the whole desktop, so no screen shows any of it.
    QTest::newRow("on a monitor since unplugged")
        << "position=" + QByteArray::number(desktop.right() + 100) + ",100\n"
        << centred;
    // The top-left is on the screen, but the window's middle is not; compare this with the "partly
    // off" row.
    QTest::newRow("beyond a smaller resolution")
        << "position=" + QByteArray::number(screen.width() - 100) + ","
            + QByteArray::number(screen.height() - 20) + "\n"
        << centred;
    QTest::newRow("far off") << QByteArray("position=-5000,-5000\n") << centred;
    // On a desktop of two screens side by side, the second smaller than the first.
    if (const QList<QScreen *> screens = QGuiApplication::screens(); screens.size() > 1) {
        const QRect second = screens.at(1)->geometry();
        QTest::newRow("on the second screen") << "position=" + QByteArray::number(second.x() + 100)
                + "," + QByteArray::number(second.y() + 100)
                + "\n" << second.topLeft() + QPoint(100, 100);
        // The x lies within the second screen, but the y is so near its bottom that the window
        // falls mostly below it.
        QTest::newRow("below the smaller second screen")
            << "position=" + QByteArray::number(second.x() + 100) + ","
                + QByteArray::number(second.bottom() - 50) + "\n"
            << centred;
    }
    QTest::newRow("not a place") << QByteArray("position=left\n") << centred;
}

void TestWindowPlace::savedPlaceUsed()
{
    QFETCH(QByteArray, settings);
    QFETCH(QPoint, expected);

    // QByteArray() is null while every other row's text is not, so only "first start" skips the
    // file.
    if (!settings.isNull()) {
        QDir().mkpath(QFileInfo(m_settingsFile).path());
        writeFile(m_settingsFile, settings);
    }
    open();
    // The marker is swapped for the real centred place, which depends on the window's frame size.
    QCOMPARE(m_form->pos(), expected == centred ? centre(*m_form) : expected);
    // Opening writes nothing.
    QCOMPARE(fileContents(m_settingsFile), settings.isNull() ? QByteArray() : settings);
}

void TestWindowPlace::dragSavedWhenItEnds()
{
    QDir().mkpath(QFileInfo(m_settingsFile).path());
    const QByteArray settings = "# my ticker\nfeed=http://127.0.0.1/live.xml?a=1;b=2\n";
    writeFile(m_settingsFile, settings);
    open();
    const QPoint start = m_form->pos();

    // Dragged by the title bar, in steps, through the window as the pointer's events come;
    // without a window manager the window follows by its own hand.
    QWindow *window = m_form->windowHandle();
    // A point inside the title strip, converted to desktop coordinates so the drag can be traced
    // from it.
    const QPoint grip = m_form->controls().titleStrip->mapToGlobal(QPoint(100, 7));
    QTest::mousePress(window, Qt::LeftButton, {}, m_form->mapFromGlobal(grip));
    // Five steps of (10, 4) end at (50, 20), the same point as the release, so the release adds no
    // movement.
    for (int step = 1; step <= 5; ++step)
        QTest::mouseMove(window, m_form->mapFromGlobal(grip + QPoint(step * 10, step * 4)));
    QTest::mouseRelease(window, Qt::LeftButton, {}, m_form->mapFromGlobal(grip + QPoint(50, 20)));
    const QPoint end = start + QPoint(50, 20);
    QCOMPARE(m_form->pos(), end);
    // Not saved on every move: only once the window has stayed put.
    QCOMPARE(fileContents(m_settingsFile), settings);
    // Polls until the window has settled. The place is appended, and the existing comment and feed
    // line, with its semicolon, stay byte for byte.
    QTRY_COMPARE(
        fileContents(m_settingsFile), settings + "position=" + App::placeText(end).toUtf8() + "\n");

    // The next start opens there.
    cleanup();
    // A new temporary home holding only the saved place shows that the window's start position
    // comes from the file.
    init();
    QDir().mkpath(QFileInfo(m_settingsFile).path());
    writeFile(m_settingsFile, "position=" + App::placeText(end).toUtf8() + "\n");
    open();
    QCOMPARE(m_form->pos(), end);
}

void TestWindowPlace::ownMovesNotSaved()
{
    open();
    // Placed by the program or another, not dragged by the user: nothing written.
    m_form->move(m_form->pos() + QPoint(30, 30));
    // Twice the settle delay is enough time for any save to have happened.
    QTest::qWait(App::WindowPlace::settleMs * 2); // proves nothing is written once it settles
    QVERIFY(!QFile::exists(m_settingsFile));

    // A click that drags nothing writes nothing either.
    QTest::mouseClick(m_form->windowHandle(), Qt::LeftButton, {},
        m_form->controls().titleStrip->mapTo(m_form, QPoint(100, 7)));
    QTest::qWait(App::WindowPlace::settleMs * 2); // proves nothing is written once it settles
    QVERIFY(!QFile::exists(m_settingsFile));
}

STUMPTICKER_TEST_MAIN(TestWindowPlace)
#include "tst_windowplace.moc"
