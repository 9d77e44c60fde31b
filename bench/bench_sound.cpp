// The plot's sound: how long from a key on the plot to the tone's first sample taken by the audio
// library, and what a tone adds to the key itself. It wants a sound server; run it with one of
// its own, on a null sink:
//   bench/with-sound-server build/default/bench/bench_sound
// and the key's own time with and without the sound:
//   bench/with-sound-server build/default/bench/bench_sound -median 9 arrowKeyOnThePlot

#include <Field2Windows.h>
#include <MDIForm1.h>
#include <PlotStop.h>
#include <Program.h>
#include <ShellWindows.h>
#include <SoundDevice.h>
#include <Style.h>
#include <Surface.h>
#include <frmField2.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

using Clock = std::chrono::steady_clock;

namespace {

struct Field2 {
    explicit Field2(lab::SoundOutput* output) {
        program.sound.setOutput(output);
        frame.endProgram = [] {};
        shell::registerWindows(frame);
        field2::registerWindows(frame);
        frame.resize(1600, 1160);
        frame.Form_Load();
        frame.show();
        if (!QTest::qWaitForWindowExposed(&frame))
            qFatal("the frame was never exposed");
        frame.open(shell::WindowId::frmField2);
        auto* field = frame.formAs<field2::frmField2>(shell::WindowId::frmField2);
        field->Command1->click();
        frame.activateWindow();
        if (!QTest::qWaitForWindowActive(&frame))
            qWarning("the frame did not become active");
        stop = field->surface->plotStop();
        stop->setFocus(Qt::TabFocusReason);
    }
    lab::Program program;
    shell::MDIForm1 frame{program};
    lab::PlotStop* stop = nullptr;
};

} // namespace

class SoundBench : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QApplication::setStyle(lab::makeStyle());
        lab::installFontSubstitutions();
    }

    // 200 steps, Right and Left in turn, a fifth of a second apart as a student presses them:
    // median and maximum, in milliseconds, from the key sent to the first sample taken.
    void keyToFirstSample() {
        lab::SoundDevice device;
        Field2 f(&device);
        // The first tone opens the device; it is not one a student waits on twice.
        QTest::keyClick(f.stop, Qt::Key_Right);
        const Clock::time_point opened = Clock::now();
        while (device.lastToneTaken() == Clock::time_point() && Clock::now() - opened < std::chrono::seconds(5))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (device.lastToneTaken() == Clock::time_point())
            QSKIP("no sound device: run under bench/with-sound-server");
        // Through ALSA's plugin for a sound server, a new stream takes its first buffers at once
        // and then stalls for over a second before it flows.
        std::this_thread::sleep_for(std::chrono::seconds(3));

        std::vector<double> ms;
        for (int i = 0; i < 200; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const Clock::time_point pressed = Clock::now();
            QTest::keyClick(f.stop, i % 2 ? Qt::Key_Left : Qt::Key_Right);
            while (device.lastToneTaken() < pressed && Clock::now() - pressed < std::chrono::seconds(1))
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            QVERIFY2(device.lastToneTaken() >= pressed,
                     qPrintable(QStringLiteral("key %1 (current dot %2): its tone was never taken").arg(i).arg(f.stop->current())));
            ms.push_back(std::chrono::duration<double, std::milli>(device.lastToneTaken() - pressed).count());
        }
        std::sort(ms.begin(), ms.end());
        qInfo("key to first sample over %d keys: median %.2f ms, maximum %.2f ms", int(ms.size()),
              ms[ms.size() / 2], ms.back());
    }

    // The arrow key on the plot as the GUI thread spends it, silent and with the device.
    void arrowKeyOnThePlot_data() {
        QTest::addColumn<bool>("sound");
        QTest::newRow("silent") << false;
        QTest::newRow("with sound") << true;
    }
    void arrowKeyOnThePlot() {
        QFETCH(bool, sound);
        lab::SoundDevice device;
        Field2 f(sound ? &device : nullptr);
        int i = 0;
        QBENCHMARK {
            QTest::keyClick(f.stop, i++ % 2 ? Qt::Key_Left : Qt::Key_Right);
        }
    }
};

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SoundBench bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_sound.moc"
