#pragma once

// Shared helpers for the tests: a tolerance compare that prints both values to 15 digits, pixel
// reads at design coordinates, and a frame fixture with every window registered.

#include <Fonts.h>
#include <MDIForm1.h>
#include <Platform.h>
#include <Program.h>
#include <Style.h>
#include <Twips.h>

#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QMdiSubWindow>
#include <QTest>
#include <QWidget>

#include <cmath>
#include <memory>

namespace testsupport {

// Qt keeps the fonts it has made under the design face's name and size, whatever script faces
// stand behind it: a test that switches languages would draw the new language in the faces of the
// one before. Adding and removing an application font makes Qt forget them, as a new program
// would. False when the font file cannot be read.
inline bool forgetMadeFonts() {
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(ARCWISE_TEST_FONT_FILE));
    return id >= 0 && QFontDatabase::removeApplicationFont(id);
}

inline bool closeEnough(double actual, double expected, double tolerance) {
    return std::abs(actual - expected) <= tolerance;
}

#define ARCWISE_COMPARE_NEAR(actual, expected, tolerance)                                                    \
    do {                                                                                                     \
        const double a_ = (actual), e_ = (expected);                                                         \
        if (!testsupport::closeEnough(a_, e_, (tolerance)))                                                  \
            QFAIL(qPrintable(QStringLiteral("%1 is %2, expected %3 within %4")                               \
                                 .arg(QLatin1String(#actual))                                                \
                                 .arg(a_, 0, 'g', 15)                                                        \
                                 .arg(e_, 0, 'g', 15)                                                        \
                                 .arg(double(tolerance), 0, 'g', 15)));                                      \
    } while (false)

// The colour of a widget's pixel at a point given in twips of its client area.
inline QColor pixelAtTwips(const QImage& grabbed, double x, double y) {
    return grabbed.pixelColor(qFloor(x / lab::kTwipsPerPixel), qFloor(y / lab::kTwipsPerPixel));
}

inline QImage grab(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Same process-wide set-up as main: Fusion style and the font substitutions.
inline void setUpApplication() {
    QApplication::setStyle(lab::makeStyle());
    lab::installFontSubstitutions();
}

// Top-level widgets still alive: after a test, only the ones it made on purpose.
inline int liveTopLevels() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!w->inherits("QMenu") && !w->inherits("QTipLabel"))
            ++count;
    return count;
}

// The frame window that shows a form: the form lies in the scroller the frame window holds.
inline QMdiSubWindow* frameWindowOf(const QWidget* form) {
    for (QWidget* w = form ? form->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w))
            return sub;
    return nullptr;
}

// The widgets Tab (or Shift+Tab) visits from `start`, each once, until the focus comes round again.
enum class Walk { Tab, ShiftTab };
inline QList<QWidget*> tabChain(QWidget* start, Walk walk = Walk::Tab) {
    start->setFocus();
    QList<QWidget*> visited;
    for (int i = 0; i < 100 && !visited.contains(QApplication::focusWidget()); ++i) {
        visited << QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), walk == Walk::Tab ? Qt::Key_Tab : Qt::Key_Backtab,
                        walk == Walk::Tab ? Qt::NoModifier : Qt::ShiftModifier);
    }
    return visited;
}

// The same stops in the opposite direction, from the same first one.
inline QList<QWidget*> reversedWalk(const QList<QWidget*>& walk) {
    QList<QWidget*> back{walk.first()};
    for (qsizetype i = walk.size() - 1; i > 0; --i)
        back << walk[i];
    return back;
}

// A platform that never blocks and never leaves the machine: no browser, no registry (so the
// system-information tool is never found), no message box; it counts what was asked of it and
// keeps the last message.
class QuietPlatform : public shell::platform::Platform {
public:
    void openAddress(const std::string&) override { ++addresses; }
    long openKey(std::uint32_t, const std::string&, std::uint32_t, std::uint32_t,
                 shell::platform::KeyHandle&) override {
        return shell::platform::kFileNotFound;
    }
    long queryValue(shell::platform::KeyHandle, const std::string&, std::uint32_t&, unsigned char*,
                    std::uint32_t&) override {
        return shell::platform::kFileNotFound;
    }
    long closeKey(shell::platform::KeyHandle) override { return shell::platform::kSuccess; }
    bool startProgram(const std::string&) override { return false; }
    bool isOrdinaryFile(const std::string&) override { return false; }
    void showMessage(const std::string& text, const std::string& title) override {
        ++messages;
        lastMessage = QString::fromStdString(text);
        lastTitle = QString::fromStdString(title);
    }
    int addresses = 0;
    int messages = 0;
    QString lastMessage;
    QString lastTitle;
};

// Deletes what the frame scheduled for deletion, as the event loop would.
inline void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// One turn of the running program's event loop: window system events (a shown window's expose),
// every posted event (layout, polish, update requests and so the paint of shown windows), then the
// deletions scheduled while they ran.
inline void runEventLoopOnce() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    settle();
}

} // namespace testsupport
