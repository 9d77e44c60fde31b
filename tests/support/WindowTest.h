#pragma once

#include <QObject>

namespace testsupport {

// A test object for tests that open windows: it sets the application up as main does, and after
// each test function checks that no top-level window the test made is left alive.
class WindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

private:
    int baseline_ = 0;
};

} // namespace testsupport
