// Random use of the whole program from a fixed seed: menu entries of whichever bar is shown,
// buttons, options, scroll bars, windows brought forward, the plot's keys, and hostile text typed
// into any box. CTest runs it once more on X11 with the accessibility bridge on and a client
// reading the tree meanwhile (a11y/monkey_tree_reader.py).
// After every event the program's event loop runs once, so that shown windows are painted and
// closed ones deleted, and then the rules that must always hold are checked. A failure prints the
// seed and the last few hundred events; ARCWISE_MONKEY_SEED and ARCWISE_MONKEY_EVENTS replay or
// lengthen a run. Qt Test stops a test function after five minutes: a long run also wants
// QTEST_FUNCTION_TIMEOUT, in milliseconds.

#include "RecentEvents.h"
#include "TestSupport.h"

#ifdef Q_OS_WASM
#include <AccessibilityWeb.h>
#include <emscripten/val.h>
#endif
#include <Field1Windows.h>
#include <FormScroller.h>
#include <Field2Windows.h>
#include <InstructionWindows.h>
#include <MDIForm1.h>
#include <Platform.h>
#include <Sound.h>
#include <PlotStop.h>
#include <ShellWindows.h>
#include <Surface.h>

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <map>

using shell::ChildForm;
using shell::MDIForm1;
using shell::WindowId;

namespace {

using testsupport::QuietPlatform;

// Counts the paint events the laboratories' surfaces receive: random use must paint them, so that
// their painting runs with whatever numbers were typed in.
class SurfacePaints : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && qobject_cast<lab::Surface*>(watched))
            ++count;
        return false;
    }
};

// Enough to read what led to a failure; the seed replays the rest.
constexpr int kEventsReported = 300;

const QStringList kHostileTexts{
    QStringLiteral("1e999"),
    QStringLiteral("-1e999"),
    QStringLiteral("&HFFFFFFFFFFFFFFFFFFFF"),
    QStringLiteral("&O777777777777777777777777"),
    QStringLiteral("-0"),
    QStringLiteral(""),
    QStringLiteral("abc"),
    QStringLiteral("  1 2 "),
    QStringLiteral("1,5"),
    QStringLiteral("3.2.1"),
    QStringLiteral("1e-320"),
    QStringLiteral("NaN"),
    QStringLiteral("inf"),
    QStringLiteral("-5"),
    QStringLiteral("0"),
    QStringLiteral("101"),
    QStringLiteral("100"),
    QStringLiteral("1e300"),
    QStringLiteral("2.5"),
    QString(10000, u'9'),
    QString(10000, u'x'),
};

const QStringList kMainMenu{"Help", "Field 1", "Field 2", "About", "Exit"};

template <class W> QList<W*> visibleIn(QWidget* root) {
    QList<W*> found;
    if (!root)
        return found;
    for (W* w : root->findChildren<W*>())
        if (w->isVisible() && w->isEnabled())
            found << w;
    return found;
}

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        testsupport::setUpApplication();
#ifdef Q_OS_WASM
        // In a browser the page's mirror of the accessible objects follows all of the random use.
        QVERIFY(shell::platform::startWebAccessibility());
#endif
        // M on the plot stores the sound's switch: in settings of the test's own.
        QVERIFY(settings_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
    }
    void randomUse();

private:
    QTemporaryDir settings_;
};

namespace {

// Takes the tones the plot makes, as a device would, and drops them.
struct Discard : lab::SoundOutput {
    void play(std::vector<float>) override {}
    void stop() override {}
};

} // namespace

