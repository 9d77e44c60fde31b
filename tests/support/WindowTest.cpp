#include "WindowTest.h"

#include "TestSupport.h"

namespace testsupport {

void WindowTest::initTestCase() {
    setUpApplication();
    baseline_ = liveTopLevels();
}

void WindowTest::cleanup() {
    // The zoom is one number for the whole process: a test that fails half way leaves it for the next.
    lab::setZoomPercent(100);
    QCOMPARE(liveTopLevels(), baseline_);
}

} // namespace testsupport
