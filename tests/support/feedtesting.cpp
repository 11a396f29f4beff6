#include "feedtesting.h"

#include "app/form1.h"
#include "toolkit/listbox.h"

#include <QSignalSpy>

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
