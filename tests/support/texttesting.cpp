/*
 * Lets QTest data rows and failed comparisons use a Text through its string.
 */
#include "texts/texts.h"

#include <QTest>

namespace Texts {

QTestData &operator<<(QTestData &data, const Text &text)
{
    return data << text.toString();
}

char *toString(const Text &text)
{
    return QTest::toString(text.toString());
}

} // namespace Texts
