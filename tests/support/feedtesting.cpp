#include "feedtesting.h"

#include "app/form1.h"
#include "toolkit/listbox.h"

#include <QSignalSpy>

QByteArray feedWithItems(int count)
{
    QByteArray body = "<rss version=\"2.0\"><channel>";
    body.reserve(count * 80 + 64);
    for (int i = 0; i < count; ++i) {
        const QByteArray n = QByteArray::number(i);
        body += "<item><title>Team " + n + " v Rest - x</title><description>d - " + n
            + "/0</description></item>";
    }
    return body + "</channel></rss>";
}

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
