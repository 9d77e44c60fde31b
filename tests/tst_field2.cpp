#include "TestSupport.h"
#include "WindowTest.h"

#include <Field1Windows.h>
#include <Field2Windows.h>
#include <MDIForm1.h>
#include <NewProblem.h>
#include <NumberText.h>
#include <PlotStop.h>
#include <ShellWindows.h>
#include <Trajectory2.h>
#include <frmField.h>
#include <frmField2.h>

#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <cfloat>
#include <cmath>

using field2::Launch;
using field2::Motion;
using field2::Stop;
using shell::ChildForm;
using shell::MDIForm1;
using shell::WindowId;

Q_DECLARE_METATYPE(field2::Launch)
Q_DECLARE_METATYPE(field2::Motion)
Q_DECLARE_METATYPE(field2::Display)
Q_DECLARE_METATYPE(field2::Stop)

namespace {

// The sample values of the window as it opens: angle 45, velocity 100, 30 intervals, H 8, V 20.
Launch sample(Motion motion = Motion::HorizontalAndVertical,
              field2::Display display = field2::Display::None) {
    return {45, 100, 30, 8, 20, motion, display};
}

// Reference numbers for the sample, worked out by hand from the formulas (pi as 3.14):
// r = 0.785, vx = 70.7388 m/s, vy = 70.6825 m/s, T = 2 vy / 9.8 = 14.4250 s, step T/30 = 0.48083 s.
// Interval k is at t = 1/30 + (k - 1) T/30.
constexpr double kSampleFlightTime = 14.425003696;
// Interval 2, t = 0.514167 s: x = 36.3716 m, y = 35.0472 m.
constexpr QPointF kSampleDot2{1790.972444, 5299.055945};
// Interval 30, t = 13.977504 s: x = 988.7522 m, y = 30.6492 m.
constexpr QPointF kSampleDot30{9410.017648, 5387.016412};

// A window standing in for an instruction window that Field 2's menu opens.
class ProbeForm : public ChildForm {
    Q_OBJECT
public:
    ProbeForm(MDIForm1& frame, WindowId id) : ChildForm(frame, id) {}
};

struct Fixture {
    explicit Fixture(bool withField1 = false) {
        shell::registerWindows(frame);
        field2::registerWindows(frame);
        if (withField1)
            field1::registerWindows(frame);
        for (WindowId id : {WindowId::frmthe2, WindowId::frmHelp6, WindowId::frmHelp5})
            frame.registerWindow(id, [id](MDIForm1& f) { return new ProbeForm(f, id); });
        // The offscreen screen leaves a maximized frame at its restored size, too small for the
        // field (11655 x 7200 twips); a frame of a common screen's size holds all of it.
        frame.resize(1024, 768);
        frame.showMaximized();
        frame.Form_Load();
        frame.open(WindowId::frmField2);
    }
    field2::frmField2* field() const { return frame.formAs<field2::frmField2>(WindowId::frmField2); }

    lab::Program program;
    MDIForm1 frame{program};
};

// How much ink the drawing layer holds in a rectangle of pixels: coverage summed, so that an
// anti-aliased ring counts by its area.
double inkArea(const QImage& layer, QRect pixels = {}) {
    if (pixels.isNull())
        pixels = layer.rect();
    pixels &= layer.rect();
    double area = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            area += qAlpha(layer.pixel(x, y)) / 255.0;
    return area;
}

// The rightmost column of a pixel rectangle with ink in it, or -1.
int rightmostInk(const QImage& layer, QRect pixels) {
    for (int x = pixels.right(); x >= pixels.left(); --x)
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            if (qAlpha(layer.pixel(x, y)) > 0)
                return x;
    return -1;
}

// A ring of radius r and pen w covers about 2 pi r w.
double ringArea(double radiusTwips, int pen) { return 2 * M_PI * lab::Zoom().toPixels(radiusTwips) * pen; }

// Whether a one-pixel red line crosses pixel row y (or its neighbour, for the pen's rounding) at column x.
bool redLineAt(const QImage& img, int x, int y) {
    for (int row = y - 1; row <= y + 1; ++row)
        if (img.pixelColor(x, row) == QColor(255, 0, 0))
            return true;
    return false;
}

} // namespace

class Field2Test : public testsupport::WindowTest {
    Q_OBJECT
private slots:
    // The plot without a window.
    void trajectory_data();
    void trajectory();
    void sampleIntervals();
    void labels_data();
    void labels();
    void verticalOnlyDrawsTheRisingHalf();
    void newProblem_data();
    void newProblem();

    // The window.
    void opening();
    void samplePlot();
    void dotsAreSaidWithShortDistances();
    void motionTypes_data();
    void motionTypes();
    void displayOptionsOnTheWindow_data();
    void displayOptionsOnTheWindow();
    void labelsAfterTheTopStartAtTheLeftEdge();
    void noIntervalsEndsQuietly_data();
    void noIntervalsEndsQuietly();
    void inputsBeyondTheScreenDrawNothing_data();
    void inputsBeyondTheScreenDrawNothing();
    void clearKeepsThePenWidth_data();
    void clearKeepsThePenWidth();
    void resetKeepsTheVerticalMagnifier();
    void secondPlotKeepsOlderSlots();
    void menu();
    void closingACoveringWindowWipesThePlot();

    // Measuring tools, answers and new problems.
    void readouts_data();
    void readouts();
    void firstVerticalClickBringsTheLineToTheBar();
    void editingAMagnifierLeavesTheReadout();
    void answer_data();
    void answer();
    void answersAreSharedWithField1();
    void newProblemStaysInRange();
    void newProblemAtSecondZeroEnds();
    void newProblemsRepeatInAFreshProgram();

    void accessibleNames_data();
    void accessibleNames();
    void keyboardReachesEveryControl();
};

// ---- The plot without a window -------------------------------------------------------------

