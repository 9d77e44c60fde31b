#include "TestSupport.h"
#include "ToneAnalysis.h"
#include "WindowTest.h"

#include <Field1Windows.h>
#include <Field2Windows.h>
#include <MDIForm1.h>
#include <PlotStop.h>
#include <ShellWindows.h>
#include <Sonification.h>
#include <Sound.h>
#include <Surface.h>
#include <Twips.h>
#include <frmField.h>
#include <frmField2.h>

#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <numbers>

using namespace lab;
using shell::MDIForm1;
using shell::WindowId;
using testsupport::amplitudeAt;
using testsupport::channel;
using testsupport::mono;
using testsupport::peak;
using testsupport::rms;
using testsupport::zeroCrossingFrequency;

namespace {

// Keeps what the plot would have played, in place of the device.
struct Recorder : SoundOutput {
    void play(std::vector<float> samples) override { tones.push_back(std::move(samples)); }
    void stop() override { ++stops; }
    std::vector<std::vector<float>> tones;
    int stops = 0;
};

// The pitch a tone was heard at, and where between the speakers, as an angle: 0 all left,
// pi/2 all right.
double heardPitch(const std::vector<float>& samples) { return zeroCrossingFrequency(mono(samples), kSampleRate); }
double heardPlace(const std::vector<float>& samples) {
    return std::atan2(rms(channel(samples, 1)), rms(channel(samples, 0)));
}

// Both fields in a frame, with the program's sound going to a recorder.
struct Fields {
    explicit Fields(QSize frameSize = QSize(1600, 1200)) {
        program.sound.setOutput(&recorder);
        frame.endProgram = [] {};
        shell::registerWindows(frame);
        field1::registerWindows(frame);
        field2::registerWindows(frame);
        frame.resize(frameSize);
        frame.show();
        frame.Form_Load();
    }
    // Opens a field, plots its default flight and gives the plot the keyboard.
    PlotStop* plotDefault(WindowId id) {
        frame.open(id);
        Surface* surface = nullptr;
        if (id == WindowId::frmField) {
            auto* f = frame.formAs<field1::frmField>(id);
            f->cmdStart->click();
            surface = f->surface;
        } else {
            auto* f = frame.formAs<field2::frmField2>(id);
            f->Command1->click();
            surface = f->surface;
        }
        frame.activateWindow();
        if (!QTest::qWaitForWindowActive(&frame))
            qWarning("the frame did not become active");
        PlotStop* stop = surface->plotStop();
        stop->setFocus(Qt::TabFocusReason);
        return stop;
    }
    Recorder recorder;
    Program program;
    MDIForm1 frame{program};
};

// A surface of 600 x 500 pixels with five dots across it and its plot stop sounding into a
// recorder.
struct Plot {
    Plot() {
        sound.setOutput(&recorder);
        surface.resize(600, 500);
        surface.show();
        before = new QPushButton(QStringLiteral("Before"), &surface);
        before->show();
        stop = surface.addPlotStop(&sound);
        for (int i = 1; i <= 5; ++i) {
            surface.PlotDot(1500 * i, 7000 - 1200 * i, 50, Qt::blue);
            surface.describeLastDot(i, QStringLiteral("%1 seconds").arg(i), {});
        }
        surface.activateWindow();
        if (!QTest::qWaitForWindowActive(&surface))
            qWarning("the surface did not become active");
        stop->setFocus(Qt::TabFocusReason);
    }
    Recorder recorder;
    Sound sound;
    const lab::Zoom zoom;
    Surface surface{zoom};
    QPushButton* before;
    PlotStop* stop;
};

} // namespace

class SoundTest : public testsupport::WindowTest {
    Q_OBJECT
private slots:
    void init();

    void dotTone_data();
    void dotTone();
    void synthesisedTone_data();
    void synthesisedTone();

    void defaultFlights_data();
    void defaultFlights();
    void defaultFlightsSpanTheFieldsPlot_data();
    void defaultFlightsSpanTheFieldsPlot();
    void flightSoundsTheSameOnEveryScreen_data();
    void flightSoundsTheSameOnEveryScreen();
    void flightPlaysEveryDotInOrder();
    void anyKeyEndsTheFlight_data();
    void anyKeyEndsTheFlight();
    void clearingLeavingOrClosingEndsTheFlight_data();
    void clearingLeavingOrClosingEndsTheFlight();
    void switchIsRemembered();
    void crosshairTicksOnlyFromTheKeys();

private:
    QTemporaryDir settings_;
};