void MonkeyTest::randomUse() {
    const quint32 seed = qEnvironmentVariableIsSet("ARCWISE_MONKEY_SEED")
                             ? quint32(qEnvironmentVariableIntValue("ARCWISE_MONKEY_SEED"))
                             : 20261215u;
    const int events = qEnvironmentVariableIsSet("ARCWISE_MONKEY_EVENTS")
                           ? qEnvironmentVariableIntValue("ARCWISE_MONKEY_EVENTS")
                           : 3000;
    QRandomGenerator random(seed);

    lab::Program program;
    Discard sound;
    program.sound.setOutput(&sound);
    int second = 0;
    program.clock = [&second] { return QTime(9, 30, second); };
    QuietPlatform platform;
    MDIForm1 frame(program);
    frame.endProgram = [] {};
    shell::registerWindows(frame, platform);
    field1::registerWindows(frame);
    field2::registerWindows(frame);
    instructions::registerWindows(frame);
    SurfacePaints paints;
    qApp->installEventFilter(&paints);
    frame.resize(1280, 960);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    frame.Form_Load();
    auto* area = frame.findChild<QMdiArea*>();

    testsupport::RecentEvents log(kEventsReported);
    const auto failWith = [&](const QString& why) {
        QFAIL(qPrintable(QStringLiteral("seed %1, after event %2: %3\nlast events:\n%4")
                             .arg(seed)
                             .arg(log.count())
                             .arg(why, log.lines())));
    };

    for (int n = 0; n < events; ++n) {
        second = random.bounded(60);
        ChildForm* active = frame.activeForm();
        QString event;
        QElapsedTimer clock;
        clock.start();
        switch (random.bounded(9)) {
        case 0: {
            const QList<QAction*> entries = frame.menuBar()->actions();
            QAction* entry = entries.at(random.bounded(entries.size()));
            event = QStringLiteral("menu \"%1\"").arg(entry->text());
            entry->trigger();
            if (!frame.isVisible()) { // "Exit": start the program again
                frame.show();
                frame.Form_Load();
                event += QStringLiteral(", started again");
            }
            break;
        }
        case 1:
        case 2: {
            const auto buttons = visibleIn<QPushButton>(active);
            if (buttons.isEmpty())
                continue;
            QPushButton* b = buttons.at(random.bounded(buttons.size()));
            event = QStringLiteral("click %1").arg(b->objectName());
            b->click();
            break;
        }
        case 3: {
            const auto options = visibleIn<QRadioButton>(active);
            if (options.isEmpty())
                continue;
            QRadioButton* o = options.at(random.bounded(options.size()));
            event = QStringLiteral("choose %1").arg(o->objectName());
            o->click();
            break;
        }
        case 4: {
            const auto bars = visibleIn<QScrollBar>(active);
            if (bars.isEmpty())
                continue;
            QScrollBar* s = bars.at(random.bounded(bars.size()));
            if (random.bounded(2)) {
                const int v = s->minimum() + random.bounded(s->maximum() - s->minimum() + 1);
                event = QStringLiteral("drag %1 to %2").arg(s->objectName()).arg(v);
                s->setSliderDown(true);
                s->setSliderPosition(v);
                s->setSliderDown(false);
            } else {
                const bool up = random.bounded(2);
                event = QStringLiteral("arrow %1 %2").arg(s->objectName(), up ? "+" : "-");
                s->triggerAction(up ? QAbstractSlider::SliderSingleStepAdd
                                    : QAbstractSlider::SliderSingleStepSub);
            }
            break;
        }
        case 5: {
            const auto boxes = visibleIn<QLineEdit>(active);
            if (boxes.isEmpty())
                continue;
            QLineEdit* box = boxes.at(random.bounded(boxes.size()));
            const QString text = random.bounded(3) == 0
                                     ? QString::number(random.bounded(-200, 2000) / (random.bounded(4) + 1.0))
                                     : kHostileTexts.at(random.bounded(kHostileTexts.size()));
            event = QStringLiteral("type into %1: \"%2\"").arg(box->objectName(), text.left(24));
            box->setText(text);
            break;
        }
        case 6: {
            const auto subs = area->subWindowList();
            if (subs.isEmpty())
                continue;
            auto* form = shell::formIn(subs.at(random.bounded(subs.size()))->widget());
            if (!form || !form->isVisible())
                continue;
            event = QStringLiteral("bring forward %1").arg(form->windowTitle());
            frame.activate(form->id());
            break;
        }
        case 7: {
            // The zoom keys, pressed wherever the keyboard is.
            const Qt::Key keys[] = {Qt::Key_Plus, Qt::Key_Minus, Qt::Key_0};
            const Qt::Key key = keys[random.bounded(3)];
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &frame;
            event = QStringLiteral("Ctrl+%1 in %2").arg(QKeySequence(key).toString(), target->objectName());
            QTest::keyClick(target, key, Qt::ControlModifier);
            break;
        }
        case 8: {
            // The keys of the plot's stop, which make and drop the screen reader's dot items, play
            // the flight and turn the sound off and on.
            auto* stop = active ? active->findChild<lab::PlotStop*>() : nullptr;
            if (!stop || !stop->isVisible())
                continue;
            static const Qt::Key keys[] = {Qt::Key_Right, Qt::Key_Left, Qt::Key_Home, Qt::Key_End,
                                           Qt::Key_Down,  Qt::Key_P,    Qt::Key_M};
            const Qt::Key key = keys[random.bounded(int(std::size(keys)))];
            event = QStringLiteral("plot key %1").arg(QKeySequence(key).toString());
            stop->setFocus(Qt::TabFocusReason);
            QTest::keyClick(stop, key);
            break;
        }
        }
        testsupport::runEventLoopOnce();
#ifdef Q_OS_WASM
        // The browser brings the page's mirror in step once it has its turn, which the test holds
        // until it ends: here after every third event, so that one pass also takes in several.
        if (n % 3 == 2)
            shell::platform::runWebAccessibilityPass();
#endif
        log.add(event);
        const qint64 took = clock.elapsed();

        // An event that has not come back after half a minute froze the program: this names it and
        // its seed, where the test's own time limit would only end the run. It is no measure of
        // speed, which a busy machine stretches many times over.
        if (took > 30000)
            return failWith(QStringLiteral("the event froze the program for %1 ms").arg(took));
        // No window exists twice, and the frame's idea of what is open matches what is shown.
        std::map<WindowId, int> shown;
        for (QMdiSubWindow* sub : area->subWindowList())
            if (auto* form = shell::formIn(sub->widget()); form && sub->isVisible())
                ++shown[form->id()];
        for (const auto& [id, count] : shown)
            if (count > 1 || frame.form(id) == nullptr)
                return failWith(QStringLiteral("window %1 is shown %2 times").arg(int(id)).arg(count));
        // A flight plays only while its plot has the keyboard.
        for (auto* stop : frame.findChildren<lab::PlotStop*>())
            if (stop->playingFlight() && !stop->hasFocus())
                return failWith(QStringLiteral("the flight plays on in %1 without the keyboard")
                                    .arg(stop->window()->objectName()));
        // The menu bar shows the active child's entries, or the frame's own five.
        QStringList bar;
        for (QAction* a : frame.menuBar()->actions())
            bar << a->text();
        QStringList expected;
        if (ChildForm* now = frame.activeForm())
            for (QAction* a : now->menuEntries())
                expected << a->text();
        if (expected.isEmpty())
            expected = kMainMenu;
        if (bar != expected)
            return failWith(
                QStringLiteral("menu bar reads %1, expected %2").arg(bar.join(u'|'), expected.join(u'|')));
        // A window that opens at its design size has that size at the zoom.
        for (QMdiSubWindow* sub : area->subWindowList())
            if (auto* form = shell::formIn(sub->widget());
                form && sub->isVisible() && !form->opensMaximized()) {
                const QSize design(program.zoom.toPixelsRounded(form->designClientSize().width()),
                                   program.zoom.toPixelsRounded(form->designClientSize().height()));
                if (form->size() != design)
                    return failWith(QStringLiteral("%1 is %2x%3 at %4 %, its design %5x%6")
                                        .arg(form->windowTitle())
                                        .arg(form->width())
                                        .arg(form->height())
                                        .arg(program.zoom.percent())
                                        .arg(design.width())
                                        .arg(design.height()));
            }
        // No plot writes slot 0; every other slot holds nothing or a number.
        if (program.HDistAnswer.read(0) || program.VDistAnswer.read(0))
            return failWith(QStringLiteral("slot 0 was written"));
    }
    qApp->removeEventFilter(&paints);
    qInfo("the zoom ended at %d %%", program.zoom.percent());
    qInfo("%d events from seed %u; %d addresses opened, %d messages shown, %d surface paints", events, seed,
          platform.addresses, platform.messages, paints.count);
    QVERIFY2(paints.count > 0, "random use never painted a laboratory's surface");
#ifdef Q_OS_WASM
    // The mirror kept up with all of it, without a fault in the page.
    QCoreApplication::processEvents();
    shell::platform::runWebAccessibilityPass();
    const emscripten::val mirror = emscripten::val::global("arcwiseMirror");
    QVERIFY2(mirror["elements"]["size"].as<int>() > 0, "the page's mirror holds nothing");
    QCOMPARE(mirror["errors"].isUndefined() ? 0 : mirror["errors"].as<int>(), 0);
    // It followed only the objects the events named, and is still what a whole walk finds.
    const std::string drift = shell::platform::webAccessibilityDrift();
    QVERIFY2(drift.empty(), drift.c_str());
#endif
}

QTEST_MAIN(MonkeyTest)
#include "tst_monkey.moc"
