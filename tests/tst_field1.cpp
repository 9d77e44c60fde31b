/*
 * Checks the projectile plot of field1 at two levels: the plain functions Trajectory and
 * NewProblemVelocity are called directly, and the window is worked through its own boxes, buttons,
 * menus, scroll bars and keys inside a real frame. A window test builds a Field, which opens the
 * frame and the plot window, acts on the controls, and then reads back pixels, box texts and the
 * answer slots. Those slots, the clock and the random sequence live in the Field's program, not in
 * the window, so they outlast a closed window but start afresh with the next Field. Positions are
 * in twips, 15 to a pixel.
 */
#include "TestSupport.h"
#include "WindowTest.h"

#include <Field1Windows.h>
#include <MDIForm1.h>
#include <NumberText.h>
#include <PlotStop.h>
#include <ShellWindows.h>
#include <Trajectory1.h>
#include <frmField.h>

#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using field1::frmField;
using shell::ChildForm;
using shell::MDIForm1;
using shell::WindowId;
using testsupport::pixelAtTwips;

namespace {

// Pixels are compared for exact equality with these, so a sampled point has to lie well inside a
// stroke. Blue, red and green tell the three motions apart; green is also the launch marker and
// red the crosshair.
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kBlue(0, 0, 255);
const QColor kWhite(255, 255, 255);

// A window that covers the field, standing in for the exercises window.
class Cover : public ChildForm {
    Q_OBJECT
public:
    // It takes the id frmHelp4, the window that mnuExer opens, so a test can cover the field
    // through the real menu.
    explicit Cover(MDIForm1& frame) : ChildForm(frame, WindowId::frmHelp4) {}
};

// The fixture for the window tests. The factories are registered before Form_Load and open run,
// because opening a window by its id needs its factory. Building a second Field gives a new
// program with empty answer slots and a restarted random sequence.
struct Field {
    Field() {
        // Replaced by a function that does nothing, so that a request to end the program cannot
        // stop the test run.
        frame.endProgram = [] {};
        shell::registerWindows(frame);
        field1::registerWindows(frame);
        frame.registerWindow(WindowId::frmHelp4, [](MDIForm1& f) { return new Cover(f); });
        // In pixels. The lowest dot of the opening values, at (7300, 7556) twips, falls near pixel
        // (487, 504), so the whole default plot is in view and can be sampled.
        frame.resize(1280, 900);
        frame.show();
        frame.Form_Load();
        frame.open(WindowId::frmField);
    }
    // Looked up again at each call, so after a close and a reopen it gives the new window. A
    // pointer kept from before the close must not be used.
    frmField* field() const { return frame.formAs<frmField>(WindowId::frmField); }
    QImage image() const { return testsupport::grab(field()->surface); }
    // Sets only the time; velocity, magnifier and options stay as the test left them and must be
    // set before this call. The click runs the plot at once, so results can be read on the next
    // line.
    void plot(const QString& time = QStringLiteral("12")) {
        field()->Text5->setText(time);
        field()->cmdStart->click();
    }
    // Declared before the frame, which is built with a reference to it: members are destroyed in
    // reverse order, so the program outlives the frame.
    lab::Program program;
    MDIForm1 frame{program};
};

// A ring pixel of a dot of radius 50 twips drawn with a 6-pixel pen: 3 pixels right of its centre.
QColor dotColor(const QImage& img, QPointF centre) { return pixelAtTwips(img, centre.x() + 45, centre.y()); }

} // namespace

// Qt Test runs a slot once for each row made by the slot of the same name ending in _data, and
// names the row when it fails. Rows that differ only in numbers therefore belong in the table, not
// in a new slot.
class Field1Test : public testsupport::WindowTest {
    Q_OBJECT
private slots:
    void trajectory_data();
    void trajectory();
    void trajectoryStopsAtSlot100();
    void newProblemVelocity_data();
    void newProblemVelocity();

    void openingState();
    void plotIsToldInWords_data();
    void plotIsToldInWords();
    void pageKeysMoveAHundredthOfTheRange_data();
    void pageKeysMoveAHundredthOfTheRange();
    void frameCaptionColourStaysOnTheCaption();
    void plotDrawsAndStores_data();
    void plotDrawsAndStores();
    void timeLabels();
    void timesThatPlotNothing_data();
    void timesThatPlotNothing();
    void twoPlotsWithoutClear();
    void clearLeavesTheLargerMarkerOverTheLines();
    void resetRestoresBoxesAndMovesTheFloor();
    void tablesOutliveTheWindow();
    void hugeInputsPlotAtMost100Dots();
    void menuBar();

    void movedCrosshairErasesOnlyWhereItPasses();
    void uncoveredFieldLosesItsDots();
    void dotsOutsideAShrunkFieldAreLost();

    void readouts_data();
    void readouts();
    void floorSliderReplacesTheReading();
    void linesJumpAtTheFirstChange();
    void nothingChangesWhileTheThumbIsDragged();
    void answers_data();
    void answers();
    void answersLeftByALongerPlot();
    void newProblemSetsOnlyItsBoxes();
    void newProblemIsTheSameInEveryRun();

    void accessibleNames_data();
    void accessibleNames();
    void keyboardReachesEveryControl();
};