// Settings of the test's own, never the user's.
void SoundTest::init() {
    QVERIFY(settings_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_.path());
    QSettings(QLatin1String(kOrganizationName), QLatin1String(kApplicationTitle)).clear();
}

// A field drawn over 9000 x 6000 twips. Pitches go up two octaves from 220 Hz at the bottom: a
// quarter of the way up is 220 * 4^0.25 = 311.13 Hz, half-way 440 Hz. Beyond an edge the dot
// sounds duller, at the edge's pitch or place.
void SoundTest::dotTone_data() {
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("pan");
    QTest::addColumn<bool>("dull");
    const double nan = std::nan("");
    QTest::newRow("bottom, middle") << QPointF(4500, 6000) << 220.0 << 0.0 << false;
    QTest::newRow("top") << QPointF(4500, 0) << 880.0 << 0.0 << false;
    QTest::newRow("half-way up") << QPointF(4500, 3000) << 440.0 << 0.0 << false;
    QTest::newRow("a quarter up") << QPointF(4500, 4500) << 311.127 << 0.0 << false;
    QTest::newRow("left edge") << QPointF(0, 3000) << 440.0 << -1.0 << false;
    QTest::newRow("a quarter across") << QPointF(2250, 3000) << 440.0 << -0.5 << false;
    QTest::newRow("right edge") << QPointF(9000, 3000) << 440.0 << 1.0 << false;
    QTest::newRow("beyond the bottom") << QPointF(4500, 6001) << 220.0 << 0.0 << true;
    QTest::newRow("far beyond the bottom") << QPointF(4500, 1e9) << 220.0 << 0.0 << true;
    QTest::newRow("beyond the top") << QPointF(4500, -1) << 880.0 << 0.0 << true;
    QTest::newRow("beyond the right") << QPointF(9500, 3000) << 440.0 << 1.0 << true;
    QTest::newRow("beyond the left") << QPointF(-500, 4500) << 311.127 << -1.0 << true;
    QTest::newRow("across is not a number") << QPointF(nan, 3000) << 440.0 << 1.0 << true;
    QTest::newRow("height is not a number") << QPointF(4500, nan) << 220.0 << 0.0 << true;
}

void SoundTest::dotTone() {
    QFETCH(QPointF, centre);
    QFETCH(double, frequency);
    QFETCH(double, pan);
    QFETCH(bool, dull);
    const Tone tone = lab::dotTone(centre, QRectF(0, 0, 9000, 6000));
    ARCWISE_COMPARE_NEAR(tone.frequency, frequency, 0.001);
    ARCWISE_COMPARE_NEAR(tone.pan, pan, 1e-12);
    QCOMPARE(tone.dull, dull);
    ARCWISE_COMPARE_NEAR(tone.seconds, 0.120, 1e-12);
}

void SoundTest::synthesisedTone_data() {
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("pan");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<bool>("dull");
    QTest::newRow("lowest, middle") << 220.0 << 0.0 << 0.120 << false;
    QTest::newRow("half-way, left") << 440.0 << -1.0 << 0.120 << false;
    QTest::newRow("highest, right") << 880.0 << 1.0 << 0.120 << false;
    QTest::newRow("a quarter across") << 311.127 << -0.5 << 0.120 << false;
    QTest::newRow("beyond an edge") << 220.0 << 0.5 << 0.120 << true;
    QTest::newRow("tick") << 1760.0 << 0.0 << 0.030 << false;
}