void Field2Test::trajectory_data() {
    QTest::addColumn<Launch>("launch");
    QTest::addColumn<int>("intervals");
    QTest::addColumn<Stop>("stop");
    QTest::addColumn<double>("landingX"); // twips; NaN when it has no value
    QTest::addColumn<QString>("flightLabel");
    QTest::addColumn<QString>("timeInterval");

    // Landing marker one step past interval 30, t = 14.458337 s: x = 1022.7658 m.
    QTest::newRow("sample values") << sample() << 30 << Stop::LoopEnded << 9682.1264 << "   t=  14.42 "
                                   << "0.03";
    // T = 0 < 1/n: no pass; marker at v/n = 3.33 m.
    QTest::newRow("angle 0") << Launch{0, 100, 30, 8, 20} << 0 << Stop::LoopEnded << 1526.6667 << "   t=  0 "
                             << "0.03";
    // T = -3.5421 s, negative step: one pass, below the ground at once; marker at vx/n = 3.2827 m.
    QTest::newRow("angle -10") << Launch{-10, 100, 30, 8, 20} << 0 << Stop::BelowGround << 1526.2619
                               << "   t= -3.55 "
                               << "0.03";
    // T = 0.017778 s < 1/30: no pass; marker at vx/n = 0.0332 m.
    QTest::newRow("angle 5, velocity 1")
        << Launch{5, 1, 30, 8, 20} << 0 << Stop::LoopEnded << 1500.2657 << "   t=  0.01 "
        << "0.03";
    // 1.57 rad: cos = 0.0008, the marker drifts to x = 1.6278 m.
    QTest::newRow("angle 90") << Launch{90, 100, 30, 8, 20} << 30 << Stop::LoopEnded << 1513.0225
                              << "   t=  20.4 "
                              << "0.03";
    // vx < 0: marker at -884.2776 m, far off the left edge.
    QTest::newRow("angle 120") << Launch{120, 100, 30, 8, 20} << 30 << Stop::LoopEnded << -5574.2205
                               << "   t=  17.68 "
                               << "0.03";
    // sin(3.14) = 0.0016, T = 0.0325 s < 1/30: no pass; marker at -3.3333 m.
    QTest::newRow("angle 180") << Launch{180, 100, 30, 8, 20} << 0 << Stop::LoopEnded << 1473.3334
                               << "   t=  0.03 "
                               << "0.03";
    QTest::newRow("velocity 0") << Launch{45, 0, 30, 8, 20} << 0 << Stop::LoopEnded << 1500.0 << "   t=  0 "
                                << "0.03";
    // Negative step, 1/n = -0.2 < T: no pass; marker at vx/n = -14.1478 m.
    QTest::newRow("n = -5") << Launch{45, 100, -5, 8, 20} << 0 << Stop::LoopEnded << 1386.8179
                            << "   t=  14.42 "
                            << "-0.2";
    QTest::newRow("negative vertical magnifier")
        << Launch{45, 100, 30, 8, -20} << 0 << Stop::BelowGround << 1518.8637 << "   t=  14.42 "
        << "0.03";
    // Interval 100 at t = 14.2906 s, the 101st would be at 14.4350 s > T.
    QTest::newRow("n = 100") << Launch{45, 100, 100, 8, 20} << 100 << Stop::LoopEnded << 9668.9218
                             << "   t=  14.42 "
                             << "0.01";
    // The 101st interval, t = 0.005 + 100 T/200 = 7.2175 s, ends the plot; marker at 510.5576 m.
    QTest::newRow("n = 200") << Launch{45, 100, 200, 8, 20} << 100 << Stop::LastInterval << 5584.4609
                             << "   t=  14.42 "
                             << "0";
    QTest::newRow("n = 0") << Launch{45, 100, 0, 8, 20} << 0 << Stop::NoIntervals << qQNaN() << ""
                           << "";
    QTest::newRow("n = -0") << Launch{45, 100, -0.0, 8, 20} << 0 << Stop::NoIntervals << qQNaN() << ""
                            << "";
    // Steps of 1.4e-299 s: only the 101st interval ends it.
    QTest::newRow("n = 1e300") << Launch{45, 100, 1e300, 8, 20} << 100 << Stop::LastInterval << 1500.0
                               << "   t=  14.42 "
                               << "0";
    // T = 1.44e-16 s and T/n rounds to 0: the time never moves on.
    QTest::newRow("step rounds to 0")
        << Launch{45, 1e-15, 1e308, 8, 20} << 100 << Stop::LastInterval << 1500.0 << "   t=  0 "
        << "0";
    // 1/n = 1e300 is past T at once.
    QTest::newRow("n = 1e-300") << Launch{45, 100, 1e-300, 8, 20} << 0 << Stop::LoopEnded << qQNaN()
                                << "   t=  14.42 "
                                << "1E+300";
    // The largest velocity straight up: T overflows, and from interval 2 on the height is not a
    // number, which never falls below the ground; the 101st interval ends it.
    QTest::newRow("velocity 1e999 at 90")
        << Launch{90, DBL_MAX, 30, 8, 20} << 100 << Stop::LastInterval << qQNaN() << "   t=   "
        << "0.03";
    // The angle in radians is infinite: no component has a value and no pass runs. The flight
    // time has no value either, and its label, at a landing marker with no position, is never
    // written (a null text here: not compared).
    QTest::newRow("angle 1e999") << Launch{DBL_MAX, 100, 30, 8, 20} << 0 << Stop::LoopEnded << qQNaN()
                                 << QString() << "0.03";
}

void Field2Test::trajectory() {
    QFETCH(Launch, launch);
    QFETCH(int, intervals);
    QFETCH(Stop, stop);
    QFETCH(double, landingX);
    QFETCH(QString, flightLabel);
    QFETCH(QString, timeInterval);

    const field2::Plot plot = field2::Trajectory(launch);
    QCOMPARE(int(plot.intervals.size()), intervals);
    QCOMPARE(plot.stop, stop);
    QCOMPARE(plot.timeInterval, timeInterval);
    if (!flightLabel.isNull())
        QCOMPARE(plot.flightLabel, flightLabel);
    for (int i = 0; i < intervals; ++i)
        QCOMPARE(plot.intervals[i].k, i + 1);
    if (stop == Stop::NoIntervals)
        return;
    QCOMPARE(plot.landing.y(), 6000.0);
    if (std::isnan(landingX))
        QVERIFY(!std::isfinite(plot.landing.x()) || std::abs(plot.landing.x()) > 1e6);
    else
        ARCWISE_COMPARE_NEAR(plot.landing.x(), landingX, 1e-3);
}

