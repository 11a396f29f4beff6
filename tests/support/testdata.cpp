#include "testdata.h"

#include <QFile>
#include <QTest>

QByteArray testData(const QString &name)
{
    // Found from this file's folder, so every suite shares the one data folder.
    QFile file(QFINDTESTDATA("../data/" + name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing test data %s", qPrintable(name));
    return file.readAll();
}