void SoundTest::synthesisedTone() {
    QFETCH(double, frequency);
    QFETCH(double, pan);
    QFETCH(double, seconds);
    QFETCH(bool, dull);
    const std::vector<float> samples = synthesise(Tone{frequency, pan, seconds, dull});
    QCOMPARE(samples.size(), 2 * std::size_t(std::lround(seconds * kSampleRate)));
    ARCWISE_COMPARE_NEAR(heardPitch(samples), frequency, frequency * 0.002);
    // Equal power: the angle of (left, right) loudness goes from 0 to pi/2 across the pan.
    ARCWISE_COMPARE_NEAR(heardPlace(samples), (pan + 1) * std::numbers::pi / 4, 0.01);

    // Never near full scale, in either ear.
    const std::vector<double> left = channel(samples, 0), right = channel(samples, 1);
    const double loudest = std::max(peak(left), peak(right));
    QVERIFY2(loudest > 0.1 && loudest <= 0.5, qPrintable(QString::number(loudest)));
    // Soft start and end: silence at the ends, and the first and last millisecond well below
    // the loudest.
    QCOMPARE(samples.front(), 0.0f);
    QCOMPARE(samples[1], 0.0f);
    const std::vector<double> wave = mono(samples);
    const std::size_t ms = kSampleRate / 1000;
    const double startPeak = peak(std::vector<double>(wave.begin(), wave.begin() + ms));
    const double endPeak = peak(std::vector<double>(wave.end() - ms, wave.end()));
    const double wholePeak = peak(wave);
    QVERIFY2(startPeak < 0.05 * wholePeak, qPrintable(QString::number(startPeak / wholePeak)));
    QVERIFY2(endPeak < 0.05 * wholePeak, qPrintable(QString::number(endPeak / wholePeak)));
    QVERIFY(std::abs(wave.back()) < 0.001 * wholePeak);

    // A dot inside has overtones; beyond an edge it is a plain, duller sine.
    const double overtone = amplitudeAt(wave, 2 * frequency, kSampleRate) / amplitudeAt(wave, frequency, kSampleRate);
    if (dull)
        QVERIFY2(overtone < 0.01, qPrintable(QString::number(overtone)));
    else
        QVERIFY2(overtone > 0.15, qPrintable(QString::number(overtone)));
}

// Each field's default flight, stepped through with Home and the right arrow: one tone a dot, at
// the pitch of its height on the field and placed by its distance across. Field 1's projectile
// falls further every second, so its pitch falls with every dot; Field 2's rises and falls back,
// so its pitches climb to the top dot and come down through the same pitches.
void SoundTest::defaultFlights_data() {
    QTest::addColumn<int>("field");
    QTest::newRow("Field 1") << int(WindowId::frmField);
    QTest::newRow("Field 2") << int(WindowId::frmField2);
}

void SoundTest::defaultFlights() {
    QFETCH(int, field);
    Fields f;
    PlotStop* stop = f.plotDefault(WindowId(field));
    const auto& dots = stop->surface().plotRecord().dots();
    const int count = int(dots.size());
    QVERIFY(count > 2);
    QTest::keyClick(stop, Qt::Key_Home);
    for (int i = 1; i < count; ++i)
        QTest::keyClick(stop, Qt::Key_Right);
    QCOMPARE(int(f.recorder.tones.size()), count);

    const QRectF area = stop->surface().soundArea();
    std::vector<double> pitches;
    for (int i = 0; i < count; ++i) {
        const std::vector<float>& tone = f.recorder.tones[i];
        QCOMPARE(tone.size(), 2 * std::size_t(std::lround(0.120 * kSampleRate)));
        // Up the field from its bottom, as a fraction of its height.
        const double up = std::clamp((area.bottom() - dots[i].centre.y()) / area.height(), 0.0, 1.0);
        pitches.push_back(heardPitch(tone));
        ARCWISE_COMPARE_NEAR(pitches.back(), 220 * std::pow(4.0, up), 2.0);
        const double across = std::clamp((dots[i].centre.x() - area.left()) / area.width(), 0.0, 1.0);
        ARCWISE_COMPARE_NEAR(heardPlace(tone), across * std::numbers::pi / 2, 0.01);
        if (i > 0)
            QVERIFY2(heardPlace(tone) >= heardPlace(f.recorder.tones[i - 1]), "the flight goes to the right");
    }
    if (field == int(WindowId::frmField)) {
        for (int i = 1; i < count; ++i)
            QVERIFY2(pitches[i] < pitches[i - 1], qPrintable(QStringLiteral("second %1").arg(i + 1)));
    } else {
        const int top = int(std::max_element(pitches.begin(), pitches.end()) - pitches.begin());
        QVERIFY(top > 0 && top < count - 1);
        for (int i = 1; i <= top; ++i)
            QVERIFY2(pitches[i] > pitches[i - 1], qPrintable(QStringLiteral("rising at %1").arg(i)));
        for (int i = top + 1; i < count; ++i)
            QVERIFY2(pitches[i] < pitches[i - 1], qPrintable(QStringLiteral("falling at %1").arg(i)));
        // Symmetric about the top: the way down passes the pitches of the way up. The dots come at
        // equal steps of time, and the top of the flight lies within half a step of the top dot,
        // so the dot i steps after the top dot is as high as one between i - 1 and i + 1 steps
        // before it.
        for (int i = 1; top - i - 1 >= 0 && top + i < count; ++i) {
            const auto [low, high] = std::minmax(pitches[top - i - 1], pitches[top - i + 1]);
            QVERIFY2(pitches[top + i] >= low && pitches[top + i] <= high,
                     qPrintable(QStringLiteral("%1 steps after the top: %2 Hz, not between %3 and %4 Hz")
                                    .arg(i)
                                    .arg(pitches[top + i])
                                    .arg(low)
                                    .arg(high)));
        }
    }
}

