// The sound as a student hears it: through the audio library into a sound server of the test's
// own, whose output is recorded and heard again; and without any sound device at all.
//
// Under Wine the program reaches the server through Wine's PulseAudio driver, which takes the
// server's address from the Unix side as Wine starts: there tests/win32/with-sound-server starts the
// server and its recorder around the program, and CTest runs each case in a process of its own,
// one with that server and one with PULSE_SERVER naming no server at all.

#include "TestSupport.h"
#include "ToneAnalysis.h"

#include <Field2Windows.h>
#include <MDIForm1.h>
#include <PlotStop.h>
#include <ShellWindows.h>
#include <Sonification.h>
#include <SoundDevice.h>
#include <Surface.h>
#include <frmField2.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>
#include <QtEndian>

#include <cstdio>
#include <unistd.h>

using namespace lab;
using shell::WindowId;
using testsupport::zeroCrossingFrequency;

namespace {

// Field 2 with its default flight plotted and the keyboard on the plot.
struct Field2 {
    explicit Field2(SoundOutput& output) {
        program.sound.setOutput(&output);
        frame.endProgram = [] {};
        shell::registerWindows(frame);
        field2::registerWindows(frame);
        frame.resize(1600, 1200);
        frame.show();
        frame.Form_Load();
        frame.open(WindowId::frmField2);
        auto* field = frame.formAs<field2::frmField2>(WindowId::frmField2);
        field->Command1->click();
        frame.activateWindow();
        if (!QTest::qWaitForWindowActive(&frame))
            qWarning("the frame did not become active");
        stop = field->surface->plotStop();
        stop->setFocus(Qt::TabFocusReason);
    }
    Program program;
    shell::MDIForm1 frame{program};
    PlotStop* stop = nullptr;
};

// The recording: 16-bit little-endian left/right pairs, as left and right added, in [-2, 2).
std::vector<double> readRecording(const QString& path, int& clipped) {
    QFile file(path);
    std::vector<double> wave;
    clipped = 0;
    if (!file.open(QIODevice::ReadOnly))
        return wave;
    const QByteArray bytes = file.readAll();
    const auto* samples = reinterpret_cast<const qint16*>(bytes.constData());
    const qsizetype count = bytes.size() / 4 * 2;
    wave.reserve(count / 2);
    for (qsizetype i = 0; i + 1 < count; i += 2) {
        const qint16 l = qFromLittleEndian(samples[i]), r = qFromLittleEndian(samples[i + 1]);
        for (qint16 s : {l, r})
            if (s == 32767 || s == -32768)
                ++clipped;
        wave.push_back((l + r) / 32768.0);
    }
    return wave;
}

// The tones of a recording: stretches louder than 1 % of full scale, split at silences of 20 ms or
// more (the flight leaves 47 ms between its tones), and lasting at least 80 ms (its tones last 120).
std::vector<testsupport::Stretch> tonesIn(const std::vector<double>& wave) {
    return testsupport::soundingStretches(wave, 0.01, kSampleRate / 50, kSampleRate * 80 / 1000);
}

} // namespace

class SoundDeviceTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void withoutADeviceEverythingWorksSilently();
    void flightRecordedFromASoundServer();

private:
    bool startServer();
    void endServer();

    QTemporaryDir dir_;
    QProcess server_;
};

void SoundDeviceTest::initTestCase() {
    testsupport::setUpApplication();
    QVERIFY(dir_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.filePath(QStringLiteral("settings")));
    // The library reaches the server through ALSA's PulseAudio plugin, named outright so that
    // neither a sound card nor another server on this machine is used: the server is the
    // test's own, at a socket of its own.
    QFile alsa(dir_.filePath(QStringLiteral("asound.conf")));
    QVERIFY(alsa.open(QIODevice::WriteOnly));
    alsa.write("</usr/share/alsa/alsa.conf>\n"
               "pcm.!default { type pulse }\n"
               "ctl.!default { type pulse }\n");
    alsa.close();
    qputenv("ALSA_CONFIG_PATH", QFile::encodeName(alsa.fileName()));
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(dir_.filePath(QStringLiteral("native"))));
    qputenv("JACK_NO_START_SERVER", "1");
}