void Field2Test::sampleIntervals() {
    const field2::Plot plot = field2::Trajectory(sample());
    QCOMPARE(plot.intervals.size(), std::size_t(30));
    const field2::Interval& first = plot.intervals.front();
    ARCWISE_COMPARE_NEAR(first.t, 1.0 / 30, 1e-15);
    ARCWISE_COMPARE_NEAR(first.x, 2.357960897, 1e-8);
    ARCWISE_COMPARE_NEAR(first.y, 2.350639493, 1e-8);
    QVERIFY(first.dot);
    ARCWISE_COMPARE_NEAR(first.dot->x(), 1518.863687, 1e-5);
    ARCWISE_COMPARE_NEAR(first.dot->y(), 5952.987210, 1e-5);
    QCOMPARE(first.color, QColor(0, 0, 255));
    QVERIFY(!first.label);
    // Steps of T/30 from 1/30, not from T/30.
    ARCWISE_COMPARE_NEAR(plot.intervals[1].t - first.t, kSampleFlightTime / 30, 1e-8);
    ARCWISE_COMPARE_NEAR(plot.intervals[1].dot->x(), kSampleDot2.x(), 1e-5);
    ARCWISE_COMPARE_NEAR(plot.intervals[1].dot->y(), kSampleDot2.y(), 1e-5);
    ARCWISE_COMPARE_NEAR(plot.intervals.back().t, 13.977503573, 1e-8);
    ARCWISE_COMPARE_NEAR(plot.intervals.back().dot->x(), kSampleDot30.x(), 1e-5);
    ARCWISE_COMPARE_NEAR(plot.intervals.back().dot->y(), kSampleDot30.y(), 1e-5);
}

void Field2Test::labels_data() {
    QTest::addColumn<field2::Display>("display");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    QTest::newRow("None") << field2::Display::None << QString() << QString();
    QTest::newRow("Interval Only") << field2::Display::IntervalOnly << "  1 "
                                   << "  2 ";
    // Interval 2 is at t = 0.514 s, cut to 0.51.
    QTest::newRow("Time Only") << field2::Display::TimeOnly << "  t=  0.03 "
                               << "  t=  0.51 ";
    QTest::newRow("Time/Interval") << field2::Display::TimeAndInterval << "   1   t=  0.03 "
                                   << "   2   t=  0.51 ";
}

void Field2Test::labels() {
    QFETCH(field2::Display, display);
    QFETCH(QString, first);
    QFETCH(QString, second);

    const field2::Plot plot = field2::Trajectory(sample(Motion::HorizontalAndVertical, display));
    QCOMPARE(plot.intervals[0].label.value_or(QString()), first);
    QCOMPARE(plot.intervals[1].label.value_or(QString()), second);
    QCOMPARE(plot.intervals[0].label.has_value(), display != field2::Display::None);
    QCOMPARE(plot.flightLabel, QStringLiteral("   t=  14.42 "));
}

void Field2Test::verticalOnlyDrawsTheRisingHalf() {
    // T/2 = 7.2125 s: interval 15 (t = 6.765 s) still rises, interval 16 (t = 7.246 s) does not.
    const field2::Plot plot =
        field2::Trajectory(sample(Motion::VerticalOnly, field2::Display::TimeAndInterval));
    QCOMPARE(plot.intervals.size(), std::size_t(30));
    for (const field2::Interval& interval : plot.intervals) {
        QVERIFY(interval.label);
        QCOMPARE(interval.dot.has_value(), interval.k <= 15);
        if (interval.dot) {
            QCOMPARE(interval.dot->x(), 1500.0);
            QCOMPARE(interval.color, QColor(255, 0, 0));
        }
    }
    // Every interval is stored, with or without its dot.
    ARCWISE_COMPARE_NEAR(plot.intervals[15].x, 512.5618808, 1e-6);
    ARCWISE_COMPARE_NEAR(plot.intervals[15].y, 254.8934518, 1e-6);
}

void Field2Test::newProblem_data() {
    QTest::addColumn<float>("seconds");
    QTest::addColumn<float>("last");        // what the sequence gave last
    QTest::addColumn<QList<float>>("next"); // what it gives next, in order
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("velocity");
    QTest::addColumn<int>("advances"); // numbers taken from the sequence

    // Int(95 r + 1) and Int(800 r + 1).
    QTest::newRow("both kept at once") << 30.0f << 0.9f << QList<float>{0.5f, 0.5f} << 48.0 << 401.0 << 2;
    QTest::newRow("top of both ranges")
        << 30.0f << 0.9f << QList<float>{0.99999994f, 0.99999994f} << 95.0 << 800.0 << 2;
    // 0.15 gives 15.25, an angle of 15, drawn again; 0.16 gives 16.2.
    QTest::newRow("angle 15 drawn again, 16 kept")
        << 30.0f << 0.9f << QList<float>{0.15f, 0.16f, 0.5f} << 16.0 << 401.0 << 3;
    // 0.1237 gives 99.96, a velocity of 99, drawn again; 0.124 gives 100.2.
    QTest::newRow("velocity 99 drawn again, 100 kept")
        << 30.0f << 0.9f << QList<float>{0.5f, 0.1237f, 0.124f} << 48.0 << 100.0 << 3;
    QTest::newRow("several draws in a row")
        << 7.0f << 0.9f << QList<float>{0.0f, 0.1f, 0.05f, 0.3f, 0.0f, 0.2f} << 29.0 << 161.0 << 6;
    // At second 0 every draw repeats the last number.
    QTest::newRow("second 0, last number kept") << 0.0f << 0.5f << QList<float>{} << 48.0 << 401.0 << 0;
    // The last number gives an angle of 10; a redraw takes the next number, 0.6 (angle 58), and
    // the velocity repeats that 0.6.
    QTest::newRow("second 0, last number drawn again")
        << 0.0f << 0.1f << QList<float>{0.6f} << 58.0 << 481.0 << 1;
    // 0.7 as a single is 0.69999999: the velocity is 560, not 561.
    QTest::newRow("second 0, several redraws")
        << 0.0f << 0.0f << QList<float>{0.1f, 0.12f, 0.7f} << 67.0 << 560.0 << 3;
}

