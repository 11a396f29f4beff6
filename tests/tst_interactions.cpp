/*
 * Drives the score window through mouse and keyboard input and checks what each gesture changes:
 * the chosen match row, the details caption, the window's position, the close hot-spot's frame,
 * closing, the publisher link and tooltips. init() builds a fresh test server serving three
 * matches at feedPath and a Program pointing at it, shows its window and keeps the form and its
 * controls; cleanup() tears them down again. Several inputs go to the window handle at points
 * mapped by inWindow(), so they pass through the window system as a person's would, which double
 * clicks need.
 */
#include "app/application.h"
#include "app/program.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/listbox.h"
#include "ui/scorewindow.h"

#include "feedtesting.h"
#include "httptestserver.h"
#include "testdata.h"
#include "testmain.h"

#include <QDesktopServices>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

namespace {

// The publisher URL handed to Program; the logo tests compare against it through a recorded URL
// handler, so it is never opened.
const QUrl publisher("http://127.0.0.1:9/publisher");

} // namespace

class TestInteractions : public QObject
{
    Q_OBJECT

private slots:
    // Applies the application's configuration once, before any window is made.
    void initTestCase() { App::configure(*qApp); }
    void init();
    void cleanup();

    void choosingARowShowsItsMatch_data();
    void choosingARowShowsItsMatch();
    void choiceIsStoredEvenWhenNothingCanBeShown();
    void theChoiceStays_data();
    void theChoiceStays();
    void onlyTheLeftButtonDrags_data();
    void onlyTheLeftButtonDrags();
    void hoverFrameFollowsThePointer();
    void closeHotSpot_data();
    void closeHotSpot();
    void logoOpensThePublishersSite();
    void aDoubleClickIsOneClick_data();
    void aDoubleClickIsOneClick();
    void tooltipsShowOnAnInactiveWindow_data();
    void tooltipsShowOnAnInactiveWindow();

private:
    void loadThreeMatches();
    void hover(QWidget *widget, QPoint at = { 2, 2 });
    // Where a point of a control lies in the window, for input that goes the whole way
    // through the window system as a person's does (double clicks are made there).
    QPoint inWindow(const QWidget *widget, QPoint at) const;

    std::unique_ptr<HttpTestServer> m_server;
    std::unique_ptr<App::Program> m_program;
    // Points into the window owned by m_program, so it is only valid between init() and cleanup().
    Ui::ScoreWindow *m_form = nullptr;
    const Ui::WindowControls *c = nullptr;
};

void TestInteractions::init()
{
    m_server = std::make_unique<HttpTestServer>();
    m_server->serve(feedPath, testData("three.xml"));
    m_program = std::make_unique<App::Program>(m_server->url(feedPath), publisher);
    m_form = &m_program->window();
    c = &m_form->controls();
    m_form->loadAndShow();
    // A QVERIFY here fails the test function before it runs if the window is never exposed.
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
}

void TestInteractions::cleanup()
{
    // Hides any tooltip the tooltip test left, so it cannot carry over into the next test.
    QToolTip::hideText();
    // The form pointer is cleared first, since the program it points into is destroyed next, and
    // the server it fetches from last.
    m_form = nullptr;
    m_program.reset();
    m_server.reset();
}

