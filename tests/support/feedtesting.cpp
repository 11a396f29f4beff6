#include "feedtesting.h"

#include "feed/feedshape.h"
#include "toolkit/label.h"
#include "toolkit/listbox.h"
#include "ui/scorewindow.h"

#include <QSignalSpy>
#include <QTest>

bool runLoad(Ui::ScoreWindow &form, void (Ui::ScoreWindow::*handler)(), int boundMs)
{
    QSignalSpy finished(&form, &Ui::ScoreWindow::loadFinished);
    (form.*handler)();
    return finished.count() > 0 || finished.wait(boundMs);
}

QStringList rowsOf(const Toolkit::ListBox &list)
{
    QStringList rows;
    for (int i = 0; i < list.count(); ++i)
        rows << list.item(i)->text();
    return rows;
}

QList<WrittenPath> writtenPaths()
{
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
    c.matchList->scrollToItem(c.matchList->item(row));
    QTest::mouseClick(c.matchList->viewport(), Qt::LeftButton, {},
        c.matchList->visualItemRect(c.matchList->item(row)).center());
}

Shown Shown::of(const Ui::ScoreWindow &form)
{
    const Ui::WindowControls &c = form.controls();
    return { rowsOf(*c.matchList), c.progressLine->caption(), c.matchCount->caption(),
        c.matchList->listIndex(), c.scoreDetails->caption() };
}

char *toString(const Shown &shown)
{
    return QTest::toString(QStringLiteral("rows [%1], banner \"%2\", count \"%3\", row %4, "
                                          "details \"%5\"")
                               .arg(shown.rows.join("|"), shown.banner, shown.count)
                               .arg(shown.selected)
                               .arg(shown.details));
}

Shown listed(const QStringList &rows, const QString &details, const QString &banner)
{
    return { rows, banner, Feed::countText(int(rows.size())), 0, details };
}