void Field2Test::newProblem() {
    QFETCH(float, seconds);
    QFETCH(float, last);
    QFETCH(QList<float>, next);
    QFETCH(double, angle);
    QFETCH(double, velocity);
    QFETCH(int, advances);

    // The sequence as its contract has it: a non-zero argument advances, 0 repeats the last.
    int taken = 0;
    bool ranOut = false;
    QList<float> arguments;
    const auto Rnd = [&](float argument) {
        arguments << argument;
        if (argument != 0) {
            if (taken >= next.size()) {
                ranOut = true;
                return 0.5f;
            }
            last = next[taken++];
        }
        return last;
    };
    const field2::Problem problem = field2::NewProblem(seconds, Rnd);
    QVERIFY(!ranOut);
    QCOMPARE(problem.angle, angle);
    QCOMPARE(problem.velocity, velocity);
    QCOMPARE(taken, advances);
    // The first draw of each value passes the seconds as they are.
    QCOMPARE(arguments.first(), seconds);
}

// ---- The window ----------------------------------------------------------------------------

void Field2Test::opening() {
    Fixture f;
    auto* w = f.field();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Field2"));
    QVERIFY(testsupport::frameWindowOf(w)->isMaximized());
    QCOMPARE(f.frame.activeForm(), w);

    const QList<QLineEdit*> boxes{w->Text1, w->Text2, w->Text3, w->Text6,  w->Text4, w->Text5,
                                  w->Text7, w->Text8, w->Text9, w->Text10, w->Text11};
    QStringList texts;
    for (QLineEdit* box : boxes)
        texts << box->text();
    QCOMPARE(texts, QStringList({"45", "100", "30", "0", "8", "20", "", "", "", "", ""}));
    QVERIFY(w->Option1->isChecked() && w->Option5->isChecked());
    // Each box is named by the label above it.
    QVERIFY(w->Text1->accessibleName().endsWith(QStringLiteral("Angle(degrees)")));
    QVERIFY(w->Text6->accessibleName().endsWith(QStringLiteral("Time Int.(sec)")));
    QVERIFY(w->Text5->accessibleName().endsWith(QStringLiteral("V-Direction")));
    QCOMPARE(w->Text11->accessibleName(), QStringLiteral("Time Interval"));
    // The readouts stand on the window in front of their frames; the answer boxes are in them.
    QCOMPARE(w->Text7->parentWidget(), w->surface);
    QCOMPARE(w->Text9->parentWidget(), w->Frame3);

    // Line3 stands at its designed 480, not at its bar's 360.
    QCOMPARE(w->Line3->p1(), QPointF(1305, 480));
    QCOMPARE(w->Line2->p1(), QPointF(1500, 360));
    QCOMPARE(w->VScroll1->value(), 360);
    QCOMPARE(w->HScroll1->value(), 1500);

    // The green launch marker, radius 50, pen 5, over the ground line and the red line.
    const QImage img = testsupport::grab(w);
    QCOMPARE(testsupport::pixelAtTwips(img, 1500 + 50, 6000), QColor(0, 255, 0));
    QCOMPARE(testsupport::pixelAtTwips(img, 1500, 6000 - 50), QColor(0, 255, 0));
    ARCWISE_COMPARE_NEAR(inkArea(w->surface->drawing()), ringArea(50, 5), 6);
    // The ground line beyond the marker.
    QCOMPARE(testsupport::pixelAtTwips(img, 5000, 6000), QColor(0, 0, 0));

    QStringList captions;
    for (QAction* a : f.frame.menuBar()->actions())
        captions << a->text();
    QCOMPARE(captions, QStringList({"Projectile Equations", "Help", "Exercises", "Exit"}));
}

void Field2Test::samplePlot() {
    Fixture f;
    auto* w = f.field();
    f.program.HDistAnswer.store(31, -1);
    f.program.VDistAnswer.store(31, -2);
    QTest::mouseClick(w->Command1, Qt::LeftButton);

    QCOMPARE(w->Text6->text(), QStringLiteral("0.03"));
    QCOMPARE(w->surface->drawWidth(), 4);
    ARCWISE_COMPARE_NEAR(*f.program.HDistAnswer.read(1), 2.357960897, 1e-8);
    ARCWISE_COMPARE_NEAR(*f.program.VDistAnswer.read(1), 2.350639493, 1e-8);
    ARCWISE_COMPARE_NEAR(*f.program.HDistAnswer.read(30), 988.7522060, 1e-6);
    ARCWISE_COMPARE_NEAR(*f.program.VDistAnswer.read(30), 30.6491794, 1e-6);
    // Slots past the plot keep what they held.
    QCOMPARE(f.program.HDistAnswer.read(31), std::optional<double>(-1));
    QCOMPARE(f.program.VDistAnswer.read(31), std::optional<double>(-2));
    QVERIFY(!f.program.HDistAnswer.read(0));

    const QImage img = testsupport::grab(w);
    QCOMPARE(testsupport::pixelAtTwips(img, kSampleDot2.x() + 50, kSampleDot2.y()), QColor(0, 0, 255));
    QCOMPARE(testsupport::pixelAtTwips(img, kSampleDot30.x() + 50, kSampleDot30.y()), QColor(0, 0, 255));
    // The landing marker one step past interval 30, on the ground line.
    QCOMPARE(testsupport::pixelAtTwips(img, 9682.1264 + 50, 6000), QColor(0, 255, 0));
    // The flight-time label starts at its centre, (645.5, 400) px, beneath the vertical scroll bar.
    const QFontMetricsF metrics(w->surface->font());
    const int right = rightmostInk(w->surface->drawing(), QRect(652, 400, 200, int(metrics.height())));
    ARCWISE_COMPARE_NEAR(right, 9682.1264 / 15 + metrics.horizontalAdvance(QStringLiteral("   t=  14.42")),
                         2.5);
}