// The tone of a dot follows its place within the field's own plot, as the design draws it:
//   Field 1: across from the elevation's face (x 1320) to the right end of the horizontal scale
//   (1080 + 9135 = 10215), down from the launch point's level (y 500) to the floor (y 7215);
//   Field 2: across from the launch point (x 1500) to the right end of the ground line (9840), up
//   from the ground line (y 6000) to the top line (y 480).
// pitch = 220 * 4^up, up = (bottom - y) / (bottom - top); pan = 2 (x - left) / (right - left) - 1.
// The dots by hand:
//   Field 1 (v 500, 12 s, Y magnifier 10): x = 1300 + 500 t, y = 500 + 49 t^2. Second 1 at
//   (1800, 549): up 6666/6715, 871.2 Hz, pan -0.8921; it is also the top dot. Second 12 at
//   (7300, 7556) lies below the floor: 220 Hz, dull, pan 2 * 5980/8895 - 1 = 0.3446.
//   Field 2 (45 degrees with pi as 3.14, 100 m/s, 30 intervals, magnifiers 8 and 20): vx = 70.7388,
//   vy = 70.6825, T = 14.425, the step T/30 = 0.48083 from t = 1/30. Interval 1 at (1518.9, 5953.0):
//   222.6 Hz, pan -0.9955; the top, interval 16 at t = 7.2458, (5600.4, 902.2): 791.5 Hz, pan
//   -0.0167; the last, interval 30 at t = 13.9775, (9410.1, 5387.0): 256.6 Hz, pan 0.8969.
void SoundTest::defaultFlightsSpanTheFieldsPlot_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("which"); // the first, the top or the last dot
    QTest::addColumn<double>("pitch");
    QTest::addColumn<double>("pan");
    QTest::addColumn<bool>("dull");
    const int one = int(WindowId::frmField);
    const int two = int(WindowId::frmField2);
    QTest::newRow("Field 1, second 1") << one << "first" << 871.2 << -0.8921 << false;
    QTest::newRow("Field 1, the top dot is second 1") << one << "top" << 871.2 << -0.8921 << false;
    QTest::newRow("Field 1, second 12 below the floor") << one << "last" << 220.0 << 0.3446 << true;
    QTest::newRow("Field 2, interval 1") << two << "first" << 222.6 << -0.9955 << false;
    QTest::newRow("Field 2, the top, interval 16") << two << "top" << 791.5 << -0.0167 << false;
    QTest::newRow("Field 2, interval 30") << two << "last" << 256.6 << 0.8969 << false;
}