// The columns hold the dots of the first and the last second, worked out by hand: second 1 is at
// 1300 + 500 = 1800 and 500 + 49 = 549, second 12 at 1300 + 6000 = 7300 and 500 + 49 * 144 = 7556.
// The plotting test uses the same rows.
void Field1Test::trajectory_data() {
    QTest::addColumn<int>("motion");
    QTest::addColumn<QPointF>("first");
    QTest::addColumn<QPointF>("last");
    QTest::addColumn<QColor>("color");
    // v = 500, T = 12, M = 10: x = 1300 + 500 t, y = 500 + 10 * 4.9 t^2.
    QTest::newRow("horizontal and vertical")
        << int(field1::Motion::HorizontalAndVertical) << QPointF(1800, 549) << QPointF(7300, 7556) << kBlue;
    // An axis without motion stays at the launch point (1300, 500): here x keeps 1300, and in the
    // next row y keeps 500.
    QTest::newRow("vertical only") << int(field1::Motion::VerticalOnly) << QPointF(1300, 549)
                                   << QPointF(1300, 7556) << kRed;
    QTest::newRow("horizontal only") << int(field1::Motion::HorizontalOnly) << QPointF(1800, 500)
                                     << QPointF(7300, 500) << kGreen;
}

void Field1Test::trajectory() {
    QFETCH(int, motion);
    QFETCH(QPointF, first);
    QFETCH(QPointF, last);
    QFETCH(QColor, color);
    const auto seconds = field1::Trajectory(500, 12, 10, field1::Motion(motion));
    // One entry for each whole second starting at 1, so second k is at index k - 1 and seconds[2]
    // below is second 3.
    QCOMPARE(seconds.size(), std::size_t(12));
    ARCWISE_COMPARE_NEAR(seconds.front().dot.x(), first.x(), 1e-9);
    ARCWISE_COMPARE_NEAR(seconds.front().dot.y(), first.y(), 1e-9);
    ARCWISE_COMPARE_NEAR(seconds.back().dot.x(), last.x(), 1e-9);
    ARCWISE_COMPARE_NEAR(seconds.back().dot.y(), last.y(), 1e-9);
    QCOMPARE(seconds.front().color, color);
    // The distances are v t and 4.9 t^2 whatever the motion: these two lines run for all three
    // rows, so a vertical-only plot still reports 1500 across. Only the dot's position depends on
    // the motion.
    QCOMPARE(seconds[2].travelled, 1500.0);
    // 4.9 * 9 compared as formatted text, so that a rounding error in the last bits of the product
    // does not count.
    QCOMPARE(lab::FormatNumber(seconds[2].fallen), QStringLiteral("44.1"));
}

void Field1Test::trajectoryStopsAtSlot100() {
    const auto seconds = field1::Trajectory(500, 101, 10, field1::Motion::HorizontalAndVertical);
    QCOMPARE(seconds.size(), std::size_t(100));
    // 4.9 times the square of the second, exactly: (4.9 t) t would store 49000.00000000001.
    QCOMPARE_EQ(seconds.back().fallen, 49000.0);
    // A time of 1e18 fits no int, so the count has to be limited before it is converted, and
    // velocity and magnifier together push y past the range of a double. The list must still end
    // at 100 entries.
    QCOMPARE(field1::Trajectory(1e300, 1e18, 1e300, field1::Motion::HorizontalAndVertical).size(),
             std::size_t(100));
    // Fractions of a second are cut off, not rounded: 12.7 gives 12 dots and 0.999 gives none.
    QCOMPARE(field1::Trajectory(500, 12.7, 10, field1::Motion::VerticalOnly).size(), std::size_t(12));
    QCOMPARE(field1::Trajectory(500, 0.999, 10, field1::Motion::VerticalOnly).size(), std::size_t(0));
}

void Field1Test::newProblemVelocity_data() {
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("v");
    // n = Int(100 r + 1): n 1..9 give 100..900, n 10..100 give 100..1000. The sequence gives
    // multiples of 2^-24; the rows take the lowest and highest such r for each n.
    constexpr double kUnit = 16777216.0;
    // Both branches meet the same velocities: n = 1 and n = 10 give 100, n = 9 and n = 90 give
    // 900, while 1000 comes from n = 100 alone.
    for (int n = 1; n <= 100; ++n) {
        const int v = n < 10 ? 100 * n : 10 * n;
        // The first multiple of 2^-24 that is not below (n - 1) / 100. For n = 2 that is 167772.16
        // rounded up to 167773 units. A float holds such multiples below 1 exactly, so the cast
        // changes nothing.
        const float lowest = float(std::ceil((n - 1) / 100.0 * kUnit) / kUnit);
        // One unit below the lowest r of n + 1, so neighbouring rows test both sides of each step.
        // For n = 1 it is 167772 units, for n = 100 the largest r below 1.
        const float highest = float((std::ceil(n / 100.0 * kUnit) - 1) / kUnit);
        QTest::addRow("n=%d, r at its lowest", n) << lowest << v;
        QTest::addRow("n=%d, r at its highest", n) << highest << v;
    }
}

void Field1Test::newProblemVelocity() {
    QFETCH(float, r);
    QFETCH(int, v);
    QCOMPARE(field1::NewProblemVelocity(r), v);
}

void Field1Test::openingState() {
    Field f;
    frmField* w = f.field();
    QCOMPARE(w->windowTitle(), QStringLiteral("Field1"));
    QVERIFY(testsupport::frameWindowOf(w)->isMaximized());
    const QList<std::pair<QLineEdit*, const char*>> boxes{
        {w->Text5, "12"}, {w->Text4, "10"}, {w->Text3, "500"}, {w->Text8, "0"},
        {w->Text1, "0"},  {w->Text2, "0"},  {w->Text6, ""},    {w->Text7, ""}};
    for (const auto& [box, text] : boxes)
        QCOMPARE(box->text(), QLatin1String(text));
    QVERIFY(w->Option3->isChecked() && w->Option7->isChecked());
    // The bars and their lines do not agree at the start: 1320 against 1440, 500 against 510, 7500
    // against 7215. A line takes over its bar's value only when the bar first changes, which
    // linesJumpAtTheFirstChange relies on.
    QCOMPARE(w->HScroll1->value(), 1320);
    QCOMPARE(w->VScroll1->value(), 500);
    QCOMPARE(w->VScroll2->value(), 7500);
    QCOMPARE(w->Line7->p1().x(), 1440.0);
    QCOMPARE(w->Line6->p1().y(), 510.0);
    QCOMPARE(w->Line3->p1().y(), 7215.0);
    QCOMPARE(w->surface->drawWidth(), 6);
    QCOMPARE(w->cmdStart->geometry(), QRect(8, 1, 73, 25));
    QCOMPARE(w->Text5->geometry(), QRect(768, 80, 65, 19));
    const QImage img = f.image();
    // The launch marker is there before any plot, so tests that need an unchanged surface compare
    // it with an earlier picture, not with a blank one.
    QCOMPARE(dotColor(img, {1300, 500}), kGreen);
    QCOMPARE(pixelAtTwips(img, 1300 + 120, 500), kWhite);        // radius 50: nothing 8 pixels out
    QCOMPARE(pixelAtTwips(img, 1440, 4000), kRed);               // the vertical crosshair line
    QCOMPARE(pixelAtTwips(img, 11000, 7215), QColor(Qt::black)); // right of the bar over it
}