// A dot is said with its distances short enough to follow; the answer boxes keep every digit.
void Field2Test::dotsAreSaidWithShortDistances() {
    Fixture f;
    auto* w = f.field();
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    const std::vector<lab::PlottedDot>& dots = w->surface->plotRecord().dots();
    QCOMPARE(dots.size(), std::size_t(30));
    // Interval 1 at 0.03 s: 2.357960897... m across and 2.350639493... m up (see samplePlot), said
    // to two decimals.
    QCOMPARE(dots[0].spoken(), QStringLiteral("interval 1, 0.03 seconds: 2.36 metres across, 2.35 metres up"));
    for (const lab::PlottedDot& dot : dots) {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("^interval (\\d+), [0-9.]+ seconds: (\\S+) metres across, (\\S+) metres up$"))
                .match(dot.spoken());
        QVERIFY2(m.hasMatch(), qPrintable(dot.spoken()));
        for (const QString& said : {m.captured(2), m.captured(3)}) {
            const qsizetype point = said.indexOf(u'.');
            QVERIFY2(point < 0 || said.size() - point - 1 <= (said.contains(QRegularExpression(QStringLiteral("^-?0\\."))) ? 4 : 2),
                     qPrintable(dot.spoken()));
        }
        // The same interval's answers: every digit in the boxes.
        w->Text11->setText(m.captured(1));
        QTest::mouseClick(w->Command5, Qt::LeftButton);
        QCOMPARE(w->Text9->text(), lab::FormatNumber(f.program.HDistAnswer.read(m.captured(1).toInt())));
        QCOMPARE(m.captured(2), lab::SpokenNumber(w->Text9->text().toDouble()));
        QCOMPARE(m.captured(3), lab::SpokenNumber(w->Text10->text().toDouble()));
    }
    // Interval 30 across: 988.75220... to fifteen digits in the box, 988.75 said.
    w->Text11->setText(QStringLiteral("30"));
    QTest::mouseClick(w->Command5, Qt::LeftButton);
    QCOMPARE(w->Text9->text(), lab::FormatNumber(f.program.HDistAnswer.read(30)));
    QVERIFY2(w->Text9->text().startsWith(QLatin1String("988.75220")) && w->Text9->text().size() > 12,
             qPrintable(w->Text9->text()));
    QCOMPARE(dots[29].spoken().section(QLatin1Char(':'), 1).section(QLatin1Char(','), 0, 0),
             QStringLiteral(" 988.75 metres across"));
}

void Field2Test::motionTypes_data() {
    QTest::addColumn<int>("option"); // 7, 5 or 6
    QTest::addColumn<QPointF>("dot");
    QTest::addColumn<QColor>("color");
    QTest::newRow("Vertical Only") << 7 << QPointF(1500, kSampleDot2.y()) << QColor(255, 0, 0);
    QTest::newRow("Horizontal and Vertical") << 5 << kSampleDot2 << QColor(0, 0, 255);
    QTest::newRow("Horizontal Only") << 6 << QPointF(kSampleDot2.x(), 6000) << QColor(0, 255, 0);
}

void Field2Test::motionTypes() {
    QFETCH(int, option);
    QFETCH(QPointF, dot);
    QFETCH(QColor, color);
    Fixture f;
    auto* w = f.field();
    (option == 7 ? w->Option7 : option == 5 ? w->Option5 : w->Option6)->setChecked(true);
    w->Command1_Click();
    const QImage img = testsupport::grab(w);
    QCOMPARE(testsupport::pixelAtTwips(img, dot.x() + 50, dot.y()), color);
    QCOMPARE(testsupport::pixelAtTwips(img, dot.x(), dot.y() - 50), color);
}

void Field2Test::displayOptionsOnTheWindow_data() {
    QTest::addColumn<int>("option"); // 1 to 4
    QTest::addColumn<QString>("text");
    QTest::newRow("None") << 1 << QString();
    QTest::newRow("Interval Only") << 2 << "  1 ";
    QTest::newRow("Time Only") << 3 << "  t=  0.03 ";
    QTest::newRow("Time/Interval") << 4 << "   1   t=  0.03 ";
}

void Field2Test::displayOptionsOnTheWindow() {
    QFETCH(int, option);
    QFETCH(QString, text);
    Fixture f;
    auto* w = f.field();
    const QList<QRadioButton*> options{w->Option1, w->Option2, w->Option3, w->Option4};
    options[option - 1]->setChecked(true);
    // Vertical Only keeps the dots on the launch vertical, clear of the labels on their right.
    w->Option7->setChecked(true);
    w->Command1_Click();

    // The first label starts at the centre of the first dot, (1500, 5953) twips = (100, 396.9) px,
    // and ends where its text does in the window's font.
    const QFontMetricsF metrics(w->surface->font());
    const QRect band(107, 397, 300, int(metrics.height()));
    const int right = rightmostInk(w->surface->drawing(), band);
    if (text.isEmpty()) {
        QCOMPARE(right, -1);
        return;
    }
    QString written = text;
    while (written.endsWith(u' '))
        written.chop(1);
    ARCWISE_COMPARE_NEAR(right, 100 + metrics.horizontalAdvance(written), 2.5);
}

void Field2Test::labelsAfterTheTopStartAtTheLeftEdge() {
    Fixture f;
    auto* w = f.field();
    w->Option7->setChecked(true); // Vertical Only
    w->Option4->setChecked(true); // Time/Interval
    w->Command1_Click();

    // Interval 15 is the last dot, at y = 921.6 twips = 61.4 px. Intervals 16 to 30 have no dot:
    // their labels go at the left edge, each one text line below the one before.
    const QImage& layer = w->surface->drawing();
    const double line = QFontMetricsF(w->surface->font()).height();
    const double top15 = 921.6471984 / 15;
    for (int j = 1; j <= 15; ++j) {
        const QRect band(0, qCeil(top15 + j * line), 40, int(line) - 1);
        QVERIFY2(inkArea(layer, band) > 3, qPrintable(QStringLiteral("label of interval %1").arg(15 + j)));
    }
    QCOMPARE(inkArea(layer, QRect(0, qCeil(top15 + 16 * line), 40, int(line))), 0.0);
}

void Field2Test::noIntervalsEndsQuietly_data() {
    QTest::addColumn<QString>("intervals");
    QTest::newRow("0") << "0";
    QTest::newRow("empty") << "";
    QTest::newRow("text") << "abc";
    QTest::newRow("negative zero") << "-0";
}

void Field2Test::noIntervalsEndsQuietly() {
    QFETCH(QString, intervals);
    Fixture f;
    auto* w = f.field();
    w->Text3->setText(intervals);
    w->Text6->setText(QStringLiteral("typed"));
    f.program.HDistAnswer.store(1, 7);
    const QImage before = w->surface->drawing().copy();
    w->Command1_Click();
    QCOMPARE(w->surface->drawWidth(), 4);
    QCOMPARE(w->Text6->text(), QStringLiteral("typed"));
    QCOMPARE(w->surface->drawing(), before);
    QCOMPARE(f.program.HDistAnswer.read(1), std::optional<double>(7));
    QVERIFY(!f.program.VDistAnswer.read(1));
}

