#pragma once

#include <QByteArray>
#include <QString>

// The bytes of a fixture under tests/data; a missing fixture stops the test run.
QByteArray testData(const QString &name);
