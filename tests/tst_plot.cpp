#include "TestSupport.h"

#include <Fonts.h>
#include <PlotRecord.h>
#include <PlotStop.h>
#include <Surface.h>

#include <QAccessible>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cfloat>
#include <cmath>

using namespace lab;

class PlotTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::setUpApplication(); }

    void printLabelText_data();
    void printLabelText();

    void plotDotDrawsARingAndMovesTheTextPosition();
    void printLabelStartsAtTheDotThenMovesToTheLeftEdge();
    void farAwayAndNonFiniteDotsDrawNothing();
    void clearPlotKeepsLines();
    void movedLineErasesOnlyItsStrips();

    void plotSummary_data();
    void plotSummary();
    void crossings_data();
    void crossings();
    void plotStopStepsThroughTheDots_data();
    void plotStopStepsThroughTheDots();
    void focusMarkLiesOverTheDrawing();
    void tabGoesRoundThroughThePlot();
    void dotItemsGoWithTheDrawing();
};

void PlotTest::printLabelText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("expected");
    QTest::newRow("time label") << "   " << 3.0 << "    3 ";
    QTest::newRow("negative") << "" << -2.0 << "-2 ";
    QTest::newRow("fraction") << "" << 1.25 << " 1.25 ";
    QTest::newRow("flight time") << "   t= " << 14.42 << "   t=  14.42 ";
    QTest::newRow("fraction keeps its zero") << "  t= " << 0.03 << "  t=  0.03 ";
    QTest::newRow("zero") << "" << 0.0 << " 0 ";
    QTest::newRow("negative zero") << "" << -0.0 << " 0 ";
    QTest::newRow("not finite") << "" << HUGE_VAL << "  ";
    QTest::newRow("no value, sign bit set") << "" << -std::nan("") << "  ";
}

void PlotTest::printLabelText() {
    QFETCH(QString, text);
    QFETCH(double, number);
    QFETCH(QString, expected);
    QCOMPARE(PrintLabelText({text, number}), expected);
}

namespace {

struct SurfaceFixture {
    SurfaceFixture() {
        surface.resize(600, 500);
        surface.setFont(FontSpec{12, true}.toFont(zoom));
        surface.setDrawWidth(6);
        surface.show();
    }
    QImage image() { return testsupport::grab(&surface); }
    const Zoom zoom;
    Surface surface{zoom};
};

const QColor kBlue(0, 0, 255);
const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);

} // namespace

void PlotTest::plotDotDrawsARingAndMovesTheTextPosition() {
    SurfaceFixture f;
    f.surface.PlotDot(1500, 1500, 50, kBlue); // centre (100, 100) px, radius 3.3 px, pen 6 px
    QCOMPARE(f.surface.textPosition(), QPointF(1500, 1500));
    const QImage img = f.image();
    QCOMPARE(img.pixelColor(103, 100), kBlue); // on the ring
    QCOMPARE(img.pixelColor(100, 97), kBlue);
    QCOMPARE(img.pixelColor(97, 100), kBlue);
    QCOMPARE(img.pixelColor(100, 109), kWhite); // beyond the ring and half the pen
    QCOMPARE(img.pixelColor(110, 100), kWhite);
}

void PlotTest::printLabelStartsAtTheDotThenMovesToTheLeftEdge() {
    SurfaceFixture f;
    f.surface.PlotDot(3000, 1500, 50, kBlue);
    f.surface.PrintLabel({QStringLiteral("   "), 3.0});
    const double lineHeight = QFontMetricsF(f.surface.font()).height() * 15;
    QCOMPARE(f.surface.textPosition(), QPointF(0, 1500 + lineHeight));
    // The digit lies to the right of the dot's centre, on the dot's line.
    const QImage img = f.image();
    bool inkRightOfDot = false;
    for (int x = 215; x < 260; ++x)
        for (int y = 100; y < 100 + int(lineHeight / 15); ++y)
            inkRightOfDot |= img.pixelColor(x, y) != kWhite;
    QVERIFY(inkRightOfDot);
    // A second label with no dot between starts at the left edge, one line lower.
    f.surface.PrintLabel({QStringLiteral("X")});
    QCOMPARE(f.surface.textPosition(), QPointF(0, 1500 + 2 * lineHeight));
    const QImage img2 = f.image();
    bool inkAtLeftEdge = false;
    for (int x = 0; x < 14; ++x)
        for (int y = int(100 + lineHeight / 15); y < int(100 + 2 * lineHeight / 15); ++y)
            inkAtLeftEdge |= img2.pixelColor(x, y) != kWhite;
    QVERIFY(inkAtLeftEdge);
}