void Field2Test::inputsBeyondTheScreenDrawNothing_data() {
    QTest::addColumn<QStringList>("inputs"); // Text1, Text2, Text3, Text4, Text5
    QTest::addColumn<QString>("timeInterval");
    QTest::newRow("magnifiers 1e300") << QStringList{"45", "100", "30", "1e300", "1e300"} << "0.03";
    QTest::newRow("velocity 1e999 straight up") << QStringList{"90", "1e999", "30", "8", "20"} << "0.03";
    QTest::newRow("angle 1e999") << QStringList{"1e999", "100", "30", "8", "20"} << "0.03";
    QTest::newRow("velocity -1e999, n 1e-300")
        << QStringList{"45", "-1e999", "1e-300", "8", "20"} << "1E+300";
}

void Field2Test::inputsBeyondTheScreenDrawNothing() {
    QFETCH(QStringList, inputs);
    QFETCH(QString, timeInterval);
    Fixture f;
    auto* w = f.field();
    const QList<QLineEdit*> boxes{w->Text1, w->Text2, w->Text3, w->Text4, w->Text5};
    for (int i = 0; i < boxes.size(); ++i)
        boxes[i]->setText(inputs[i]);
    const QImage before = w->surface->drawing().copy();
    w->Command1_Click();
    QCOMPARE(w->Text6->text(), timeInterval);
    // Every dot, marker and label lies far off the window or has no position: none of them may
    // come back onto it.
    QCOMPARE(w->surface->drawing(), before);
}

void Field2Test::clearKeepsThePenWidth_data() {
    QTest::addColumn<bool>("plotFirst");
    QTest::addColumn<int>("pen");
    QTest::newRow("right after opening") << false << 5;
    QTest::newRow("after a plot") << true << 4;
}

void Field2Test::clearKeepsThePenWidth() {
    QFETCH(bool, plotFirst);
    QFETCH(int, pen);
    Fixture f;
    auto* w = f.field();
    if (plotFirst)
        w->Command1_Click();
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    // Only the launch marker is left, drawn with the pen as it stood.
    ARCWISE_COMPARE_NEAR(inkArea(w->surface->drawing()), ringArea(50, pen), 6);
    const QImage img = testsupport::grab(w);
    QCOMPARE(testsupport::pixelAtTwips(img, 1500 + 50, 6000), QColor(0, 255, 0));
    QCOMPARE(testsupport::pixelAtTwips(img, 1500, 3000), QColor(255, 0, 0)); // Line2 stays
    QCOMPARE(w->Text6->text(), QString::fromLatin1(plotFirst ? "0.03" : "0"));
}

void Field2Test::resetKeepsTheVerticalMagnifier() {
    Fixture f;
    auto* w = f.field();
    const QList<QLineEdit*> boxes{w->Text1, w->Text2, w->Text3, w->Text4, w->Text5, w->Text6};
    for (QLineEdit* box : boxes)
        box->setText(QStringLiteral("7"));
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    QStringList texts;
    for (QLineEdit* box : boxes)
        texts << box->text();
    QCOMPARE(texts, QStringList({"45", "100", "30", "8", "7", "7"}));
}

void Field2Test::secondPlotKeepsOlderSlots() {
    Fixture f;
    auto* w = f.field();
    w->Command1_Click();
    const double slot20 = *f.program.HDistAnswer.read(20);
    w->Text3->setText(QStringLiteral("10"));
    w->Command1_Click();
    // Ten intervals from 1/10 s in steps of T/10 = 1.4425 s: slot 1 is new, 11 to 30 are the
    // first plot's.
    ARCWISE_COMPARE_NEAR(*f.program.HDistAnswer.read(1), 7.073882692, 1e-8);
    ARCWISE_COMPARE_NEAR(*f.program.HDistAnswer.read(10), 70.7388269 * (0.1 + 9 * kSampleFlightTime / 10),
                         1e-5);
    QCOMPARE(*f.program.HDistAnswer.read(20), slot20);
    QVERIFY(f.program.HDistAnswer.read(30));
    // The second plot's dots join the first's: both first dots are there.
    const QImage img = testsupport::grab(w);
    QCOMPARE(testsupport::pixelAtTwips(img, kSampleDot30.x() + 50, kSampleDot30.y()), QColor(0, 0, 255));
}

void Field2Test::menu() {
    Fixture f;
    auto* w = f.field();
    w->Text1->setText(QStringLiteral("60"));
    // "Help" opens the exercises window and "Exercises" the information window.
    const QList<QPair<QAction*, WindowId>> entries{
        {w->mnuThe2, WindowId::frmthe2}, {w->mnuHelp, WindowId::frmHelp6}, {w->mnuExe, WindowId::frmHelp5}};
    for (const auto& [entry, id] : entries) {
        entry->trigger();
        QVERIFY(f.frame.isOpen(id));
        QCOMPARE(f.frame.activeForm(), f.frame.form(id));
        QCOMPARE(f.frame.form(WindowId::frmField2), w);
        f.frame.close(id);
    }
    QCOMPARE(w->Text1->text(), QStringLiteral("60"));

    w->mnuExit->trigger();
    QVERIFY(!f.frame.isOpen(WindowId::frmField2));
    testsupport::settle();
    f.frame.open(WindowId::frmField2);
    QCOMPARE(f.field()->Text1->text(), QStringLiteral("45"));
}

void Field2Test::closingACoveringWindowWipesThePlot() {
    Fixture f;
    auto* w = f.field();
    w->Command1_Click();
    QVERIFY(inkArea(w->surface->drawing()) > 1000);
    w->mnuHelp->trigger(); // covers the whole field
    f.frame.close(WindowId::frmHelp6);
    QCOMPARE(inkArea(w->surface->drawing()), 0.0);
    QCOMPARE(w->Text6->text(), QStringLiteral("0.03"));
}

// ---- Measuring tools, answers and new problems ---------------------------------------------

