#pragma once

#include <QTest>

// Qt's offscreen platform unless QT_QPA_PLATFORM names another, so that a suite run by hand
// needs no display, as under CTest.
void useOffscreenPlatformUnlessSet();

// QTEST_MAIN on that platform.
#define STUMPTICKER_TEST_MAIN(TestObject)                                                          \
    QTEST_MAIN_WRAPPER(TestObject, useOffscreenPlatformUnlessSet(); QTEST_MAIN_SETUP())