void PlotTest::farAwayAndNonFiniteDotsDrawNothing() {
    SurfaceFixture f;
    const QImage blank = f.image();
    // Coordinates the painter would wrap back onto the window, or that have no value.
    for (double x : {1e300, -1e300, 4294967296.0 * 15 + 1500, std::nan(""), HUGE_VAL}) {
        f.surface.PlotDot(x, 1500, 50, kBlue);
        f.surface.PlotDot(1500, x, 50, kBlue);
        f.surface.PrintLabel({QStringLiteral("   "), x});
    }
    QCOMPARE(f.image(), blank);
}

void PlotTest::clearPlotKeepsLines() {
    SurfaceFixture f;
    f.surface.addLine(QStringLiteral("red"), {0, 1500}, {9000, 1500}, kRed);
    f.surface.PlotDot(1500, 3000, 50, kBlue);
    f.surface.ClearPlot();
    const QImage img = f.image();
    QCOMPARE(img.pixelColor(100, 200), kWhite);
    QCOMPARE(img.pixelColor(300, 100), kRed);
}

void PlotTest::movedLineErasesOnlyItsStrips() {
    SurfaceFixture f;
    LineControl* line = f.surface.addLine(QStringLiteral("v"), {300, 0}, {300, 7000}, kRed);
    // Two dots on one row; the line moves across the first one only.
    f.surface.PlotDot(1500, 1500, 50, kBlue); // centre x = 100 px
    f.surface.PlotDot(3000, 1500, 50, kBlue); // centre x = 200 px
    line->setX(1500);
    QImage img = f.image();
    QCOMPARE(img.pixelColor(100, 97), kRed);   // the line now runs through the first dot's centre
    QCOMPARE(img.pixelColor(104, 100), kBlue); // outside the strip the dot is still there
    QCOMPARE(img.pixelColor(200, 97), kBlue);  // the other dot is untouched
    line->setX(300);
    img = f.image();
    QCOMPARE(img.pixelColor(100, 97), kWhite); // where the line left, the dot is gone
    QCOMPARE(img.pixelColor(20, 50), kRed);
    QCOMPARE(img.pixelColor(104, 100), kBlue);
}

namespace {

// Dots drawn and described on a 600 x 500 pixel surface, 9000 x 7500 twips; a time of -1 draws
// a marker, which the field leaves undescribed.
struct Dot {
    double x, y, t;
};

void drawDots(Surface& surface, const QList<Dot>& dots) {
    for (const Dot& d : dots) {
        surface.PlotDot(d.x, d.y, 50, kBlue);
        if (d.t >= 0)
            surface.describeLastDot(d.t, QStringLiteral("%1 seconds").arg(d.t),
                                    QStringLiteral("%1 metres across").arg(d.x));
    }
}

} // namespace

Q_DECLARE_METATYPE(QList<Dot>)

void PlotTest::plotSummary_data() {
    QTest::addColumn<QList<Dot>>("dots");
    QTest::addColumn<QString>("summary");
    QTest::newRow("nothing") << QList<Dot>{} << "nothing plotted";
    QTest::newRow("a marker alone is not a dot") << QList<Dot>{{1500, 1500, -1}} << "nothing plotted";
    QTest::newRow("one dot at the first second") << QList<Dot>{{1500, 1500, 1}} << "1 dot, at 1 second";
    QTest::newRow("one dot at another time") << QList<Dot>{{1500, 1500, 0.5}} << "1 dot, at 0.5 seconds";
    QTest::newRow("marker, then dots")
        << QList<Dot>{{300, 300, -1}, {1500, 1500, 1}, {3000, 1500, 2}} << "2 dots, 1 to 2 seconds";
    // Right edge at 9000 twips, bottom at 7500: a dot on the edge is still on the field.
    QTest::newRow("on the edges") << QList<Dot>{{9000, 7500, 1}, {0, 0, 2}} << "2 dots, 1 to 2 seconds";
    QTest::newRow("beyond right and bottom")
        << QList<Dot>{{1500, 1500, 1}, {9001, 1500, 2}, {12000, 1500, 3}, {1500, 7501, 4}}
        << "4 dots, 1 to 4 seconds; 2 beyond the right edge, 1 beyond the bottom edge";
    QTest::newRow("beyond left and top")
        << QList<Dot>{{-1, 1500, 0.5}, {1500, -1, 0.25}}
        << "2 dots, 0.25 to 0.5 seconds; 1 beyond the left edge, 1 beyond the top edge";
    QTest::newRow("a centre with no value") << QList<Dot>{{std::nan(""), 1500, 1}, {1500, 1500, 2}}
                                            << "2 dots, 1 to 2 seconds; 1 beyond the right edge";
}