void Field2Test::readouts_data() {
    QTest::addColumn<bool>("horizontal"); // HScroll1 with Text4, or VScroll1 with Text5
    QTest::addColumn<QString>("magnifier");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("readout");

    QTest::newRow("H 1580 with 8") << true << "8" << 1580 << "10";
    QTest::newRow("H back at 1500") << true << "8" << 1500 << "0";
    QTest::newRow("H 1501 with 3") << true << "3" << 1501 << "0.333333333333333";
    QTest::newRow("H right end") << true << "8" << 9800 << "1037.5";
    QTest::newRow("H magnifier 0") << true << "0" << 1580 << "";
    QTest::newRow("H empty magnifier at 1500") << true << "" << 1500 << "";
    QTest::newRow("H magnifier -0") << true << "-0" << 1580 << "";
    QTest::newRow("V ground line") << false << "20" << 6000 << "0";
    QTest::newRow("V top with 20") << false << "20" << 360 << "282";
    QTest::newRow("V negative magnifier") << false << "-20" << 360 << "-282";
    QTest::newRow("V text magnifier") << false << "abc" << 1000 << "";
}

void Field2Test::readouts() {
    QFETCH(bool, horizontal);
    QFETCH(QString, magnifier);
    QFETCH(int, value);
    QFETCH(QString, readout);
    Fixture f;
    auto* w = f.field();
    QScrollBar* bar = horizontal ? w->HScroll1 : w->VScroll1;
    QLineEdit* box = horizontal ? w->Text7 : w->Text8;
    (horizontal ? w->Text4 : w->Text5)->setText(magnifier);
    box->setText(QStringLiteral("old"));
    if (bar->value() == value) // a change is needed: come from the next value
        bar->setValue(value == bar->maximum() ? value - 1 : value + 1);
    bar->setValue(value);
    QCOMPARE(box->text(), readout);
    if (horizontal) {
        QCOMPARE(w->Line2->p1(), QPointF(value, 360));
        QCOMPARE(w->Line2->p2(), QPointF(value, 7200));
    } else {
        QCOMPARE(w->Line3->p1(), QPointF(1305, value));
        QCOMPARE(w->Line3->p2(), QPointF(10205, value));
    }
}

void Field2Test::firstVerticalClickBringsTheLineToTheBar() {
    Fixture f;
    auto* w = f.field();
    QImage img = testsupport::grab(w);
    QVERIFY(redLineAt(img, 300, 32));  // y 480
    QVERIFY(!redLineAt(img, 300, 24)); // y 361
    QVERIFY(w->Text8->text().isEmpty());

    w->VScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(w->VScroll1->value(), 361);
    QCOMPARE(w->Line3->p1().y(), 361.0);
    img = testsupport::grab(w);
    QVERIFY(redLineAt(img, 300, 24));
    QVERIFY(!redLineAt(img, 300, 32));
    QCOMPARE(w->Text8->text(), QStringLiteral("281.95"));
}

void Field2Test::editingAMagnifierLeavesTheReadout() {
    Fixture f;
    auto* w = f.field();
    w->HScroll1->setValue(1580);
    QCOMPARE(w->Text7->text(), QStringLiteral("10"));
    w->Text4->setText(QStringLiteral("4"));
    QCOMPARE(w->Text7->text(), QStringLiteral("10"));
    w->HScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(w->Text7->text(), QStringLiteral("20.25"));
}

void Field2Test::answer_data() {
    QTest::addColumn<QString>("interval");
    QTest::addColumn<QString>("horizontal");
    QTest::addColumn<QString>("vertical");
    // The fixture holds slot 2 (22.5, 2.25), slot 4 (44.25, 4.5) and slot 100 (1000, -0.5).
    QTest::newRow("2") << "2"
                       << "22.5"
                       << "2.25";
    QTest::newRow("2.5 goes to the even 2") << "2.5"
                                            << "22.5"
                                            << "2.25";
    QTest::newRow("3.5 goes to the even 4") << "3.5"
                                            << "44.25"
                                            << "4.5";
    QTest::newRow("4.4 rounds to 4") << " 4.4x"
                                     << "44.25"
                                     << "4.5";
    QTest::newRow("100, the last slot") << "100"
                                        << "1000"
                                        << "-0.5";
    QTest::newRow("slot no plot reached") << "3"
                                          << ""
                                          << "";
    QTest::newRow("0") << "0"
                       << ""
                       << "";
    QTest::newRow("empty box") << ""
                               << ""
                               << "";
    QTest::newRow("text") << "abc"
                          << ""
                          << "";
    QTest::newRow("-0.5 reads slot 0") << "-0.5"
                                       << ""
                                       << "";
    QTest::newRow("101") << "101"
                         << ""
                         << "";
    QTest::newRow("-1") << "-1"
                        << ""
                        << "";
    QTest::newRow("1e999") << "1e999"
                           << ""
                           << "";
}

void Field2Test::answer() {
    QFETCH(QString, interval);
    QFETCH(QString, horizontal);
    QFETCH(QString, vertical);
    Fixture f;
    f.program.HDistAnswer.store(2, 22.5);
    f.program.VDistAnswer.store(2, 2.25);
    f.program.HDistAnswer.store(4, 44.25);
    f.program.VDistAnswer.store(4, 4.5);
    f.program.HDistAnswer.store(100, 1000);
    f.program.VDistAnswer.store(100, -0.5);
    auto* w = f.field();
    w->Text9->setText(QStringLiteral("old"));
    w->Text10->setText(QStringLiteral("old"));
    w->Text11->setText(interval);
    QTest::mouseClick(w->Command5, Qt::LeftButton);
    QCOMPARE(w->Text9->text(), horizontal);
    QCOMPARE(w->Text10->text(), vertical);
}

void Field2Test::answersAreSharedWithField1() {
    Fixture f(true);
    f.frame.open(WindowId::frmField);
    auto* one = f.frame.formAs<field1::frmField>(WindowId::frmField);
    QVERIFY(one);
    one->cmdStart_Click(); // 12 seconds at 500 m/s
    auto* two = f.field();
    two->Text11->setText(QStringLiteral("12"));
    two->Command5_Click();
    // 500 m/s x 12 s, and 4.9 x 12^2.
    QCOMPARE(two->Text9->text(), QStringLiteral("6000"));
    QCOMPARE(two->Text10->text(), QStringLiteral("705.6"));

    // Field 2's ten intervals overwrite slots 1 to 10 only; Field 1 reads them there.
    two->Text3->setText(QStringLiteral("10"));
    two->Command1_Click();
    one->Text8->setText(QStringLiteral("1"));
    one->Command2_Click();
    ARCWISE_COMPARE_NEAR(lab::ParseNumber(one->Text6->text()), 7.073882692, 1e-8);
    two->Command5_Click();
    QCOMPARE(two->Text9->text(), QStringLiteral("6000"));
}