void TestInteractions::loadThreeMatches()
{
    // Calls the startup timer handler by hand and waits for loadFinished; after a load the first
    // row is selected.
    QSignalSpy finished(m_form, &Ui::ScoreWindow::loadFinished);
    m_program->onStartupTimer();
    QVERIFY(finished.wait(10'000));
    QCOMPARE(c->matchList->listIndex(), 0);
}

void TestInteractions::hover(QWidget *widget, QPoint at)
{
    QTest::mouseMove(widget, at);
}

QPoint TestInteractions::inWindow(const QWidget *widget, QPoint at) const
{
    return widget->mapTo(m_form, at);
}

void TestInteractions::choosingARowShowsItsMatch_data()
{
    // An empty key list means a mouse click on the row; otherwise the keys are pressed in order
    // with the list focused, starting from row 0 after the load.
    QTest::addColumn<QList<int>>("keys"); // none: a mouse click on the row
    QTest::addColumn<int>("row");
    QTest::newRow("mouse on the second row") << QList<int> {} << 1;
    QTest::newRow("Down") << QList<int> { Qt::Key_Down } << 1;
    QTest::newRow("End") << QList<int> { Qt::Key_End } << 2;
    QTest::newRow("End, Up") << QList<int> { Qt::Key_End, Qt::Key_Up } << 1;
    QTest::newRow("Page Down") << QList<int> { Qt::Key_PageDown } << 1;
    QTest::newRow("End, Page Up, Home")
        << QList<int> { Qt::Key_End, Qt::Key_PageUp, Qt::Key_Home } << 0;
}

void TestInteractions::choosingARowShowsItsMatch()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, row);
    loadThreeMatches();
    if (keys.isEmpty()) {
        QTest::mouseClick(c->matchList->viewport(), Qt::LeftButton, {},
            c->matchList->visualItemRect(c->matchList->item(row)).center());
    } else {
        c->matchList->setFocus();
        for (int key : keys)
            QTest::keyClick(c->matchList, Qt::Key(key));
    }
    // A choice must agree in three places: the list's index, the feed's stored row and text, and
    // the details caption, which starts with MATCH : and the row's text in upper case followed by
    // two CRLF breaks.
    QCOMPARE(c->matchList->listIndex(), row);
    QCOMPARE(m_form->feed().chosenMatch().row, row);
    QCOMPARE(m_form->feed().chosenMatch().text.value_or("?"), c->matchList->item(row)->text());
    QVERIFY(c->scoreDetails->caption().startsWith(
        "MATCH : " + c->matchList->item(row)->text().toUpper() + "\r\n\r\n"));
}

void TestInteractions::choiceIsStoredEvenWhenNothingCanBeShown()
{
    // Rows that no load has listed: there is no item behind them to show.
    c->scoreDetails->setCaption("earlier text");
    c->matchList->addRows({ "first", "second" });
    c->matchList->setEnabled(true);
    QTest::mouseClick(c->matchList->viewport(), Qt::LeftButton, {},
        c->matchList->visualItemRect(c->matchList->item(1)).center());
    // The row number is stored although nothing is shown, and the caption keeps its earlier text.
    QCOMPARE(m_form->feed().chosenMatch().row, 1);
    QCOMPARE(c->scoreDetails->caption(), "earlier text");

    // The next load selects the stored row number again.
    m_program->onStartupTimer();
    // The spy is made after onStartupTimer(), so this relies on loadFinished coming only once
    // wait() spins the event loop.
    QSignalSpy finished(m_form, &Ui::ScoreWindow::loadFinished);
    QVERIFY(finished.wait(10'000));
    QCOMPARE(c->matchList->listIndex(), 1);
    // Row 1 of three.xml is the England v Pakistan match, so the stored number picks it again.
    QVERIFY(c->scoreDetails->caption().startsWith("MATCH : ENGLAND V PAKISTAN"));
}

void TestInteractions::theChoiceStays_data()
{
    // What the user does to the chosen second row, or to the first row beside it.
    QTest::addColumn<QString>("gesture"); // "click", "double click" or "Space"
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("row");
    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers ctrl(Qt::ControlModifier);
    // Ctrl gestures and the left double click target the chosen row itself, the other buttons the
    // first row; none may change the choice.
    QTest::newRow("Ctrl+click on it") << "click" << Qt::LeftButton << ctrl << 1;
    QTest::newRow("Ctrl+Space") << "Space" << Qt::NoButton << ctrl << 1;
    QTest::newRow("left double click on it") << "double click" << Qt::LeftButton << none << 1;
    QTest::newRow("right click on the other row") << "click" << Qt::RightButton << none << 0;
    QTest::newRow("middle click on the other row") << "click" << Qt::MiddleButton << none << 0;
    QTest::newRow("right double click on the other row")
        << "double click" << Qt::RightButton << none << 0;
}

void TestInteractions::theChoiceStays()
{
    QFETCH(QString, gesture);
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, row);
    loadThreeMatches();
    QWidget *rows = c->matchList->viewport();
    // Row 1 is chosen first with a left click through the window handle, and its caption kept to
    // compare against.
    QTest::mouseClick(m_form->windowHandle(), Qt::LeftButton, {},
        inWindow(rows, c->matchList->visualItemRect(c->matchList->item(1)).center()));
    const QString details = c->scoreDetails->caption();
    QVERIFY(details.startsWith("MATCH : ENGLAND V PAKISTAN"));
    QSignalSpy clicks(c->matchList, &Toolkit::ListBox::click);

    const QPoint at = c->matchList->visualItemRect(c->matchList->item(row)).center();
    // Space goes to the window handle, so it reaches whichever control holds the focus.
    if (gesture == "Space")
        QTest::keyClick(m_form->windowHandle(), Qt::Key_Space, modifiers);
    else if (gesture == "double click")
        QTest::mouseDClick(m_form->windowHandle(), button, modifiers, inWindow(rows, at));
    else
        QTest::mouseClick(m_form->windowHandle(), button, modifiers, inWindow(rows, at));

    // After the gesture the index, the stored row and text, the caption and a count of zero click
    // signals must all show it changed nothing.
    QCOMPARE(c->matchList->listIndex(), 1);
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(m_form->feed().chosenMatch().row, 1);
    QCOMPARE(m_form->feed().chosenMatch().text.value_or("?"), c->matchList->item(1)->text());
    QCOMPARE(c->scoreDetails->caption(), details);
}

void TestInteractions::onlyTheLeftButtonDrags_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("drags");
    QTest::newRow("left") << Qt::LeftButton << Qt::KeyboardModifiers() << true;
    QTest::newRow("left with Shift")
        << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
    QTest::newRow("left with Ctrl and Alt")
        << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier) << true;
    QTest::newRow("right") << Qt::RightButton << Qt::KeyboardModifiers() << false;
    QTest::newRow("middle") << Qt::MiddleButton << Qt::KeyboardModifiers() << false;
}