void Field1Test::frameCaptionColourStaysOnTheCaption() {
    Field f;
    // The darkest pixel of a control's text, as the darkest of its three channels' maxima.
    const auto darkest = [](QWidget* w, QRect area) {
        const QImage img = testsupport::grab(w);
        int least = 255;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = img.pixelColor(x, y);
                // Taking the largest channel makes only pixels dark in all three count as dark:
                // grey (64, 64, 64) gives 64, while pure red gives 255.
                least = std::min(least, std::max({c.red(), c.green(), c.blue()}));
            }
        return least;
    };
    auto* frame3 = f.field()->findChild<QWidget*>(QStringLiteral("Frame3"));
    QVERIFY(frame3);
    // "H-Dist.(m)" is grey (64, 64, 64); its "Scale" and "Answer" are black like those of "V-Dist.(m)".
    const int caption = darkest(frame3, QRect(0, 0, frame3->width(), 12));
    // A margin of 10 either side of 64 allows for the smoothing of the letters. Below, anything
    // under 30 passes as black, well clear of this range.
    QVERIFY2(caption >= 54 && caption <= 74, qPrintable(QString::number(caption)));
    for (const char* name : {"Label9", "Label10", "Label2", "Label7"}) {
        auto* label = f.field()->findChild<QWidget*>(QLatin1String(name));
        QVERIFY(label);
        const int text = darkest(label, label->rect());
        QVERIFY2(text < 30, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(name)).arg(text)));
    }
}

void Field1Test::plotDrawsAndStores_data() { trajectory_data(); }

void Field1Test::plotDrawsAndStores() {
    QFETCH(int, motion);
    QFETCH(QPointF, first);
    QFETCH(QPointF, last);
    QFETCH(QColor, color);
    Field f;
    // The number of a Motion is the index here, so the order of the buttons must follow the values
    // of that enumeration.
    QRadioButton* option[] = {f.field()->Option1, f.field()->Option2, f.field()->Option3};
    option[motion]->setChecked(true);
    f.plot();
    const QImage img = f.image();
    QCOMPARE(dotColor(img, first), color);
    QCOMPARE(dotColor(img, last), color);
    QCOMPARE(f.program.HDistAnswer.read(3), std::optional<double>(1500));
    QCOMPARE(lab::FormatNumber(f.program.VDistAnswer.read(3)), QStringLiteral("44.1"));
    QCOMPARE(lab::FormatNumber(f.program.VDistAnswer.read(12)), QStringLiteral("705.6"));
    // The slots are numbered by second. A plot of 12 seconds fills 1 to 12; slot 0 is never
    // written and 13 is still without a value.
    QVERIFY(!f.program.HDistAnswer.read(13).has_value());
    QVERIFY(!f.program.HDistAnswer.read(0).has_value());
}

void Field1Test::timeLabels() {
    Field f;
    // The labels are drawn along with the dots, so the option has to be chosen before the plot.
    f.field()->Option6->setChecked(true);
    f.plot(QStringLiteral("2"));
    const QImage img = f.image();
    // "    1 " begins at the first dot's centre (1800, 549): its digit lies right of the ring, on the
    // dot's line, in the 12 point bold window font.
    bool ink = false;
    for (double x = 1800 + 150; x < 1800 + 600; x += 15)
        for (double y = 560; y < 800; y += 15)
            ink |= pixelAtTwips(img, x, y) != kWhite;
    QVERIFY(ink);
    // The label starts at the dot's centre, but printing it ends the line, so the text position is
    // back at x 0.
    QCOMPARE(f.field()->surface->textPosition().x(), 0.0);
}

// lastSlot is the highest slot the plot may fill, with 0 for no plot at all. Text that is no
// number counts as 0, and a negative time gives no seconds.
void Field1Test::timesThatPlotNothing_data() {
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("lastSlot");
    QTest::newRow("12.7 plots 12") << "12.7" << 12;
    QTest::newRow("0.5") << "0.5" << 0;
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("-3") << "-3" << 0;
    QTest::newRow("abc") << "abc" << 0;
    QTest::newRow("101 stops at slot 100") << "101" << 100;
    QTest::newRow("1e18") << "1e18" << 100;
}

void Field1Test::timesThatPlotNothing() {
    QFETCH(QString, time);
    QFETCH(int, lastSlot);
    Field f;
    // Second 100 is then at 1300 + 50 * 100 = 6300 twips; at velocity 500 it would be at 51300.
    f.field()->Text3->setText(QStringLiteral("50")); // keeps 100 seconds on the window's width
    const QImage before = f.field()->surface->drawing();
    f.plot(time);
    // Checks all slots, filled and empty, so a gap or a slot too many is found: for 12.7, slots 1
    // to 12 have values and 13 to 100 have none.
    for (int k = 1; k <= 100; ++k)
        QCOMPARE(f.program.HDistAnswer.read(k).has_value(), k <= lastSlot);
    if (lastSlot == 0)
        QCOMPARE(f.field()->surface->drawing(), before);
}