void SoundTest::defaultFlightsSpanTheFieldsPlot() {
    QFETCH(int, field);
    QFETCH(QString, which);
    QFETCH(double, pitch);
    QFETCH(double, pan);
    QFETCH(bool, dull);
    Fields f;
    PlotStop* stop = f.plotDefault(WindowId(field));
    const auto& dots = stop->surface().plotRecord().dots();
    QCOMPARE(int(dots.size()), field == int(WindowId::frmField) ? 12 : 30);
    std::vector<Tone> tones;
    for (const auto& dot : dots)
        tones.push_back(lab::dotTone(dot.centre, stop->surface().soundArea()));
    const auto highest = std::min_element(dots.begin(), dots.end(), [](const auto& a, const auto& b) {
        return a.centre.y() < b.centre.y();
    });
    const std::size_t index = which == "first" ? 0 : which == "last" ? dots.size() - 1 : std::size_t(highest - dots.begin());
    ARCWISE_COMPARE_NEAR(tones[index].frequency, pitch, 0.1);
    ARCWISE_COMPARE_NEAR(tones[index].pan, pan, 0.0005);
    QCOMPARE(tones[index].dull, dull);

    // The whole flight: Field 2's starts at the left ear and lands at the right, Field 1's falls
    // with every second from the left to the right.
    if (field == int(WindowId::frmField2)) {
        QVERIFY2(tones.front().pan < -0.8, qPrintable(QString::number(tones.front().pan)));
        QVERIFY2(tones.back().pan > 0.6, qPrintable(QString::number(tones.back().pan)));
    } else {
        for (std::size_t i = 1; i < tones.size(); ++i) {
            QVERIFY2(tones[i].frequency < tones[i - 1].frequency, qPrintable(QStringLiteral("second %1").arg(i + 1)));
            QVERIFY2(tones[i].pan > tones[i - 1].pan, qPrintable(QStringLiteral("second %1").arg(i + 1)));
        }
    }
}

void SoundTest::flightSoundsTheSameOnEveryScreen_data() {
    QTest::addColumn<int>("field");
    QTest::newRow("Field 1") << int(WindowId::frmField);
    QTest::newRow("Field 2") << int(WindowId::frmField2);
}

// A blind student compares flights by ear: the same inputs give the same samples on a laptop, on a
// projector and at any zoom.
void SoundTest::flightSoundsTheSameOnEveryScreen() {
    QFETCH(int, field);
    const auto flight = [field](QSize screen, int zoom) {
        Fields f(screen);
        f.frame.setZoom(zoom);
        PlotStop* stop = f.plotDefault(WindowId(field));
        QTest::keyClick(stop, Qt::Key_P);
        return f.recorder.tones;
    };
    const auto school = flight(QSize(1600, 1200), 100);
    QCOMPARE(int(school.size()), 1);
    QVERIFY(!school.front().empty());
    QVERIFY2(flight(QSize(1600, 1200), 250) == school, "zoom 250 %");
    QVERIFY2(flight(QSize(1366, 768), 100) == school, "a 1366 x 768 screen");
    QVERIFY2(flight(QSize(1920, 1080), 100) == school, "a 1920 x 1080 screen");
}