void TestInteractions::onlyTheLeftButtonDrags()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, drags);
    // A press at (100, 7), a move to (130, 27) and a release must move the window by exactly the
    // pointer's offset, (30, 20), for the left button with any modifiers; the other buttons leave
    // it where it was.
    const QPoint start = m_form->pos();
    QTest::mousePress(c->titleStrip, button, modifiers, QPoint(100, 7));
    QTest::mouseMove(c->titleStrip, QPoint(130, 27));
    QTest::mouseRelease(c->titleStrip, button, modifiers, QPoint(130, 27));
    QCOMPARE(m_form->pos(), drags ? start + QPoint(30, 20) : start);
    // Once the button is up the window stays put.
    QTest::mouseMove(c->titleStrip, QPoint(50, 5));
    QCOMPARE(m_form->pos(), drags ? start + QPoint(30, 20) : start);
}

void TestInteractions::hoverFrameFollowsThePointer()
{
    // Hovering the close spot raises its border style from 0 to 1; only the bare window surface or
    // the title strip clears it again.
    auto frame = [this] { return c->closeSpot->borderStyle(); };
    QCOMPARE(frame(), 0);
    hover(c->closeSpot, { 10, 9 });
    QCOMPARE(frame(), 1);
    // Up over the coloured bar and out: the frame stays.
    hover(m_form, { 535, 1 });
    QCOMPARE(frame(), 1);
    // Other controls never change it.
    for (QWidget *other : std::initializer_list<QWidget *> { c->matchList->viewport(),
             c->publisherLogo, c->titleIcon, c->listHeading, c->tagline, c->scoreDetails,
             c->matchCount, c->creditLine, c->detailsCaption, c->progressLine })
        hover(other);
    QCOMPARE(frame(), 1);
    // The bare window surface and the title take it off.
    hover(m_form, { 100, 72 });
    QCOMPARE(frame(), 0);
    hover(c->closeSpot, { 10, 9 });
    QCOMPARE(frame(), 1);
    hover(c->titleStrip, { 200, 7 });
    QCOMPARE(frame(), 0);
    // The hot-spot's two top rows belong to the bar.
    hover(m_form, { 535, 0 });
    QCOMPARE(frame(), 0);
}

void TestInteractions::closeHotSpot_data()
{
    // Points are in window coordinates. The spot spans x 525 to 544 and y 0 to 17, so (544, 17) is
    // its last pixel and (535, 18) the first row below it; rows 0 and 1 belong to the bar and do
    // not close.
    QTest::addColumn<QPoint>("at"); // in the window
    QTest::addColumn<bool>("closes");
    QTest::newRow("on the hot-spot") << QPoint(535, 9) << true;
    QTest::newRow("its bottom-right pixel") << QPoint(544, 17) << true;
    QTest::newRow("under the bar, row 1") << QPoint(535, 1) << false;
    QTest::newRow("under the bar, row 0") << QPoint(530, 0) << false;
    QTest::newRow("just below it") << QPoint(535, 18) << false;
}

