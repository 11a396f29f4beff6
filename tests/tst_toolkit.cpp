/*
 * Tests the toolkit's controls. A Label returns its caption exactly while showing it as plain text
 * with CR LF turned into line breaks, and allows only border styles 0 and 1. A ListBox emits click
 * only for the user's own choices and throws OperationError for rows it lacks or for counts past
 * 32767. A Timer ticks only while enabled. Controls keep mouse moves to themselves but pass right
 * clicks on to their Form.
 */
#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/listbox.h"
#include "toolkit/operationerror.h"
#include "toolkit/timer.h"

#include "testmain.h"

#include <QContextMenuEvent>
#include <QSignalSpy>
#include <QTest>

class TestToolkit : public QObject
{
    Q_OBJECT

private slots:
    void labelCaptionReadsBackExactly_data();
    void labelCaptionReadsBackExactly();
    void labelBorderStyle();
    void listClickOnlyForTheUsersChoice();
    void listRefusesRowsItDoesNotHave();
    void listSelectionAndText();
    void timerTicksOnlyWhileEnabled();
    void controlsKeepPointerMovesFromTheForm();
    void controlsHandContextMenusToTheForm_data();
    void controlsHandContextMenusToTheForm();
};

namespace {

// A form that notes the context-menu requests it hears, where they are in its own pixels.
class MenuForm : public Toolkit::Form
{
public:
    // Each request's position in the form's own coordinates, in arrival order.
    QList<QPoint> requests;

protected:
    void contextMenuEvent(QContextMenuEvent *event) override
    {
        requests << event->pos();
        // Accepted so the event goes no further than the form.
        event->accept();
    }
};

} // namespace

void TestToolkit::labelCaptionReadsBackExactly_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "Done. "
                           << "Done. ";
    // The caption reads back with CR LF, but the label shows plain LF breaks.
    QTest::newRow("CR LF breaks the line") << "MATCH : A\r\n\r\nB"
                                           << "MATCH : A\n\nB";
    QTest::newRow("markup stays text") << "<b>bold</b> <img src=x>"
                                       << "<b>bold</b> <img src=x>";
    QTest::newRow("empty") << ""
                           << "";
}

void TestToolkit::labelCaptionReadsBackExactly()
{
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    QWidget window;
    Toolkit::Label label(&window);
    label.setCaption(caption);
    QCOMPARE(label.caption(), caption);
    QCOMPARE(label.text(), shown);
    // Plain text format is why markup shows as literal characters.
    QCOMPARE(label.textFormat(), Qt::PlainText);
}

void TestToolkit::labelBorderStyle()
{
    QWidget window;
    Toolkit::Label label(&window);
    // Style 0 by default. Style 1 gives a one-pixel margin on every side.
    QCOMPARE(label.borderStyle(), 0);
    label.setBorderStyle(1);
    QCOMPARE(label.borderStyle(), 1);
    QCOMPARE(label.contentsMargins(), QMargins(1, 1, 1, 1));
    // A style outside 0 and 1 throws and leaves the old style and its margins in place.
    QVERIFY_THROWS_EXCEPTION(Toolkit::OperationError, label.setBorderStyle(2));
    QCOMPARE(label.borderStyle(), 1);
    label.setBorderStyle(0);
    QCOMPARE(label.contentsMargins(), QMargins());
}

void TestToolkit::listClickOnlyForTheUsersChoice()
{
    QWidget window;
    window.resize(300, 200);
    Toolkit::ListBox list(&window);
    list.setGeometry(0, 0, 300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicks(&list, &Toolkit::ListBox::click);

    // None of these programmatic changes emits click, including the ones made through the
    // QListWidget base class.
    list.addRows({ "one", "two", "three" });
    list.addRow("four");
    list.setListIndex(1);
    list.setListIndex(-1);
    list.clearRows();
    // Nor do QListWidget's own members, called through the base class.
    QListWidget &base = list;
    base.addItems({ "one", "two" });
    base.setCurrentRow(1);
    base.clear();
    list.addRows({ "one", "two", "three" });
    QCOMPARE(clicks.count(), 0);

    const QRect second = list.visualItemRect(list.item(1));
    // A mouse click on a row is the user's choice: it emits click and moves the index.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second.center());
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(list.listIndex(), 1);

    list.setFocus();
    // Keyboard moves count as the user's choices too: Down selects row 2 and Home selects row 0.
    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(clicks.count(), 2);
    QCOMPARE(list.listIndex(), 2);
    QTest::keyClick(&list, Qt::Key_Home);
    QCOMPARE(clicks.count(), 3);
    QCOMPARE(list.listIndex(), 0);

    // A click on the selected row chooses it again without a change to report; a click
    // below the last row chooses nothing and keeps the selection.
    QSignalSpy again(&list, &Toolkit::ListBox::selectedRowClicked);
    QTest::mouseClick(
        list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(0)).center());
    // Clicking row 0, which is already selected, emits selectedRowClicked and not click.
    QCOMPARE(again.count(), 1);
    const QPoint below = list.visualItemRect(list.item(2)).bottomLeft() + QPoint(20, 20);
    // The point 20 pixels below the last row must still be inside the viewport, or the click would
    // not test empty list space.
    QVERIFY(list.viewport()->rect().contains(below));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, below);
    QCOMPARE(list.listIndex(), 0);
    QCOMPARE(clicks.count(), 3);
    QCOMPARE(again.count(), 1);
}

