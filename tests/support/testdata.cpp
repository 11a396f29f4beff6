#include "testdata.h"

#include <QDir>
#include <QFile>

QByteArray testData(const QString &name)
{
    // The build names the one data folder that every suite shares; a path worked out from
    // this file's name would depend on where and how the compiler was run.
    QFile file(QDir(QStringLiteral(STUMPTICKER_TEST_DATA)).filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing test data %s", qPrintable(file.fileName()));
    return file.readAll();
}
