// Loaded into a Qt program with LD_PRELOAD, ends it as soon as its first window has been painted, so
// that the whole process, from exec to that paint, can be timed from outside without the program
// knowing. The program's exit status is 0 then, and 3 if it ended before anything was painted.
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && !seen_) {
            seen_ = true;
            // Once the event loop is back, the whole window of that paint has been drawn.
            QTimer::singleShot(0, [] {
                std::fflush(nullptr);
                _exit(0);
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

void watch() { qApp->installEventFilter(new FirstPaint); }

[[gnu::constructor]] void install() { qAddPreRoutine(watch); }
[[gnu::destructor]] void endedUnpainted() { _exit(3); }

} // namespace