void TestToolkit::listRefusesRowsItDoesNotHave()
{
    QWidget window;
    Toolkit::ListBox list(&window);
    // An empty list refuses row 0, and a filled one refuses 3 and -2, while -1, meaning no row, is
    // allowed elsewhere.
    QVERIFY_THROWS_EXCEPTION(Toolkit::OperationError, list.setListIndex(0));
    list.addRows({ "a", "b", "c" });
    QVERIFY_THROWS_EXCEPTION(Toolkit::OperationError, list.setListIndex(3));
    QVERIFY_THROWS_EXCEPTION(Toolkit::OperationError, list.setListIndex(-2));
    QCOMPARE(list.listIndex(), -1);
    list.setListIndex(2);
    QCOMPARE(list.listIndex(), 2);
    // Counts are 16-bit: rows past 32767 are refused, all of them.
    QVERIFY_THROWS_EXCEPTION(
        Toolkit::OperationError, list.addRows(QStringList(32765, QStringLiteral("x"))));
    QCOMPARE(list.listCount(), 3);
    list.addRows(QStringList(32764, QStringLiteral("x")));
    QCOMPARE(list.listCount(), 32767);
    QVERIFY_THROWS_EXCEPTION(Toolkit::OperationError, list.addRow("one too many"));
}

void TestToolkit::listSelectionAndText()
{
    QWidget window;
    Toolkit::ListBox list(&window);
    QCOMPARE(list.listCount(), 0);
    QCOMPARE(list.listIndex(), -1);
    QCOMPARE(list.currentText(), QString());
    // An empty string is a valid row, and trailing spaces are kept in currentText.
    list.addRows({ "Australia v India ", "" });
    QCOMPARE(list.listCount(), 2);
    list.setListIndex(0);
    QCOMPARE(list.currentText(), "Australia v India ");
    list.clear();
    QCOMPARE(list.listIndex(), -1);
    QCOMPARE(list.listCount(), 0);
}

void TestToolkit::timerTicksOnlyWhileEnabled()
{
    QObject owner;
    // The second argument false leaves it disabled, as the first wait shows: interval 20 ms.
    Toolkit::Timer timer(20, false, &owner);
    QSignalSpy ticks(&timer, &Toolkit::Timer::tick);
    QTest::qWait(60); // proves no tick comes in three intervals
    QCOMPARE(ticks.count(), 0);
    timer.setEnabled(true);
    QVERIFY(timer.enabled());
    QVERIFY(ticks.wait(1000));
    timer.setEnabled(false);
    // Counted after disabling, so any later tick would change the count.
    const int seen = ticks.count();
    QTest::qWait(60); // proves no tick comes in three intervals
    QCOMPARE(ticks.count(), seen);
}

void TestToolkit::controlsKeepPointerMovesFromTheForm()
{
    Toolkit::Form form;
    form.resize(200, 100);
    Toolkit::Label label(&form);
    label.setGeometry(10, 10, 50, 20); // transparent and without text
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QSignalSpy formMoves(&form, &Toolkit::Form::mouseMove);
    QSignalSpy labelMoves(&label, &Toolkit::Control::mouseMove);

    QTest::mouseMove(&label, QPoint(5, 5));
    // A move over a child label is reported by the label alone, not by the form.
    QCOMPARE(labelMoves.count(), 1);
    QCOMPARE(formMoves.count(), 0);
    QTest::mouseMove(&form, QPoint(150, 80));
    QCOMPARE(formMoves.count(), 1);
}

void TestToolkit::controlsHandContextMenusToTheForm_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("label") << "label" << true;
    QTest::newRow("list row") << "list" << true;
    // Even a disabled list hands its right clicks to the form.
    QTest::newRow("row of a disabled list") << "list" << false;
    QTest::newRow("the form itself") << "form" << true;
}

void TestToolkit::controlsHandContextMenusToTheForm()
{
    QFETCH(QString, control);
    QFETCH(bool, enabled);
    MenuForm form;
    form.resize(300, 200);
    Toolkit::Label label(&form);
    label.setGeometry(10, 10, 50, 20);
    label.setCaption("label");
    Toolkit::ListBox list(&form);
    list.setGeometry(100, 50, 150, 100);
    list.addItems({ "first", "second" });
    list.setListIndex(0);
    list.setEnabled(enabled);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QSignalSpy clicks(&list, &Toolkit::ListBox::click);

    // A right click through the window system, as a person's comes.
    QWidget *target = control == "label" ? static_cast<QWidget *>(&label)
        : control == "list"              ? list.viewport()
                                         : &form;
    // For the list the click targets row 1, so a right click that selected would move the index
    // off 0.
    const QPoint at = control == "list" ? list.visualItemRect(list.item(1)).center() : QPoint(5, 5);
    const QPoint inForm = target->mapTo(&form, at);
    // Sent to the form's window, so Qt routes the click to the child under the point, as the
    // window system would.
    QTest::mouseClick(form.windowHandle(), Qt::RightButton, {}, inForm);

    // Exactly one request reaches the form, at the click's form coordinates. The list neither
    // selects nor emits click.
    QCOMPARE(form.requests, QList<QPoint> { inForm });
    QCOMPARE(list.listIndex(), 0);
    QCOMPARE(clicks.count(), 0);
}

STUMPTICKER_TEST_MAIN(TestToolkit)
#include "tst_toolkit.moc"
