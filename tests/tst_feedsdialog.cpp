// The dialog of the feeds the window reads: addresses checked as they are typed, added,
// changed, removed and moved, by keyboard alone and by mouse, and what a screen reader is
// told of each control.

#include "texts/texts.h"
#include "ui/feedsdialog.h"

#include "testmain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

const QUrl first("https://first.example.org/live.xml");
const QUrl second("http://second.example.org/rss?a=1;b=2,3");
const QUrl third("https://third.example.org/scores");

// A dialog over a list that OK hands to taken, saved unless notSaved says why not.
struct Dialog
{
    QWidget window;
    std::optional<QList<QUrl>> taken;
    QString notSaved;
    Ui::FeedsDialog dialog { [this](const QList<QUrl> &addresses) {
                                taken = addresses;
                                return notSaved;
                            },
        &window };

    explicit Dialog(const QList<QUrl> &inUse)
    {
        window.show();
        dialog.start(inUse);
    }
    bool active()
    {
        dialog.activateWindow();
        return QTest::qWaitForWindowActive(&dialog);
    }
    // The key of a label's control, as Alt and its underlined letter.
    void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier); }
    // A button's key: the button clicks once its press has shown.
    bool press(QAbstractButton &button, Qt::Key key)
    {
        QSignalSpy clicked(&button, &QAbstractButton::clicked);
        press(key);
        return clicked.wait(5000);
    }
    void key(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    QStringList listed() const
    {
        QStringList rows;
        for (int row = 0; row < dialog.list().count(); ++row)
            rows.append(dialog.list().item(row)->text());
        return rows;
    }
};

} // namespace

class TestFeedsDialog : public QObject
{
    Q_OBJECT

private slots:
    void addressesAreChecked_data();
    void addressesAreChecked();
    void byKeyboardAlone();
    void byMouse();
    void notSavedIsSaid();
    void everyControlIsNamed();
};

void TestFeedsDialog::addressesAreChecked_data()
{
    QTest::addColumn<QList<QUrl>>("inUse");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("said"); // beside the field; empty: the address may be added
    QTest::addColumn<QString>("added"); // as listed once added

    QTest::newRow("nothing, no feed yet") << QList<QUrl> {} << "" << Texts::feedDialogEmpty << "";
    QTest::newRow("nothing, feeds listed") << QList<QUrl> { first } << ""
                                           << ""
                                           << "";
    QTest::newRow("not a web address")
        << QList<QUrl> {} << "ftp://scores.example.org/x" << Texts::feedDialogNotWeb << "";
    QTest::newRow("no scheme") << QList<QUrl> {} << "scores.example.org/live.xml"
                               << Texts::feedDialogNotWeb << "";
    QTest::newRow("a feed: link") << QList<QUrl> { first } << "feed://scores.example.org/x"
                                  << ""
                                  << "http://scores.example.org/x";
    QTest::newRow("commas and semicolons")
        << QList<QUrl> { first } << second.toString() << "" << second.toString();
    QTest::newRow("listed already") << QList<QUrl> { first, second } << " " + first.toString()
                                    << Texts::feedsDialogListed << "";
}

void TestFeedsDialog::addressesAreChecked()
{
    QFETCH(QList<QUrl>, inUse);
    QFETCH(QString, typed);
    QFETCH(QString, said);
    QFETCH(QString, added);

    Dialog d(inUse);
    QTest::keyClicks(&d.dialog.field(), typed);
    QCOMPARE(d.dialog.message().text(), said);
    QCOMPARE(d.dialog.field().accessibleDescription(), said);
    QCOMPARE(d.dialog.addButton().isEnabled(), !added.isEmpty());
    d.dialog.addButton().click();
    QCOMPARE(d.dialog.addresses().size(), inUse.size() + (added.isEmpty() ? 0 : 1));
    if (!added.isEmpty()) {
        QCOMPARE(d.dialog.addresses().last().toString(), added);
        QCOMPARE(d.listed().last(), added);
        // Chosen, its address in the field whole, to be typed over.
        QCOMPARE(d.dialog.list().currentRow(), d.dialog.addresses().size() - 1);
        QCOMPARE(d.dialog.field().selectedText(), added);
    }
}

