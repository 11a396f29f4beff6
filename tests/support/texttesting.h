#pragma once

#include "texts/texts.h"

#include <QTest>

namespace Texts {

// A text in a test's data table is the QString the column holds, as the window shows it.
inline QTestData &operator<<(QTestData &data, const Text &text)
{
    return data << text.toString();
}

// A failed comparison with a text prints the text.
inline char *toString(const Text &text)
{
    return QTest::toString(text.toString());
}

} // namespace Texts