void PlotTest::plotSummary() {
    QFETCH(QList<Dot>, dots);
    QFETCH(QString, summary);
    SurfaceFixture f;
    drawDots(f.surface, dots);
    QCOMPARE(f.surface.plotSummary(), summary);
    f.surface.ClearPlot();
    QCOMPARE(f.surface.plotSummary(), QStringLiteral("nothing plotted"));
}

void PlotTest::crossings_data() {
    QTest::addColumn<QPointF>("p1");
    QTest::addColumn<QPointF>("p2");
    QTest::addColumn<QString>("said");
    // Dots of radius 50 at (1500, 1500) and (3000, 1500).
    QTest::newRow("vertical through a centre")
        << QPointF(1500, 0) << QPointF(1500, 7000) << "on the dot at 1 seconds";
    QTest::newRow("vertical at the ring")
        << QPointF(1550, 0) << QPointF(1550, 7000) << "on the dot at 1 seconds";
    QTest::newRow("vertical just past the ring") << QPointF(1551, 0) << QPointF(1551, 7000) << "";
    QTest::newRow("vertical ending above the dot") << QPointF(1500, 0) << QPointF(1500, 1449) << "";
    QTest::newRow("horizontal through both")
        << QPointF(0, 1530) << QPointF(9000, 1530) << "on the dots at 1 seconds; 2 seconds";
    QTest::newRow("horizontal just below") << QPointF(0, 1551) << QPointF(9000, 1551) << "";
}

void PlotTest::crossings() {
    QFETCH(QPointF, p1);
    QFETCH(QPointF, p2);
    QFETCH(QString, said);
    PlotRecord record;
    record.drawn({1500, 1500}, 50, kBlue);
    QVERIFY(record.describeLast(1, QStringLiteral("1 seconds"), {}));
    record.drawn({3000, 1500}, 50, kBlue);
    QVERIFY(record.describeLast(2, QStringLiteral("2 seconds"), {}));
    // A dot is described once only.
    QVERIFY(!record.describeLast(3, QStringLiteral("3 seconds"), {}));
    QCOMPARE(record.crossingText(p1, p2), said);
}

void PlotTest::plotStopStepsThroughTheDots_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("current");
    QTest::newRow("entering: the first") << QList<int>{} << 0;
    QTest::newRow("right twice") << QList<int>{Qt::Key_Right, Qt::Key_Right} << 2;
    QTest::newRow("down steps as right") << QList<int>{Qt::Key_Down} << 1;
    QTest::newRow("end") << QList<int>{Qt::Key_End} << 3;
    QTest::newRow("right stops at the last") << QList<int>{Qt::Key_End, Qt::Key_Right} << 3;
    QTest::newRow("left stops at the first") << QList<int>{Qt::Key_Left, Qt::Key_Up} << 0;
    QTest::newRow("home after end") << QList<int>{Qt::Key_End, Qt::Key_Home} << 0;
    QTest::newRow("up steps back") << QList<int>{Qt::Key_End, Qt::Key_Up} << 2;
}

void PlotTest::plotStopStepsThroughTheDots() {
    QFETCH(QList<int>, keys);
    QFETCH(int, current);
    SurfaceFixture f;
    PlotStop* stop = f.surface.addPlotStop();
    QCOMPARE(stop->currentText(), QStringLiteral("nothing plotted"));
    drawDots(f.surface, {{300, 300, -1}, {1500, 1500, 1}, {3000, 1500, 2}, {4500, 3000, 3}, {6000, 4500, 4}});
    f.surface.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.surface));
    stop->setFocus(Qt::TabFocusReason);
    for (int key : keys)
        QTest::keyClick(stop, Qt::Key(key));
    QCOMPARE(stop->current(), current);
    QCOMPARE(stop->currentText(), f.surface.plotRecord().dots()[current].spoken());
    QCOMPARE(stop->currentText(),
             QStringLiteral("%1 seconds: %2 metres across").arg(current + 1).arg(1500 * (current + 1)));
}