void Field1Test::twoPlotsWithoutClear() {
    Field f;
    f.plot();
    // The magnifier is the same in both plots, so second 1 keeps y 549 and only x differs: 1300 +
    // 300 = 1600 beside the earlier 1800.
    f.field()->Text3->setText(QStringLiteral("300"));
    f.plot(QStringLiteral("5"));
    const QImage img = f.image();
    QCOMPARE(dotColor(img, {1800, 549}), kBlue); // first plot, second 1
    QCOMPARE(dotColor(img, {1600, 549}), kBlue); // second plot, second 1
    // The shorter plot overwrote slots 1..5 only.
    QCOMPARE(f.program.HDistAnswer.read(5), std::optional<double>(1500));
    // 500 * 6 from the first plot; the second velocity would have given 1800. Slot 5 above holds
    // the new 300 * 5.
    QCOMPARE(f.program.HDistAnswer.read(6), std::optional<double>(3000));
}

void Field1Test::clearLeavesTheLargerMarkerOverTheLines() {
    Field f;
    f.plot();
    f.field()->Command1->click();
    const QImage img = f.image();
    QCOMPARE(dotColor(img, {1800, 549}), kWhite);
    QCOMPARE(dotColor(img, {7300, 7556}), kWhite);
    // Radius 75 twips (5 pixels) with the 6-pixel pen reaches 8 pixels out; radius 50 only 6.
    QCOMPARE(pixelAtTwips(img, 1300 + 105, 500), kGreen);
    QCOMPARE(pixelAtTwips(img, 1300, 500 - 105), kGreen);
    QCOMPARE(pixelAtTwips(img, 1440, 4000), kRed); // the lines stay
    QCOMPARE(f.field()->surface->drawWidth(), 6);
    // Clearing wipes the picture only: the answer for second 12, 500 * 12, can still be asked for.
    QCOMPARE(f.program.HDistAnswer.read(12), std::optional<double>(6000));
}

void Field1Test::resetRestoresBoxesAndMovesTheFloor() {
    Field f;
    frmField* w = f.field();
    w->Text5->setText(QStringLiteral("7"));
    w->Text4->setText(QStringLiteral("2"));
    w->Text3->setText(QStringLiteral("90"));
    w->Text8->setText(QStringLiteral("4"));
    w->Option1->setChecked(true);
    w->Command3->click();
    QCOMPARE(w->Text5->text(), QStringLiteral("12"));
    QCOMPARE(w->Text4->text(), QStringLiteral("10"));
    QCOMPARE(w->Text3->text(), QStringLiteral("500"));
    // Text8 and the chosen option are not part of the reset and keep what the user set.
    QCOMPARE(w->Text8->text(), QStringLiteral("4"));
    QVERIFY(w->Option1->isChecked());
    // The reset moves the line itself and leaves its bar at 7500, so the bar reports no change and
    // Text2 is not rewritten. Line and bar differ until the bar is next moved.
    QCOMPARE(w->Line3->p1(), QPointF(1320, 7646));
    QCOMPARE(w->Line3->p2(), QPointF(11760, 7646));
    QCOMPARE(w->VScroll2->value(), 7500);
    QCOMPARE(w->Text2->text(), QStringLiteral("0"));
}

void Field1Test::tablesOutliveTheWindow() {
    Field f;
    f.plot();
    f.frame.close(WindowId::frmField);
    testsupport::settle();
    // This builds a new window with the opening texts and no dots. The slots are still filled
    // because they belong to the program.
    f.frame.open(WindowId::frmField);
    QCOMPARE(f.field()->Text5->text(), QStringLiteral("12"));
    QCOMPARE(f.program.HDistAnswer.read(12), std::optional<double>(6000));
    QCOMPARE(dotColor(f.image(), {1800, 549}), kWhite);
}

void Field1Test::hugeInputsPlotAtMost100Dots() {
    Field f;
    const QImage before = f.field()->surface->drawing();
    f.field()->Text3->setText(QStringLiteral("1e300"));
    // Twenty hexadecimal digits need 80 bits, more than a 64-bit integer can hold.
    f.field()->Text4->setText(QStringLiteral("&HFFFFFFFFFFFFFFFFFFFF"));
    f.plot(QStringLiteral("1e18"));
    // Every dot lies far outside the window; none may be wrapped back onto it.
    QCOMPARE(f.field()->surface->drawing(), before);
    // The slots are filled even when no dot can be seen: storing an answer does not depend on
    // where its dot lands.
    QVERIFY(f.program.HDistAnswer.read(100).has_value());
}

void Field1Test::menuBar() {
    Field f;
    QStringList captions;
    for (QAction* a : f.frame.menuBar()->actions())
        captions << a->text();
    QCOMPARE(captions, QStringList({"Projectile Equations", "Help", "Exercises", "Exit"}));
    // Exit closes the field and makes frmWelcome, open behind it, the active window again.
    f.field()->mnuExit->trigger();
    QVERIFY(!f.frame.isOpen(WindowId::frmField));
    QCOMPARE(f.frame.activeForm(), f.frame.form(WindowId::frmWelcome));
}