void TestFeedsDialog::byKeyboardAlone()
{
    Dialog d({});
    QVERIFY(d.active());
    // With no feed yet, typing starts at once.
    QCOMPARE(QApplication::focusWidget(), &d.dialog.field());
    for (const QUrl &feed : { first, second, third }) {
        QTest::keyClicks(QApplication::focusWidget(), feed.toString());
        QVERIFY(d.press(d.dialog.addButton(), Qt::Key_A));
        QCOMPARE(QApplication::focusWidget(), &d.dialog.field());
    }
    QCOMPARE(d.dialog.addresses(), QList<QUrl>({ first, second, third }));

    // To the list, down to the last feed, and up by one.
    d.press(Qt::Key_F);
    QCOMPARE(QApplication::focusWidget(), &d.dialog.list());
    d.key(Qt::Key_End);
    QVERIFY(d.press(d.dialog.upButton(), Qt::Key_U));
    QCOMPARE(d.dialog.addresses(), QList<QUrl>({ first, third, second }));
    // Again, to the top, where Move Up is no more and the list keeps the keys.
    QVERIFY(d.press(d.dialog.upButton(), Qt::Key_U));
    QCOMPARE(d.dialog.addresses(), QList<QUrl>({ third, first, second }));
    QVERIFY(!d.dialog.upButton().isEnabled());
    QCOMPARE(QApplication::focusWidget(), &d.dialog.list());
    QVERIFY(d.press(d.dialog.downButton(), Qt::Key_D));
    QCOMPARE(d.dialog.addresses(), QList<QUrl>({ first, third, second }));

    // The chosen feed's address is in the field, to change.
    d.press(Qt::Key_N);
    QCOMPARE(QApplication::focusWidget(), &d.dialog.field());
    QCOMPARE(d.dialog.field().text(), third.toString());
    QTest::keyClick(&d.dialog.field(), Qt::Key_End);
    QTest::keyClicks(&d.dialog.field(), "-now");
    QVERIFY(d.press(d.dialog.changeButton(), Qt::Key_H));
    QCOMPARE(d.dialog.addresses().at(1).toString(), third.toString() + "-now");

    // Removed, and the next feed chosen in its place.
    QVERIFY(d.press(d.dialog.removeButton(), Qt::Key_R));
    QCOMPARE(d.dialog.addresses(), QList<QUrl>({ first, second }));
    QCOMPARE(d.dialog.list().currentRow(), 1);

    // Return takes the list, and Escape would have left it as it was.
    QTest::keyClick(&d.dialog.list(), Qt::Key_Return);
    QVERIFY(d.taken);
    QCOMPARE(*d.taken, QList<QUrl>({ first, second }));
    QVERIFY(!d.dialog.isVisible());

    Dialog escaped({ first });
    QVERIFY(escaped.active());
    QTest::keyClicks(&escaped.dialog.field(), second.toString());
    QVERIFY(escaped.press(escaped.dialog.addButton(), Qt::Key_A));
    QTest::keyClick(&escaped.dialog, Qt::Key_Escape);
    QVERIFY(!escaped.taken);
}

void TestFeedsDialog::byMouse()
{
    Dialog d({ first, second, third });
    const auto click = [&](QAbstractButton &button) {
        QVERIFY(button.isEnabled());
        QTest::mouseClick(&button, Qt::LeftButton);
    };
    const auto choose = [&](int row) {
        QListWidget &list = d.dialog.list();
        QTest::mouseClick(
            list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
        QCOMPARE(list.currentRow(), row);
    };
    // Nothing chosen: nothing to move or remove.
    QVERIFY(!d.dialog.removeButton().isEnabled());
    QVERIFY(!d.dialog.upButton().isEnabled());
    QVERIFY(!d.dialog.downButton().isEnabled());

    choose(0);
    click(d.dialog.downButton());
    QCOMPARE(d.dialog.addresses(), QList<QUrl>({ second, first, third }));
    QCOMPARE(d.listed(), QStringList({ second.toString(), first.toString(), third.toString() }));
    choose(2);
    QVERIFY(!d.dialog.downButton().isEnabled());
    click(d.dialog.removeButton());
    QCOMPARE(d.dialog.addresses(), QList<QUrl>({ second, first }));
    // Typed over a chosen feed, an address listed already is neither added nor put in its place.
    choose(0);
    d.dialog.field().setText(first.toString());
    QVERIFY(!d.dialog.addButton().isEnabled());
    QVERIFY(!d.dialog.changeButton().isEnabled());
    QCOMPARE(d.dialog.message().text(), Texts::feedsDialogListed);
    // An address typed and not yet added is added by OK.
    d.dialog.field().setText(third.toString());
    click(*d.dialog.okButton());
    QCOMPARE(d.taken.value(), QList<QUrl>({ second, first, third }));
}

void TestFeedsDialog::notSavedIsSaid()
{
    Dialog d({ first });
    d.notSaved = QStringLiteral("Cannot write /nowhere: Permission denied");
    d.dialog.field().setText(second.toString());
    d.dialog.addButton().click();
    d.dialog.okButton()->click();
    // In use, and not saved: said, with only Close left.
    QCOMPARE(d.taken.value(), QList<QUrl>({ first, second }));
    QVERIFY(d.dialog.isVisible());
    QVERIFY(!d.dialog.okButton());
    QCOMPARE(d.dialog.message().text(), Texts::settingsNotSavedText(d.notSaved));
    QVERIFY(d.dialog.field().isReadOnly());
    QVERIFY(!d.dialog.addButton().isEnabled());
    QVERIFY(!d.dialog.removeButton().isEnabled());

    // Opened again, it asks again.
    d.dialog.start({ first, second });
    QVERIFY(d.dialog.okButton());
    QVERIFY(!d.dialog.field().isReadOnly());
}

void TestFeedsDialog::everyControlIsNamed()
{
    Dialog d({ first });
    const QList<QWidget *> controls = d.dialog.findChildren<QWidget *>();
    int named = 0;
    for (QWidget *control : controls) {
        if (!control->focusPolicy() || qobject_cast<QLabel *>(control))
            continue;
        const QString name = control->accessibleName().isEmpty()
            ? (qobject_cast<QAbstractButton *>(control)
                    ? qobject_cast<QAbstractButton *>(control)->text()
                    : QString())
            : control->accessibleName();
        QVERIFY2(!name.isEmpty(), qPrintable(control->objectName()));
        QVERIFY2(
            !name.contains(u'&') || qobject_cast<QAbstractButton *>(control), qPrintable(name));
        ++named;
    }
    QVERIFY(named >= 9);
    QCOMPARE(d.dialog.removeButton().accessibleName(), "Remove");
    QCOMPARE(d.dialog.list().accessibleName(), "Feeds, listed in this order:");
}

STUMPTICKER_TEST_MAIN(TestFeedsDialog)
#include "tst_feedsdialog.moc"