void Field2Test::newProblemStaysInRange() {
    Fixture f;
    auto* w = f.field();
    w->Command1_Click();
    const QImage drawing = w->surface->drawing().copy();
    int second = 0;
    f.program.clock = [&second] { return QTime(9, 30, second % 60); };
    double lowestAngle = 1000, highestAngle = 0, lowestVelocity = 1000, highestVelocity = 0;
    for (; second < 3000; ++second) {
        w->Command4_Click();
        bool okA = false, okV = false;
        const int A = w->Text1->text().toInt(&okA);
        const int v = w->Text2->text().toInt(&okV);
        QVERIFY2(okA && A >= 16 && A <= 95, qPrintable(w->Text1->text()));
        QVERIFY2(okV && v >= 100 && v <= 800, qPrintable(w->Text2->text()));
        lowestAngle = std::min<double>(lowestAngle, A);
        highestAngle = std::max<double>(highestAngle, A);
        lowestVelocity = std::min<double>(lowestVelocity, v);
        highestVelocity = std::max<double>(highestVelocity, v);
    }
    // The whole ranges come up, not a part of them.
    QCOMPARE(lowestAngle, 16.0);
    QCOMPARE(highestAngle, 95.0);
    QVERIFY(lowestVelocity < 110 && highestVelocity > 790);
    QStringList others{w->Text3->text(), w->Text4->text(), w->Text5->text(), w->Text6->text()};
    QCOMPARE(others, QStringList({"30", "8", "20", "0.03"}));
    QCOMPARE(w->surface->drawing(), drawing);
}

void Field2Test::newProblemAtSecondZeroEnds() {
    // A fresh sequence's first number gives an angle of 14, which second 0 would repeat for ever.
    Fixture f;
    QCOMPARE(std::floor(95.0 * f.program.Random.Rnd(0) + 1), 14.0);
    f.program.clock = [] { return QTime(12, 0, 0); };
    auto* w = f.field();
    for (int click = 0; click < 3; ++click) {
        w->Command4_Click();
        const double A = lab::ParseNumber(w->Text1->text());
        QVERIFY2(A >= 16 && A <= 95, qPrintable(w->Text1->text()));
        QVERIFY(lab::ParseNumber(w->Text2->text()) >= 100);
    }
}

void Field2Test::newProblemsRepeatInAFreshProgram() {
    // The same clicks in two fresh programs: Field 2, Field 1, Field 2, at varying seconds.
    const auto run = [](bool field1Between) {
        Fixture f(true);
        int second = 17;
        f.program.clock = [&second] { return QTime(8, 0, second); };
        QStringList problems;
        const auto field2Click = [&] {
            f.field()->Command4_Click();
            problems << f.field()->Text1->text() + u'/' + f.field()->Text2->text();
        };
        field2Click();
        second = 42;
        if (field1Between) {
            f.frame.open(WindowId::frmField);
            f.frame.formAs<field1::frmField>(WindowId::frmField)->Command4_Click();
        } else {
            f.program.Random.Rnd(1); // one number of the shared sequence, as Field 1 takes
        }
        second = 5;
        field2Click();
        field2Click();
        return problems;
    };
    const QStringList first = run(true);
    QCOMPARE(run(true), first);
    // Field 1's New Problem takes its number from the same sequence as Field 2's.
    QCOMPARE(run(false), first);
}

void Field2Test::accessibleNames_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    const std::pair<const char*, const char*> rows[] = {
        {"Text1", "Adjustments Angle(degrees)"},
        {"Text2", "Adjustments Velocity(m/s)"},
        {"Text3", "Adjustments Time Intervals"},
        {"Text6", "Adjustments Time Int.(sec)"},
        {"Text4", "Magnifiers H-Direction"},
        {"Text5", "Magnifiers V-Direction"},
        {"Text11", "Time Interval"},
        {"Text7", "H-Dist.(m)"},
        {"Text8", "V-Dist.(m)"},
        {"Text9", "H-Dist.(m) Answer"},
        {"Text10", "V-Dist.(m) Answer"},
        {"Command1", "Start/Plot"},
        {"Option4", "Time/Interval"},
        {"HScroll1", "Horizontal crosshair position"},
        {"VScroll1", "Vertical crosshair position"},
    };
    for (const auto& [control, name] : rows)
        QTest::newRow(control) << QString::fromLatin1(control) << QString::fromLatin1(name);
}

void Field2Test::accessibleNames() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    Fixture f;
    QWidget* w = f.field()->findChild<QWidget*>(control);
    QVERIFY(w);
    QCOMPARE(w->accessibleName(), name);
}

void Field2Test::keyboardReachesEveryControl() {
    Fixture f;
    f.frame.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.frame));
    auto* w = f.field();
    // Tab visits every button, option group (at its chosen option: "None" is the first of its group,
    // "Horizontal and Vertical" the second of its own), box and scroll bar once, in the order of the
    // design rows, and the plot last; Shift+Tab visits them backwards.
    const QList<QWidget*> expected{w->Command1, w->Command3, w->Command2, w->Command4, w->Command5,
                                   w->Option1,  w->Option5,  w->Text9,    w->Text10,   w->Text1,
                                   w->Text2,    w->Text3,    w->Text6,    w->Text4,    w->Text5,
                                   w->Text11,   w->Text7,    w->Text8,    w->HScroll1, w->VScroll1,
                                   w->surface->plotStop()};
    QCOMPARE(testsupport::tabChain(w->Command1), expected);
    QCOMPARE(testsupport::tabChain(w->Command1, testsupport::Walk::ShiftTab),
             testsupport::reversedWalk(expected));
    // The arrow keys move a scroll bar by 1 and its readout follows.
    w->HScroll1->setFocus();
    QTest::keyClick(w->HScroll1, Qt::Key_Right);
    QCOMPARE(w->HScroll1->value(), 1501);
    QCOMPARE(w->Text7->text(), QStringLiteral("0.125"));
    w->VScroll1->setFocus();
    QTest::keyClick(w->VScroll1, Qt::Key_Down);
    QCOMPARE(w->VScroll1->value(), 361);
    QCOMPARE(w->Text8->text(), QStringLiteral("281.95"));
}

QTEST_MAIN(Field2Test)
#include "tst_field2.moc"