void Field1Test::movedCrosshairErasesOnlyWhereItPasses() {
    Field f;
    f.plot();
    // The vertical line moves from 1440 to 2300, through the centre of the second dot (2300, 696).
    f.field()->HScroll1->setValue(2300);
    const QImage img = f.image();
    // This point is 3 pixels above the centre, on the dot's ring, and was blue before the move.
    QCOMPARE(pixelAtTwips(img, 2300, 696 - 45), kRed);  // the line runs through the erased dot
    QCOMPARE(pixelAtTwips(img, 2300 + 60, 696), kBlue); // outside the strip the dot is still there
    QCOMPARE(dotColor(img, {1800, 549}), kBlue);
    // Second 3, at 1300 + 1500 and 500 + 441, lies to the right of the line's path from 1440 to
    // 2300.
    QCOMPARE(dotColor(img, {2800, 941}), kBlue);
    // The horizontal reading is the bar's value less the launch x: 2300 - 1300.
    QCOMPARE(f.field()->Text1->text(), QStringLiteral("1000"));
}

void Field1Test::uncoveredFieldLosesItsDots() {
    Field f;
    f.field()->Text5->setText(QStringLiteral("3"));
    f.plot(QStringLiteral("3"));
    f.frame.mnuField1->trigger(); // already open: nothing
    f.field()->mnuExer->trigger();
    QVERIFY(f.frame.isOpen(WindowId::frmHelp4));
    // Closing the cover exposes the field, which is then painted again without the dots or the
    // marker, as plotted dots are not redrawn.
    f.frame.close(WindowId::frmHelp4);
    QCOMPARE(f.frame.activeForm(), f.field());
    const QImage img = f.image();
    QCOMPARE(dotColor(img, {1800, 549}), kWhite);
    QCOMPARE(dotColor(img, {1300, 500}), kWhite); // the launch marker too
    // A newly opened window would show 12, so the 3 proves that this is the same window, only
    // repainted.
    QCOMPARE(f.field()->Text5->text(), QStringLiteral("3"));
}

void Field1Test::dotsOutsideAShrunkFieldAreLost() {
    Field f;
    f.frame.close(WindowId::frmWelcome); // alone in the frame: no other window's resize repaints it
    f.plot();
    const QSize full = f.frame.size();
    f.frame.resize(400, 300); // the field, maximized inside, shows about 400 by 240 pixels of itself
    // The smaller size has to take effect before the next resize. Without this the two could
    // merge, and no part of the field would ever go out of view.
    QCoreApplication::processEvents();
    // The last dot is at 7300 / 15, about pixel 487, beyond the 400 that show; the first, near
    // pixel (120, 37), stays inside.
    QVERIFY(f.field()->visibleRegion().boundingRect().width() < 7300 / lab::kTwipsPerPixel);
    f.frame.resize(full);
    QCoreApplication::processEvents();
    const QImage img = f.image();
    QCOMPARE(dotColor(img, {1800, 549}), kBlue);   // stayed in view
    QCOMPARE(dotColor(img, {7300, 7556}), kWhite); // came back into view: painted afresh
}

void Field1Test::readouts_data() {
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("magnifier");
    QTest::addColumn<QString>("reading");
    // The horizontal reading is value - 1300 and ignores the magnifier. The bar starts at 1320, so
    // its lowest reading is 20, not 0.
    QTest::newRow("H at its minimum") << "HScroll1" << 1320 << "10"
                                      << "20";
    QTest::newRow("H at 7300") << "HScroll1" << 7300 << "10"
                               << "6000";
    QTest::newRow("H at its maximum") << "HScroll1" << 9800 << "10"
                                      << "8500";
    // The vertical reading is (value - 500) / M: 0 at the launch height, and 7056 / 10 = 705.6 at
    // 7556.
    QTest::newRow("V at 500") << "VScroll1" << 500 << "10"
                              << "0";
    QTest::newRow("V at 501") << "VScroll1" << 501 << "10"
                              << "0.1";
    QTest::newRow("V at 7556, M 10") << "VScroll1" << 7556 << "10"
                                     << "705.6";
    // 7100 / 3 is shown with 15 significant digits.
    QTest::newRow("V at 7600, M 3") << "VScroll1" << 7600 << "3"
                                    << "2366.66666666667";
    QTest::newRow("V, negative M") << "VScroll1" << 7556 << "-10"
                                   << "-705.6";
    // A quotient that is no finite number empties the box. That covers M 0, text that counts as 0,
    // and 1e-320, where 7056 / M overflows.
    QTest::newRow("V, M 0 gives no reading") << "VScroll1" << 7556 << "0"
                                             << "";
    QTest::newRow("V, M not a number") << "VScroll1" << 7556 << "abc"
                                       << "";
    QTest::newRow("V, M tiny") << "VScroll1" << 7556 << "1e-320"
                               << "";
    // The floor bar shows its own value, with no launch height taken off and no division by M.
    QTest::newRow("floor at 7500") << "VScroll2" << 7500 << "10"
                                   << "7500";
    QTest::newRow("floor at 0") << "VScroll2" << 0 << "10"
                                << "0";
}

void Field1Test::readouts() {
    QFETCH(QString, bar);
    QFETCH(int, value);
    QFETCH(QString, magnifier);
    QFETCH(QString, reading);
    Field f;
    frmField* w = f.field();
    // Set before the bar moves, so that the change already works with this magnifier.
    w->Text4->setText(magnifier);
    auto* scroll = w->findChild<QScrollBar*>(bar);
    // Move away first so that the wanted value is a change.
    scroll->setValue(value == scroll->minimum() ? scroll->minimum() + 1 : scroll->minimum());
    scroll->setValue(value);
    // Both vertical bars write their reading into Text2, though each moves a line of its own.
    QLineEdit* box = bar == QLatin1String("HScroll1") ? w->Text1 : w->Text2;
    QCOMPARE(box->text(), reading);
    const lab::LineControl* line = bar == QLatin1String("HScroll1")   ? w->Line7
                                   : bar == QLatin1String("VScroll1") ? w->Line6
                                                                      : w->Line3;
    const double at = bar == QLatin1String("HScroll1") ? line->p1().x() : line->p1().y();
    QCOMPARE(at, double(value));
}

