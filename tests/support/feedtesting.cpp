/*
 * Helpers that drive the program's main window as its timers and its user would. Timer handlers
 * run with a bounded wait for loadFinished, rows get clicked, and the window menu is opened and
 * walked by mouse or keyboard. A window's visible state is captured into a Shown that QCOMPARE can
 * compare and print. Each helper reports failure through its return value (false or null) rather
 * than failing the test itself.
 */
#include "feedtesting.h"

#include "feed/feedshape.h"
#include "toolkit/label.h"
#include "toolkit/listbox.h"
#include "ui/scorewindow.h"
#include "ui/windowmenu.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

bool runLoad(App::Program &program, void (App::Program::*handler)(), int boundMs)
{
    // The spy is made before the handler runs, so a load that ends during the call is already
    // counted and needs no wait.
    QSignalSpy finished(&program.window(), &Ui::ScoreWindow::loadFinished);
    (program.*handler)();
    return finished.count() > 0 || finished.wait(boundMs);
}

QStringList rowsOf(const Toolkit::ListBox &list)
{
    QStringList rows;
    // Reads every row through item(i) in index order, whether or not it is scrolled into view.
    for (int i = 0; i < list.count(); ++i)
        rows << list.item(i)->text();
    return rows;
}

QList<WrittenPath> writtenPaths()
{
    // Each entry is a data-row name, the text as typed, and the percent-encoded path the server
    // must see. For example, é becomes its two UTF-8 bytes, %C3%A9.
    return {
        { "%20", QStringLiteral("/my%20feed.xml"), QStringLiteral("/my%20feed.xml") },
        { "space", QStringLiteral("/my feed.xml"), QStringLiteral("/my%20feed.xml") },
        { "non-ASCII path", QStringLiteral("/caf\u00e9/live.xml"),
            QStringLiteral("/caf%C3%A9/live.xml") },
        { "space in the query", QStringLiteral("/live.xml?team=Sri Lanka"),
            QStringLiteral("/live.xml?team=Sri%20Lanka") },
    };
}

void FeedWindow::userSelects(int row)
{
    // Scrolling first keeps the row inside the viewport, so its visual rectangle's centre is a
    // point the click can land on.
    c.matchList->scrollToItem(c.matchList->item(row));
    QTest::mouseClick(c.matchList->viewport(), Qt::LeftButton, {},
        c.matchList->visualItemRect(c.matchList->item(row)).center());
}

QMenu *openWindowMenu(Ui::ScoreWindow &form, MenuInput input)
{
    if (input == MenuInput::Mouse) {
        const QWidget *details = form.controls().scoreDetails;
        // The details widget's centre is mapped into window coordinates, because the click is sent
        // to the window handle.
        QTest::mouseClick(form.windowHandle(), Qt::RightButton, {},
            details->mapTo(&form, details->rect().center()));
    } else {
        // The keys go to the window in front, as the user's do.
        form.activateWindow();
        if (!QTest::qWaitForWindowActive(&form))
            return nullptr;
        QTest::keyClick(&form, Qt::Key_Menu);
    }
    QMenu &menu = form.windowMenu().menu();
    // This is the window's own menu object; null when it never became exposed.
    return QTest::qWaitForWindowExposed(&menu) ? &menu : nullptr;
}

bool chooseMenuEntry(QMenu &menu, const QString &text, MenuInput input)
{
    const QList<QAction *> entries = menu.actions();
    // Matches the entry's text exactly, so any mnemonic marker in an entry's text must appear in
    // text as well.
    const auto found = std::find_if(entries.begin(), entries.end(),
        [&](const QAction *action) { return action->text() == text; });
    if (found == entries.end())
        return false;
    QAction *const entry = *found;
    if (input == MenuInput::Mouse) {
        const QPoint at = menu.actionGeometry(entry).center();
        // A submenu opens as the pointer comes to rest on its entry; any other entry takes a
        // click.
        if (entry->menu()) {
            // Moves to just inside the entry's corner and then to its centre, so the menu sees the
            // pointer travel over the entry.
            QTest::mouseMove(&menu, menu.actionGeometry(entry).topLeft() + QPoint(2, 2));
            QTest::mouseMove(&menu, at);
        } else {
            QTest::mouseClick(&menu, Qt::LeftButton, {}, at);
        }
    } else {
        // Down from wherever the menu stands, over whatever entries it passes by itself.
        for (qsizetype step = 0; step <= entries.size() && menu.activeAction() != entry; ++step)
            QTest::keyClick(&menu, Qt::Key_Down);
        if (menu.activeAction() != entry)
            return false;
        QTest::keyClick(&menu, entry->menu() ? Qt::Key_Right : Qt::Key_Return);
    }
    // A submenu opens a moment later, and has no window to wait on until then.
    QMenu *const submenu = entry->menu();
    // A plain entry needs no wait; a submenu must first become visible, then exposed.
    return !submenu || (QTest::qWaitFor([submenu] {
        return submenu->isVisible();
    }) && QTest::qWaitForWindowExposed(submenu));
}

Shown Shown::of(const Ui::ScoreWindow &form)
{
    const Ui::WindowControls &c = form.controls();
    // Brace order follows Shown's fields: rows, banner, count, selected row, details.
    return { rowsOf(*c.matchList), c.progressLine->caption(), c.matchCount->caption(),
        c.matchList->listIndex(), c.scoreDetails->caption() };
}

char *toString(const Shown &shown)
{
    // Rows are joined with "|". The three strings fill %1 to %3 in one call, and the selected
    // index and details then fill %4 and %5.
    return QTest::toString(QStringLiteral("rows [%1], banner \"%2\", count \"%3\", row %4, "
                                          "details \"%5\"")
                               .arg(shown.rows.join("|"), shown.banner, shown.count)
                               .arg(shown.selected)
                               .arg(shown.details));
}

Shown listed(const QStringList &rows, const QString &details, const QString &banner)
{
    // A listed load always selects row 0, and its count text comes from Feed::countText for the
    // number of rows.
    return { rows, banner, Feed::countText(int(rows.size())), 0, details };
}