void SoundDeviceTest::cleanupTestCase() { endServer(); }

#ifdef Q_OS_WIN
bool SoundDeviceTest::startServer() { return !qEnvironmentVariableIsEmpty("ARCWISE_TEST_RECORDING"); }

void SoundDeviceTest::endServer() {}
#else
bool SoundDeviceTest::startServer() {
    const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (pulseaudio.isEmpty())
        return false;
    QDir(dir_.path()).mkpath(QStringLiteral("runtime"));
    QDir(dir_.path()).mkpath(QStringLiteral("home"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.filePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("HOME"), dir_.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir_.filePath(QStringLiteral("home/.config")));
    env.remove(QStringLiteral("PULSE_SERVER"));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    server_.setProcessEnvironment(env);
    server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Its own configuration only: one null sink, whose monitor is recorded, and one socket.
    server_.start(pulseaudio,
                  {QStringLiteral("--daemonize=no"), QStringLiteral("--system=no"), QStringLiteral("-n"),
                   QStringLiteral("--use-pid-file=no"), QStringLiteral("--exit-idle-time=-1"),
                   QStringLiteral("--disallow-exit"), QStringLiteral("--log-target=stderr"),
                   QStringLiteral("--log-level=error"),
                   QStringLiteral("--load=module-null-sink sink_name=arcwise rate=44100 channels=2"),
                   QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") +
                       dir_.filePath(QStringLiteral("native"))});
    return server_.waitForStarted(10000);
}

void SoundDeviceTest::endServer() {
    if (server_.state() == QProcess::NotRunning)
        return;
    server_.terminate();
    if (!server_.waitForFinished(5000)) {
        server_.kill();
        server_.waitForFinished(5000);
    }
}
#endif

// No server listens where the library looks: it gives up once, says so on one line of standard
// error, and the plot steps, plays and speaks as it does with sound.
void SoundDeviceTest::withoutADeviceEverythingWorksSilently() {
    QTemporaryDir errDir;
    const QString errPath = errDir.filePath(QStringLiteral("stderr"));
    std::fflush(stderr);
    const int savedErr = dup(STDERR_FILENO);
    FILE* err = std::freopen(QFile::encodeName(errPath).constData(), "w", stderr);
    QVERIFY(err);
    const auto restore = qScopeGuard([savedErr] {
        std::fflush(stderr);
        dup2(savedErr, STDERR_FILENO);
        close(savedErr);
    });
    const auto errorText = [&] {
        std::fflush(stderr);
        QFile f(errPath);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    {
        SoundDevice device;
        Field2 f(device);
        const int count = int(f.stop->surface().plotRecord().dots().size());
        QTest::keyClick(f.stop, Qt::Key_Right);
        QCOMPARE(f.stop->current(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(errorText().contains(QLatin1String("no sound")), 20000);
        QTest::keyClick(f.stop, Qt::Key_Home);
        QTest::keyClick(f.stop, Qt::Key_P);
        QVERIFY(f.stop->playingFlight());
        QTRY_VERIFY_WITH_TIMEOUT(!f.stop->playingFlight(), 20000);
        QCOMPARE(f.stop->current(), count - 1);
        QCOMPARE(f.stop->currentText(), f.stop->surface().plotRecord().dots().back().spoken());
        QTest::keyClick(f.stop, Qt::Key_Left);
        QCOMPARE(f.stop->current(), count - 2);
    }
    const QStringList lines = errorText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(lines.size() == 1, qPrintable(lines.join(QLatin1Char('|'))));
    QVERIFY(lines.front().startsWith(QLatin1String("arcwise: no sound: ")));
}

void SoundDeviceTest::flightRecordedFromASoundServer() {
#ifdef Q_OS_WIN
    QVERIFY2(startServer(), "no sound server: run under tests/win32/with-sound-server");
    // Wine's drive Z: is the Unix root.
    const QString recording = QStringLiteral("Z:") + qEnvironmentVariable("ARCWISE_TEST_RECORDING");
    const auto stopRecorder = [] {};
#else
    QVERIFY2(startServer(), "pulseaudio did not start: install scripts/packages.d/sound.txt");
    const QString socket = dir_.filePath(QStringLiteral("native"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socket), 10000);
    const QString parec = QStandardPaths::findExecutable(QStringLiteral("parec"));
    QVERIFY2(!parec.isEmpty(), "parec is missing: install scripts/packages.d/sound.txt");

    QProcess recorder;
    const QString recording = dir_.filePath(QStringLiteral("flight.raw"));
    recorder.setStandardOutputFile(recording);
    recorder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    recorder.start(parec, {QStringLiteral("--server=unix:") + socket, QStringLiteral("--device=arcwise.monitor"),
                           QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"),
                           QStringLiteral("--channels=2"), QStringLiteral("--raw"), QStringLiteral("--latency-msec=20")});
    QVERIFY(recorder.waitForStarted(10000));
    const auto stopRecorder = [&recorder] {
        recorder.terminate();
        if (!recorder.waitForFinished(5000))
            recorder.kill();
        recorder.waitForFinished(5000);
    };
#endif
    auto endRecorder = qScopeGuard(stopRecorder);
    // Recording before the first tone.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(recording).size() > 0, 10000);
    qInfo("the server runs and its sink is recorded");

    // A tone first, played and ended before the flight, as a student's step before P: through
    // ALSA's plugin for the server, the stream takes over a second to start flowing.
    std::vector<double> expected;
    QString heardSoFar;
    const auto recorded = [&recording, &heardSoFar](std::size_t tones) {
        int clipped = 0;
        const std::vector<double> wave = readRecording(recording, clipped);
        const std::vector<testsupport::Stretch> found = tonesIn(wave);
        heardSoFar = QStringLiteral("%1 tones in %2 s").arg(found.size()).arg(double(wave.size()) / kSampleRate);
        // The last tone is whole once a tenth of a second of silence follows it.
        return found.size() >= tones && wave.size() > found.back().end + kSampleRate / 10;
    };
    {
        SoundDevice device;
        Field2 f(device);
        const auto& dots = f.stop->surface().plotRecord().dots();
        expected.push_back(dotTone(dots.back().centre, f.stop->surface().soundArea()).frequency);
        for (const PlottedDot& dot : dots)
            expected.push_back(dotTone(dot.centre, f.stop->surface().soundArea()).frequency);
        QTest::keyClick(f.stop, Qt::Key_End);
        QTRY_VERIFY2_WITH_TIMEOUT(recorded(1), qPrintable(heardSoFar), 20000);
        qInfo("the first tone is recorded; the flight plays");
        QTest::keyClick(f.stop, Qt::Key_P);
        QTRY_VERIFY_WITH_TIMEOUT(!f.stop->playingFlight(), 20000);
        QTRY_VERIFY2_WITH_TIMEOUT(recorded(expected.size()), qPrintable(heardSoFar), 10000);
    }
    stopRecorder();
    endRecorder.dismiss();
    int clipped = 0;
    const std::vector<double> wave = readRecording(recording, clipped);
    if (const QByteArray keep = qgetenv("ARCWISE_SOUND_RECORDING"); !keep.isEmpty())
        QFile::copy(recording, QFile::decodeName(keep));
    QCOMPARE(clipped, 0);
    QVERIFY(testsupport::peak(wave) < 1.0);
    const std::vector<testsupport::Stretch> tones = tonesIn(wave);
    QCOMPARE(tones.size(), expected.size());
    QStringList heard;
    for (std::size_t i = 0; i < tones.size(); ++i) {
        const std::vector<double> tone(wave.begin() + tones[i].begin, wave.begin() + tones[i].end);
        const double pitch = zeroCrossingFrequency(tone, kSampleRate);
        heard << QString::number(pitch, 'f', 1);
        ARCWISE_COMPARE_NEAR(pitch, expected[i], expected[i] * 0.01);
    }
    qInfo("recorded pitches (Hz): %s", qPrintable(heard.join(QLatin1Char(' '))));
    endServer();
#ifndef Q_OS_WIN
    QCOMPARE(server_.state(), QProcess::NotRunning);
#endif
}

QTEST_MAIN(SoundDeviceTest)
#include "tst_sound_device.moc"