void Field1Test::floorSliderReplacesTheReading() {
    Field f;
    frmField* w = f.field();
    w->VScroll1->setValue(7556);
    QCOMPARE(w->Text2->text(), QStringLiteral("705.6"));
    w->VScroll2->setValue(7000);
    QCOMPARE(w->Text2->text(), QStringLiteral("7000"));
    QCOMPARE(w->Line3->p2(), QPointF(11760, 7000));
    // One step further gives 7057 / 10, and the height replaces the floor value in the shared box.
    w->VScroll1->setValue(7557);
    QCOMPARE(w->Text2->text(), QStringLiteral("705.7"));
}

void Field1Test::linesJumpAtTheFirstChange() {
    Field f;
    frmField* w = f.field();
    w->VScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd); // an arrow click
    // One step takes the bar from 500 to 501, but the line goes from 510 to 501, since it takes
    // the bar's value and does not add the step to its own place.
    QCOMPARE(w->VScroll1->value(), 501);
    QCOMPARE(w->Line6->p1(), QPointF(1320, 501));
    // The page step is 1, so a click in the track moves no further than an arrow click.
    w->HScroll1->triggerAction(QAbstractSlider::SliderPageStepAdd); // a click in the track
    QCOMPARE(w->HScroll1->value(), 1321);
    QCOMPARE(w->Line7->p1(), QPointF(1321, 8895));
    QCOMPARE(w->Line7->p2(), QPointF(1321, 135));
    w->VScroll2->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QCOMPARE(w->Line3->p1(), QPointF(1320, 7499));
}

void Field1Test::nothingChangesWhileTheThumbIsDragged() {
    Field f;
    frmField* w = f.field();
    QSignalSpy changes(w->HScroll1, &QScrollBar::valueChanged);
    // Stands for a held mouse button. While it is down, the slider's position moves but its value
    // does not.
    w->HScroll1->setSliderDown(true);
    w->HScroll1->setSliderPosition(4000);
    w->HScroll1->setSliderPosition(5000);
    QCOMPARE(changes.size(), 0);
    QCOMPARE(w->Line7->p1().x(), 1440.0);
    QCOMPARE(w->Text1->text(), QStringLiteral("0"));
    w->HScroll1->setSliderDown(false);
    // Letting go reports one change, straight to the last position; 4000 is never seen. The
    // reading is 5000 - 1300 = 3700.
    QCOMPARE(changes.size(), 1);
    QCOMPARE(w->Line7->p1().x(), 5000.0);
    QCOMPARE(w->Text1->text(), QStringLiteral("3700"));
}

void Field1Test::answers_data() {
    QTest::addColumn<QString>("interval");
    QTest::addColumn<QString>("horizontal");
    QTest::addColumn<QString>("vertical");
    QTest::newRow("3") << "3"
                       << "1500"
                       << "44.1";
    QTest::newRow("12") << "12"
                        << "6000"
                        << "705.6";
    // An interval is rounded to the nearest slot, and a half goes to the even one: 2.5 reads slot
    // 2, with 4.9 * 4 = 19.6, and 3.5 in the next row reads slot 4, with 4.9 * 16 = 78.4. The time
    // box, by contrast, cuts fractions off.
    QTest::newRow("2.5 reads slot 2") << "2.5"
                                      << "1000"
                                      << "19.6";
    QTest::newRow("3.5 reads slot 4") << "3.5"
                                      << "2000"
                                      << "78.4";
    QTest::newRow("0 is always empty") << "0"
                                       << ""
                                       << "";
    QTest::newRow("text reads slot 0") << "abc"
                                       << ""
                                       << "";
    // Slot 13 exists but a 12 second plot leaves it empty, while -1 and 101 lie outside the slots.
    // Both cases must end in empty boxes.
    QTest::newRow("13 never stored") << "13"
                                     << ""
                                     << "";
    QTest::newRow("-1 outside") << "-1"
                                << ""
                                << "";
    QTest::newRow("101 outside") << "101"
                                 << ""
                                 << "";
    QTest::newRow("1e9 outside") << "1e9"
                                 << ""
                                 << "";
    QTest::newRow("1e999 outside") << "1e999"
                                   << ""
                                   << "";
}

void Field1Test::answers() {
    QFETCH(QString, interval);
    QFETCH(QString, horizontal);
    QFETCH(QString, vertical);
    Field f;
    // Old text in the box shows that an interval without an answer empties it and does not just
    // leave it alone.
    f.field()->Text6->setText(QStringLiteral("old"));
    f.plot();
    f.field()->Text8->setText(interval);
    f.field()->Command2->click();
    QCOMPARE(f.field()->Text6->text(), horizontal);
    QCOMPARE(f.field()->Text7->text(), vertical);
}

void Field1Test::answersLeftByALongerPlot() {
    Field f;
    f.plot(QStringLiteral("20"));
    f.field()->Text3->setText(QStringLiteral("100"));
    f.plot(QStringLiteral("5"));
    f.field()->Text8->setText(QStringLiteral("15"));
    f.field()->Command2->click();
    // Slot 15 was filled by the first plot alone, so it still gives 500 * 15 and 4.9 * 225. Slot 5
    // below was overwritten at velocity 100.
    QCOMPARE(f.field()->Text6->text(), QStringLiteral("7500"));
    QCOMPARE(f.field()->Text7->text(), QStringLiteral("1102.5"));
    f.field()->Text8->setText(QStringLiteral("5"));
    f.field()->Command2->click();
    QCOMPARE(f.field()->Text6->text(), QStringLiteral("500"));
}