void SoundTest::flightPlaysEveryDotInOrder() {
    Fields f;
    PlotStop* stop = f.plotDefault(WindowId::frmField2);
    const int count = int(stop->surface().plotRecord().dots().size());
    QTest::keyClick(stop, Qt::Key_End);
    QTest::keyClick(stop, Qt::Key_Home);
    for (int i = 1; i < count; ++i)
        QTest::keyClick(stop, Qt::Key_Right);
    const std::vector<std::vector<float>> stepped(f.recorder.tones.begin() + 1, f.recorder.tones.end());
    f.recorder.tones.clear();

    QTest::keyClick(stop, Qt::Key_P);
    QVERIFY(stop->playingFlight());
    // The flight is handed over at once, as one piece: each dot's tone a step after the one
    // before, silence between. The first dot is current.
    QCOMPARE(int(f.recorder.tones.size()), 1);
    QCOMPARE(stop->current(), 0);
    const std::vector<float> flight = f.recorder.tones.front();
    const std::size_t step = 2 * std::size_t(std::lround(kFlightStepMilliseconds * kSampleRate / 1000.0));
    QCOMPARE(flight.size(), (stepped.size() - 1) * step + stepped.back().size());
    for (std::size_t i = 0; i < stepped.size(); ++i) {
        const auto at = flight.begin() + std::ptrdiff_t(i * step);
        QVERIFY2(std::equal(stepped[i].begin(), stepped[i].end(), at), qPrintable(QString::number(i)));
        if (i + 1 < stepped.size())
            QVERIFY(std::all_of(at + std::ptrdiff_t(stepped[i].size()), at + std::ptrdiff_t(step),
                                [](float s) { return s == 0; }));
    }
    // The current dot steps with the sound, to the last.
    QTRY_COMPARE(stop->current(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!stop->playingFlight(), 30000);
    QCOMPARE(int(f.recorder.tones.size()), 1);
    QCOMPARE(f.recorder.stops, 0); // ended on its own: nothing cut off
    QCOMPARE(stop->current(), count - 1);
    QCOMPARE(QApplication::focusWidget(), stop);
}

// The key that ends the flight does what it always does from where the flight stopped, except P,
// which would start it again.
void SoundTest::anyKeyEndsTheFlight_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("keepsFocus");
    QTest::newRow("P") << int(Qt::Key_P) << int(Qt::NoModifier) << 1 << true;
    QTest::newRow("right arrow") << int(Qt::Key_Right) << int(Qt::NoModifier) << 2 << true;
    QTest::newRow("left arrow") << int(Qt::Key_Left) << int(Qt::NoModifier) << 0 << true;
    QTest::newRow("End") << int(Qt::Key_End) << int(Qt::NoModifier) << 4 << true;
    QTest::newRow("a letter") << int(Qt::Key_A) << int(Qt::NoModifier) << 1 << true;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << 1 << true;
    QTest::newRow("Ctrl+P") << int(Qt::Key_P) << int(Qt::ControlModifier) << 1 << true;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier) << 1 << false;
}

void SoundTest::anyKeyEndsTheFlight() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, current);
    QFETCH(bool, keepsFocus);
    Plot p;
    QTest::keyClick(p.stop, Qt::Key_P);
    QTRY_COMPARE(p.stop->current(), 1);
    const int stops = p.recorder.stops;
    QTest::keyClick(p.stop, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(!p.stop->playingFlight());
    QCOMPARE(p.recorder.stops, stops + 1);
    QCOMPARE(p.stop->current(), current);
    QCOMPARE(p.stop->hasFocus(), keepsFocus);
}

void SoundTest::clearingLeavingOrClosingEndsTheFlight_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Clear") << QStringLiteral("clear");
    QTest::newRow("a click on a button") << QStringLiteral("click");
    QTest::newRow("closing the window") << QStringLiteral("close");
}

void SoundTest::clearingLeavingOrClosingEndsTheFlight() {
    QFETCH(QString, how);
    Fields f;
    PlotStop* stop = f.plotDefault(WindowId::frmField2);
    auto* field = f.frame.formAs<field2::frmField2>(WindowId::frmField2);
    QTest::keyClick(stop, Qt::Key_P);
    QVERIFY(stop->playingFlight());
    QPointer<PlotStop> guard(stop);
    if (how == QLatin1String("clear")) {
        field->Command3->click(); // the focus stays on the plot
        QVERIFY(stop->hasFocus());
        QVERIFY(!stop->playingFlight());
    } else if (how == QLatin1String("click")) {
        QTest::mouseClick(field->Command1, Qt::LeftButton);
        QVERIFY(!stop->hasFocus());
        QVERIFY(!stop->playingFlight());
    } else {
        f.frame.close(WindowId::frmField2);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());
    }
    // What still sounded is cut off.
    QCOMPARE(f.recorder.stops, 1);
}

