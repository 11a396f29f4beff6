#include "feedtesting.h"

#include "app/form1.h"
#include "feed/feedshape.h"
#include "toolkit/label.h"
#include "toolkit/listbox.h"

#include <QSignalSpy>
#include <QTest>

bool runLoad(Form1 &form, void (Form1::*handler)(), int boundMs)
{
    QSignalSpy finished(&form, &Form1::loadFinished);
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

void FeedWindow::userSelects(int row)
{
    c.lstGames->scrollToItem(c.lstGames->item(row));
    QTest::mouseClick(c.lstGames->viewport(), Qt::LeftButton, {},
        c.lstGames->visualItemRect(c.lstGames->item(row)).center());
}

Shown Shown::of(const Form1 &form)
{
    const Ui::Form1Controls &c = form.controls();
    return { rowsOf(*c.lstGames), c.lblBr->caption(), c.lblTotGame->caption(),
        c.lstGames->listIndex(), c.lblStatus->caption() };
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