void Field1Test::newProblemSetsOnlyItsBoxes() {
    Field f;
    // A fixed clock makes the run repeatable, because the second of the time is what drives the
    // random number.
    f.program.clock = [] { return QTime(10, 20, 30); };
    f.plot();
    frmField* w = f.field();
    w->HScroll1->setValue(3000);
    w->Text8->setText(QStringLiteral("3"));
    const QImage before = w->surface->drawing();
    const QString readout = w->Text1->text();
    w->Command4->click();
    QCOMPARE(w->Text5->text(), QStringLiteral("2"));
    QCOMPARE(w->Text4->text(), QStringLiteral("3"));
    const int v = w->Text3->text().toInt();
    QVERIFY(v >= 100 && v <= 1000 && v % 10 == 0);
    // Rnd(0) gives the last number again without moving on, so the velocity can be worked out a
    // second time from the number the button used.
    QCOMPARE(w->Text3->text(), QString::number(field1::NewProblemVelocity(f.program.Random.Rnd(0))));
    QCOMPARE(w->Text1->text(), readout);
    QCOMPARE(w->Text8->text(), QStringLiteral("3"));
    QCOMPARE(w->HScroll1->value(), 3000);
    // Setting a problem plots nothing and clears nothing; the old answers and the bar's place stay
    // as well.
    QCOMPARE(w->surface->drawing(), before);
    QCOMPARE(f.program.HDistAnswer.read(3), std::optional<double>(1500));
}

void Field1Test::newProblemIsTheSameInEveryRun() {
    const QList<int> clock{5, 17, 0, 42, 59, 0, 1};
    QStringList runs[2];
    for (QStringList& velocities : runs) {
        // A new Field inside the loop restarts the random sequence, which is what makes the two
        // runs comparable.
        Field f;
        int tick = 0;
        // tick is captured by reference, so the loop below sets the time that each click sees.
        f.program.clock = [&] { return QTime(12, 0, clock[tick]); };
        for (tick = 0; tick < clock.size(); ++tick) {
            f.field()->Command4->click();
            velocities << f.field()->Text3->text();
        }
        // At second 0 the last number comes again.
        QCOMPARE(velocities[2], velocities[1]);
        QCOMPARE(velocities[5], velocities[4]);
    }
    QCOMPARE(runs[0], runs[1]);
    // Seven clicks with two forced repeats leave at most five different velocities. More than two
    // shows that the sequence really moves on.
    QVERIFY(QSet<QString>(runs[0].begin(), runs[0].end()).size() > 2);
}

void Field1Test::accessibleNames_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("time box") << "Text5"
                              << "Time(sec)";
    QTest::newRow("magnifier box") << "Text4"
                                   << "Y Magnifier";
    QTest::newRow("velocity box") << "Text3"
                                  << "Velocity(m/sec)";
    QTest::newRow("interval box") << "Text8"
                                  << "Time Interval";
    // The frame's caption comes before the label, because Scale and Answer appear in both frames
    // and alone would not tell the boxes apart.
    QTest::newRow("horizontal reading") << "Text1"
                                        << "H-Dist.(m) Scale";
    QTest::newRow("horizontal answer") << "Text6"
                                       << "H-Dist.(m) Answer";
    QTest::newRow("vertical reading") << "Text2"
                                      << "V-Dist.(m) Scale";
    QTest::newRow("vertical answer") << "Text7"
                                     << "V-Dist.(m) Answer";
    QTest::newRow("start button") << "cmdStart"
                                  << "Start/Plot";
    QTest::newRow("option") << "Option6"
                            << "Time";
    QTest::newRow("floor slider") << "VScroll2"
                                  << "Floor line";
}

void Field1Test::accessibleNames() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    Field f;
    QWidget* w = f.field()->findChild<QWidget*>(control);
    QVERIFY(w);
    QCOMPARE(w->accessibleName(), name);
}

void Field1Test::keyboardReachesEveryControl() {
    Field f;
    f.frame.activateWindow();
    // Keyboard focus is only given to widgets of the active window, so the focus checks below
    // would fail without this wait.
    QVERIFY(QTest::qWaitForWindowActive(&f.frame));
    frmField* w = f.field();
    // Tab visits every box, button, option group (at its chosen option: "Horizontal and Vertical"
    // is the third of its group) and scroll bar once, in the order of the design rows, and the plot
    // last; Shift+Tab visits them backwards.
    // clang-format off
    const QList<QWidget*> expected{w->cmdStart, w->Command3, w->Command1, w->Command4, w->Command2,
                                   w->Option3,  w->Option7,  w->Text5,    w->Text4,    w->Text3,
                                   w->Text8,    w->Text1,    w->Text2,    w->Text6,    w->Text7,
                                   w->HScroll1, w->VScroll1, w->VScroll2,
                                   w->surface->plotStop()};
    // clang-format on
    QCOMPARE(testsupport::tabChain(w->cmdStart), expected);
    QCOMPARE(testsupport::tabChain(w->cmdStart, testsupport::Walk::ShiftTab),
             testsupport::reversedWalk(expected));
    // Inside a group the arrow keys choose the option, and Tab comes back to the new choice.
    w->Option7->setFocus();
    QTest::keyClick(w->Option7, Qt::Key_Down);
    QVERIFY(w->Option6->isChecked());
    QTest::keyClick(w->Option6, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->Text5);
    QTest::keyClick(w->Text5, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), w->Option6);
    // An arrow key moves a scroll bar by 1, as an arrow click does.
    w->HScroll1->setFocus();
    // The new value goes through the same handler as a mouse change, so the reading follows: 1321
    // - 1300 = 21.
    QTest::keyClick(w->HScroll1, Qt::Key_Right);
    QCOMPARE(w->HScroll1->value(), 1321);
    QCOMPARE(w->Text1->text(), QStringLiteral("21"));
    QTest::keyClick(w->HScroll1, Qt::Key_Left);
    QCOMPARE(w->HScroll1->value(), 1320);
    w->VScroll1->setFocus();
    QTest::keyClick(w->VScroll1, Qt::Key_Down);
    QCOMPARE(w->VScroll1->value(), 501);
    QCOMPARE(w->Line6->p1().y(), 501.0);
    // Space presses the focused button.
    w->Text5->setText(QStringLiteral("1"));
    w->cmdStart->setFocus();
    QTest::keyClick(w->cmdStart, Qt::Key_Space);
    // With the time set to 1, a filled slot 1 of 500 * 1 proves that the key ran the plot.
    QCOMPARE(f.program.HDistAnswer.read(1), std::optional<double>(500));
}