// The announcement of the switch is heard through Orca (tests/a11y/orca_exercise.py): offscreen,
// Qt has no accessibility bridge to hand it to.
void SoundTest::switchIsRemembered() {
    {
        Plot p;
        QVERIFY(p.sound.enabled()); // on, the first time
        QTest::keyClick(p.stop, Qt::Key_M);
        QVERIFY(!p.sound.enabled());
        QCOMPARE(p.recorder.stops, 1);
        // Off: the keys step as before, but nothing sounds, and P plays no flight.
        QTest::keyClick(p.stop, Qt::Key_Right);
        QCOMPARE(p.stop->current(), 1);
        QTest::keyClick(p.stop, Qt::Key_P);
        QVERIFY(!p.stop->playingFlight());
        QVERIFY(p.recorder.tones.empty());
    }
    {
        // The next run remembers it.
        Plot p;
        QVERIFY(!p.sound.enabled());
        // Kept where the program keeps its settings, under the maker's and the program's names.
#ifdef Q_OS_WIN
        // On Windows that is the user's part of the registry.
        const QSettings kept(QStringLiteral("HKEY_CURRENT_USER\\Software\\Pellmore Software\\Arcwise"),
                             QSettings::NativeFormat);
#else
        const QString file = settings_.filePath(QStringLiteral("Pellmore Software/Arcwise.conf"));
        QVERIFY2(QFileInfo::exists(file), qPrintable(file));
        const QSettings kept(file, QSettings::IniFormat);
#endif
        QVERIFY(kept.contains(QStringLiteral("sound")));
        QCOMPARE(kept.value(QStringLiteral("sound")).toBool(), false);
        QTest::keyClick(p.stop, Qt::Key_M);
        QVERIFY(p.sound.enabled());
        QTest::keyClick(p.stop, Qt::Key_Right);
        QCOMPARE(int(p.recorder.tones.size()), 1);
    }
    Plot p;
    QVERIFY(p.sound.enabled());
}

// Field 1's vertical line moved across its default plot: the bar ticks as the line reaches a dot
// when the keys move it, never when the mouse or the program does.
void SoundTest::crosshairTicksOnlyFromTheKeys() {
    Fields f;
    f.plotDefault(WindowId::frmField);
    auto* field = f.frame.formAs<field1::frmField>(WindowId::frmField);
    QScrollBar* bar = field->HScroll1;
    const Surface& surface = *field->surface;
    const auto onADot = [&] { return !surface.plotRecord().crossedBy(field->Line7->p1(), field->Line7->p2()).empty(); };

    // The bar's value where its line first reaches a dot, from its lowest.
    bar->setValue(bar->minimum());
    int reaches = -1;
    for (int v = bar->minimum(); v <= bar->maximum() && reaches < 0; ++v) {
        bar->setValue(v);
        if (onADot())
            reaches = v;
    }
    QVERIFY(reaches > bar->minimum() + 1);
    QVERIFY(f.recorder.tones.empty()); // the program's own moves

    // The mouse: a click on the bar's right arrow steps it as the key does.
    bar->setValue(reaches - 1);
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.subControls = QStyle::SC_All;
    const QRect addLine = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddLine, bar);
    QTest::mouseClick(bar, Qt::LeftButton, {}, addLine.center());
    QCOMPARE(bar->value(), reaches);
    QVERIFY(f.recorder.tones.empty());

    // The keys.
    bar->setValue(reaches - 1);
    bar->setFocus(Qt::TabFocusReason);
    QTest::keyClick(bar, bar->orientation() == Qt::Horizontal ? Qt::Key_Right : Qt::Key_Down);
    QCOMPARE(bar->value(), reaches);
    QCOMPARE(int(f.recorder.tones.size()), 1);
    const std::vector<float>& tick = f.recorder.tones.front();
    QCOMPARE(tick.size(), 2 * std::size_t(std::lround(0.030 * kSampleRate)));
    ARCWISE_COMPARE_NEAR(heardPitch(tick), 1760, 5);
    // Not again while the line stays on the dot.
    QTest::keyClick(bar, bar->orientation() == Qt::Horizontal ? Qt::Key_Right : Qt::Key_Down);
    QCOMPARE(int(f.recorder.tones.size()), 1);

    // Page Down, the keyboard's big step, which is how a student crosses the field: its page (a
    // hundredth of the range) is less than a dot's width, so one press from just before the dot
    // lands on it.
    // Between two presses the event loop runs, as it does between a student's keys.
    QCoreApplication::processEvents();
    bar->setValue(reaches - 1);
    QTest::keyClick(bar, Qt::Key_PageDown);
    QVERIFY(onADot());
    QCOMPARE(int(f.recorder.tones.size()), 2);
    ARCWISE_COMPARE_NEAR(heardPitch(f.recorder.tones.back()), 1760, 5);
}

QTEST_MAIN(SoundTest)
#include "tst_sound.moc"