void PlotTest::focusMarkLiesOverTheDrawing() {
    SurfaceFixture f;
    auto* button = new QPushButton(QStringLiteral("B"), &f.surface);
    button->show();
    PlotStop* stop = f.surface.addPlotStop();
    drawDots(f.surface, {{1500, 1500, 1}, {4500, 3000, 2}});
    f.surface.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.surface));
    button->setFocus();
    const QImage before = f.image();
    const QImage drawing = f.surface.drawing();
    QVERIFY(stop->markRect().isEmpty());

    stop->setFocus(Qt::TabFocusReason);
    // The first dot's centre is (100, 100) px; the mark stands outside its ring and pen.
    const QRect mark = stop->markRect();
    QVERIFY(mark.contains(QPoint(100, 100)));
    QVERIFY(mark.contains(QRect(100 - 7, 100 - 7, 15, 15)));
    QImage shown = f.image();
    QVERIFY(shown != before);
    const QColor edge = shown.pixelColor(mark.left() + 2, 100);
    QVERIFY2(edge == Qt::black || edge == Qt::white, qPrintable(edge.name()));
    QCOMPARE(shown.pixelColor(103, 100), kBlue); // the ring shows through
    // To the second dot, (300, 200) px: the mark goes with it, the first dot is as drawn.
    QTest::keyClick(stop, Qt::Key_Right);
    QVERIFY(stop->markRect().contains(QPoint(300, 200)));
    shown = f.image();
    QCOMPARE(shown.copy(QRect(80, 80, 40, 40)), before.copy(QRect(80, 80, 40, 40)));
    // Leaving the plot leaves the window and the drawing exactly as they were.
    button->setFocus();
    QVERIFY(stop->markRect().isEmpty());
    QCOMPARE(f.surface.drawing(), drawing);
    QCOMPARE(f.image(), before);
}

void PlotTest::tabGoesRoundThroughThePlot() {
    SurfaceFixture f;
    auto* first = new QPushButton(QStringLiteral("First"), &f.surface);
    auto* last = new QPushButton(QStringLiteral("Last"), &f.surface);
    first->show();
    last->show();
    PlotStop* stop = f.surface.addPlotStop();
    f.surface.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.surface));
    last->setFocus();
    QTest::keyClick(last, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), stop);
    QTest::keyClick(stop, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), first);
    QTest::keyClick(first, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), stop);
    QTest::keyClick(stop, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), last);
    // The plot takes no click: a click where it lies reaches what is under it.
    QCOMPARE(f.surface.childAt(500, 400), nullptr);
}

void PlotTest::dotItemsGoWithTheDrawing() {
    const Zoom zoom;
    auto* surface = new Surface(zoom);
    surface->resize(600, 500);
    PlotStop* stop = surface->addPlotStop();
    QAccessibleInterface* plot = QAccessible::queryAccessibleInterface(stop);
    QVERIFY(plot);
    QCOMPARE(plot->role(), QAccessible::List);
    QCOMPARE(plot->text(QAccessible::Name), QStringLiteral("Plot"));
    QCOMPARE(plot->text(QAccessible::Description), QStringLiteral("nothing plotted"));
    QCOMPARE(plot->childCount(), 0);
    QCOMPARE(plot->child(0), nullptr);

    drawDots(*surface, {{1500, 1500, 1}, {3000, 1500, 2}});
    QCOMPARE(plot->childCount(), 2);
    QAccessibleInterface* second = plot->child(1);
    QVERIFY(second);
    QCOMPARE(second->role(), QAccessible::ListItem);
    QCOMPARE(second->text(QAccessible::Name), QStringLiteral("2 seconds: 3000 metres across"));
    QCOMPARE(second->parent(), plot);
    QCOMPARE(plot->indexOfChild(second), 1);
    QCOMPARE(plot->child(1), second); // made once, then kept
    const QAccessible::Id secondId = QAccessible::uniqueId(second);
    QCOMPARE(stop->dotInterfaceCount(), 1);

    // Cleared, the items go; new dots get new ones.
    surface->ClearPlot();
    QCOMPARE(plot->childCount(), 0);
    QCOMPARE(stop->dotInterfaceCount(), 0);
    QCOMPARE(QAccessible::accessibleInterface(secondId), nullptr);
    drawDots(*surface, {{1500, 1500, 1}});
    const QAccessible::Id firstId = QAccessible::uniqueId(plot->child(0));
    QVERIFY(QAccessible::accessibleInterface(firstId));

    // With the window, the items go too.
    delete surface;
    QCOMPARE(QAccessible::accessibleInterface(firstId), nullptr);
}

QTEST_MAIN(PlotTest)
#include "tst_plot.moc"