void Field1Test::plotIsToldInWords_data() {
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("magnifier");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("third");
    QTest::addColumn<QString>("crossing");
    // Velocity 500: x = 1300 + 500 t twips, y = 500 + M 4.9 t^2 twips, the answers v t and 4.9 t^2.
    QTest::newRow("the opening values") << "12"
                                        << "10"
                                        << "12 dots, 1 to 12 seconds"
                                        << "3 seconds: 1500 metres across, 44.1 metres down"
                                        << "on the dot at 3 seconds";
    // M 1000: second 1 at y = 5400 twips, second 2 at 20100, below the window's 900 pixels.
    QTest::newRow("below the bottom edge") << "4"
                                           << "1000"
                                           << "4 dots, 1 to 4 seconds; 3 beyond the bottom edge"
                                           << "3 seconds: 1500 metres across, 44.1 metres down"
                                           << ""; // the line ends above the dot
}

void Field1Test::plotIsToldInWords() {
    QFETCH(QString, time);
    QFETCH(QString, magnifier);
    QFETCH(QString, summary);
    QFETCH(QString, third);
    QFETCH(QString, crossing);
    Field f;
    frmField* w = f.field();
    // The launch marker is drawn, not told.
    QCOMPARE(w->surface->plotSummary(), QStringLiteral("nothing plotted"));
    w->Text4->setText(magnifier);
    f.plot(time);
    QCOMPARE(w->surface->plotSummary(), summary);
    // Index 2 is second 3. Its words are the same in both rows, since the magnifier changes where
    // the dot is drawn but not the distances.
    QCOMPARE(w->surface->plotRecord().dots()[2].spoken(), third);
    // One second is said as one.
    QCOMPARE(w->surface->plotRecord().dots()[0].spoken().section(QLatin1Char(':'), 0, 0),
             QStringLiteral("1 second"));
    // The dot's distances are the answers' digits.
    w->Text8->setText(QStringLiteral("3"));
    w->Command2->click();
    // The spoken numbers must match the answer boxes digit for digit, so both have to be formatted
    // in the same way.
    QVERIFY(third.endsWith(w->Text6->text() + QStringLiteral(" metres across, ") + w->Text7->text() +
                           QStringLiteral(" metres down")));
    // The vertical red line at second 3's x, 2800 twips, is on that dot and no other.
    w->HScroll1->setValue(2800);
    // The line runs from y 135 to 8895. With M 10 the dot is at 941, on the line; with M 1000 it
    // is at 500 + 44100 = 44600, far below its end, so no crossing is told.
    QCOMPARE(w->surface->plotRecord().crossingText(w->Line7->p1(), w->Line7->p2()), crossing);
    // Clear also empties the record that the words come from, so the description never speaks of
    // dots that are gone.
    w->Command1->click();
    QCOMPARE(w->surface->plotSummary(), QStringLiteral("nothing plotted"));
}

void Field1Test::pageKeysMoveAHundredthOfTheRange_data() {
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("value");
    // A hundredth of the range, rounded up: (9800 - 1320) / 100 -> 85, (7600 - 500) / 100 -> 71,
    // 7600 / 100 -> 76.
    QTest::newRow("H down") << "HScroll1" << 1320 << int(Qt::Key_PageDown) << 1405;
    // 1350 - 85 would be 1265, so the bar stops at 1320; likewise 9780 + 85 in the next row stops
    // at 9800.
    QTest::newRow("H up, stopped at the minimum") << "HScroll1" << 1350 << int(Qt::Key_PageUp) << 1320;
    QTest::newRow("H down, stopped at the maximum") << "HScroll1" << 9780 << int(Qt::Key_PageDown) << 9800;
    QTest::newRow("V down") << "VScroll1" << 500 << int(Qt::Key_PageDown) << 571;
    QTest::newRow("V up") << "VScroll1" << 1000 << int(Qt::Key_PageUp) << 929;
    // 7500 - 76 = 7424. Upwards on the screen means a smaller value.
    QTest::newRow("floor up") << "VScroll2" << 7500 << int(Qt::Key_PageUp) << 7424;
}

void Field1Test::pageKeysMoveAHundredthOfTheRange() {
    QFETCH(QString, bar);
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, value);
    Field f;
    auto* s = f.field()->findChild<QScrollBar*>(bar);
    QVERIFY(s);
    s->setValue(start);
    s->setFocus();
    QTest::keyClick(s, Qt::Key(key));
    // The page keys move by their own distance while pageStep stays 1, so a change to pageStep
    // would alter the mouse and not just the keys.
    QCOMPARE(s->value(), value);
    // A click in the trough still moves the bar by 1.
    QCOMPARE(s->pageStep(), 1);
    s->triggerAction(QAbstractSlider::SliderPageStepSub);
    // After the row that ends at the minimum there is no room for another step back, so the
    // expected value is held at the minimum.
    QCOMPARE(s->value(), std::max(s->minimum(), value - 1));
}

// Creates the QApplication that the widgets need and runs the slots. The moc file has to be
// included after it because the Q_OBJECT classes are defined in a source file, not in a header.
QTEST_MAIN(Field1Test)
#include "tst_field1.moc"