void TestInteractions::closeHotSpot()
{
    QFETCH(QPoint, at);
    QFETCH(bool, closes);
    // The click goes to whichever child lies under the point, or to the form itself, with the
    // point mapped into that widget, so the control there decides what happens.
    QWidget *target = m_form->childAt(at) ? m_form->childAt(at) : m_form;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(m_form, at));
    // Closing unloads the form and hides it; a miss leaves it loaded and visible.
    QCOMPARE(m_form->isUnloaded(), closes);
    QCOMPARE(m_form->isVisible(), !closes);
}

void TestInteractions::logoOpensThePublishersSite()
{
    UrlRecorder recorder;
    // A recorder takes over http URLs so the click is seen without a browser opening; the handler
    // is removed before the checks, so a failing check cannot leave it set.
    QDesktopServices::setUrlHandler("http", &recorder, "openUrl");
    const QString before = c->scoreDetails->caption() + c->progressLine->caption();
    QTest::mouseClick(c->publisherLogo, Qt::LeftButton, {}, QPoint(12, 12));
    QDesktopServices::unsetUrlHandler("http");
    QCOMPARE(recorder.opened, QList<QUrl> { publisher });
    // The click opens the site and nothing else: both captions stay as they were and the window
    // stays open.
    QCOMPARE(c->scoreDetails->caption() + c->progressLine->caption(), before);
    QVERIFY(m_form->isVisible());
}

void TestInteractions::aDoubleClickIsOneClick_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPoint>("at");
    // Controls are looked up by object name; the row names say which control each one is.
    QTest::newRow("logo") << "Image2" << QPoint(12, 12);
    QTest::newRow("close hot-spot") << "Label2" << QPoint(10, 9);
}

void TestInteractions::aDoubleClickIsOneClick()
{
    QFETCH(QString, control);
    QFETCH(QPoint, at);
    auto *target = m_form->findChild<Toolkit::Control *>(control);
    QVERIFY(target);
    QSignalSpy clicks(target, &Toolkit::Control::click);
    QSignalSpy presses(target, &Toolkit::Control::mouseDown);
    QSignalSpy unloads(m_form, &Toolkit::Form::unloaded);
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler("http", &recorder, "openUrl");
    // A left double click through the window handle must give one click and one mouseDown, so the
    // logo opens one URL and the hot-spot unloads the form once.
    QTest::mouseDClick(m_form->windowHandle(), Qt::LeftButton, {}, inWindow(target, at));
    QDesktopServices::unsetUrlHandler("http");
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(presses.count(), 1);
    QCOMPARE(recorder.opened.size(), control == "Image2" ? 1 : 0);
    QCOMPARE(unloads.count(), control == "Label2" ? 1 : 0);
}

void TestInteractions::tooltipsShowOnAnInactiveWindow_data()
{
    QTest::addColumn<QString>("control");
    // Object names of the four controls that must carry a tooltip.
    QTest::newRow("list") << "lstGames";
    QTest::newRow("logo") << "Image2";
    QTest::newRow("match count") << "lblTotGame";
    QTest::newRow("close hot-spot") << "Label2";
}

void TestInteractions::tooltipsShowOnAnInactiveWindow()
{
    QFETCH(QString, control);
    auto *target = m_form->findChild<QWidget *>(control);
    QVERIFY(target);
    QVERIFY(!target->toolTip().isEmpty());
    // Another top-level widget is shown and activated so the score window is inactive when the
    // pointer arrives.
    QWidget otherWork;
    otherWork.show();
    otherWork.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&otherWork));
    QVERIFY(!m_form->isActiveWindow());

    // Hovering at (3, 3) inside the control must still show its tooltip, with the control's own
    // text.
    QTest::mouseMove(m_form->windowHandle(), inWindow(target, { 3, 3 }));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), target->toolTip());
}

STUMPTICKER_TEST_MAIN(TestInteractions)
#include "tst_interactions.moc"
