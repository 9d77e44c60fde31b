/*
 * Top-level widgets are counted once before the tests and compared after each.
 */
#include "WindowTest.h"

#include "TestSupport.h"

namespace testsupport {

void WindowTest::initTestCase() {
    setUpApplication();
    baseline_ = liveTopLevels();
}

void WindowTest::cleanup() { QCOMPARE(liveTopLevels(), baseline_); }

} // namespace testsupport
