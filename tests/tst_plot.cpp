#include "TestSupport.h"

#include <AnswerTable.h>
#include <FormBuilder.h>
#include <NumberText.h>
#include <PlotRecord.h>
#include <PlotStop.h>
#include <RandomSequence.h>
#include <Surface.h>
#include <TextBox.h>

#include <QAccessible>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cfloat>
#include <cmath>

using namespace lab;

class LabTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::setUpApplication(); }

    void parseNumber_data();
    void parseNumber();
    void parseNegativeZero();
    void formatNumber_data();
    void formatNumber();
    void spokenNumber_data();
    void spokenNumber();
    void slotIndex_data();
    void slotIndex();
    void answerTables();
    void randomSequence();
    void printLabelText_data();
    void printLabelText();
    void zoomSteps_data();
    void zoomSteps();
    void fittingZoom_data();
    void fittingZoom();
    void fontsNeverOutgrowTheirBoxes_data();
    void fontsNeverOutgrowTheirBoxes();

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

    void tabEntersAnOptionGroupAtItsChoice_data();
    void tabEntersAnOptionGroupAtItsChoice();
    void optionGroupTabStopFollowsTheChoice();

    void screenReaderGetsTheWholeTextOfABox_data();
    void screenReaderGetsTheWholeTextOfABox();
};

void LabTest::zoomSteps_data() {
    QTest::addColumn<double>("asked");
    QTest::addColumn<int>("nearest");
    QTest::addColumn<int>("up");   // one step in from the nearest
    QTest::addColumn<int>("down"); // one step out from the nearest
    QTest::newRow("a step") << 100.0 << 100 << 110 << 90;
    QTest::newRow("just below a step") << 149.0 << 150 << 175 << 125;
    QTest::newRow("halfway goes up") << 71.0 << 75 << 90 << 67;
    QTest::newRow("just under halfway") << 70.9 << 67 << 75 << 50;
    QTest::newRow("smallest holds") << 50.0 << 50 << 67 << 50;
    QTest::newRow("largest holds") << 300.0 << 300 << 300 << 250;
    QTest::newRow("far above") << 1000.0 << 300 << 300 << 250;
    QTest::newRow("zero") << 0.0 << 50 << 67 << 50;
    QTest::newRow("negative") << -150.0 << 50 << 67 << 50;
    QTest::newRow("not a number") << qQNaN() << 100 << 110 << 90;
}

void LabTest::zoomSteps() {
    QFETCH(double, asked);
    QFETCH(int, nearest);
    QFETCH(int, up);
    QFETCH(int, down);
    QCOMPARE(lab::nearestZoomStep(asked), nearest);
    QCOMPARE(lab::neighbouringZoomStep(nearest, +1), up);
    QCOMPARE(lab::neighbouringZoomStep(nearest, -1), down);
}

void LabTest::fittingZoom_data() {
    QTest::addColumn<QSizeF>("available"); // pixels
    QTest::addColumn<QSizeF>("design");    // twips
    QTest::addColumn<int>("expected");
    // 1500 x 1500 twips is 100 x 100 pixels at 100 %, 150 x 150 at 150 %.
    QTest::newRow("exactly at 150 %") << QSizeF(150, 150) << QSizeF(1500, 1500) << 150;
    QTest::newRow("a pixel short of 150 % in width") << QSizeF(149, 400) << QSizeF(1500, 1500) << 125;
    QTest::newRow("a pixel short of 150 % in height") << QSizeF(400, 149) << QSizeF(1500, 1500) << 125;
    QTest::newRow("room for more than 300 %") << QSizeF(5000, 5000) << QSizeF(1500, 1500) << 300;
    QTest::newRow("too small even at 50 %") << QSizeF(10, 10) << QSizeF(1500, 1500) << 50;
}

void LabTest::fittingZoom() {
    QFETCH(QSizeF, available);
    QFETCH(QSizeF, design);
    QFETCH(int, expected);
    QCOMPARE(lab::fittingZoomStep(available, design), expected);
}

void LabTest::fontsNeverOutgrowTheirBoxes_data() {
    QTest::addColumn<double>("points");
    QTest::addColumn<int>("atHundred"); // pixels at 96 dots per inch
    QTest::newRow("8.25 points") << 8.25 << 11;
    QTest::newRow("9.75 points") << 9.75 << 13;
    QTest::newRow("12 points") << 12.0 << 16;
}

// A box scales exactly with the zoom and a font by whole pixels: the font may fall short of its
// share of the box, never beyond it, or a caption that fills its box at 100 % is cut. At 90 % an
// 11-pixel font has 9.9 pixels of room.
void LabTest::fontsNeverOutgrowTheirBoxes() {
    QFETCH(double, points);
    QFETCH(int, atHundred);
    for (int percent : lab::kZoomSteps) {
        lab::setZoomPercent(percent);
        const int pixels = lab::FontSpec{points}.toFont().pixelSize();
        lab::setZoomPercent(100);
        QVERIFY2(pixels <= atHundred * percent / 100.0 + 1e-9,
                 qPrintable(QStringLiteral("%1 pixels at %2 %").arg(pixels).arg(percent)));
        QVERIFY2(pixels > atHundred * percent / 100.0 - 1,
                 qPrintable(
                     QStringLiteral("%1 pixels at %2 %, short by a pixel or more").arg(pixels).arg(percent)));
    }
    QCOMPARE(lab::FontSpec{points}.toFont().pixelSize(), atHundred);
}

void LabTest::parseNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("trailing letters") << "12abc" << 12.0;
    QTest::newRow("blanks anywhere") << "  1 2" << 12.0;
    QTest::newRow("tabs and line feeds") << "\t1\n000" << 1000.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("comma ends the number") << "1,5" << 1.0;
    QTest::newRow("leading point") << "-.5" << -0.5;
    QTest::newRow("trailing point") << "5." << 5.0;
    QTest::newRow("exponent") << "1e2" << 100.0;
    QTest::newRow("exponent then letters") << "2e3x" << 2000.0;
    QTest::newRow("exponent without digits") << "2e" << 2.0;
    QTest::newRow("exponent sign without digits") << "2e+" << 2.0;
    QTest::newRow("second point") << "3.2.1" << 3.2;
    QTest::newRow("plus sign") << "+7" << 7.0;
    QTest::newRow("lone minus") << "-" << 0.0;
    QTest::newRow("lone point") << "." << 0.0;
    QTest::newRow("carriage return is not a blank") << "\r5" << 0.0;
    QTest::newRow("hexadecimal") << "&HFF" << 255.0;
    QTest::newRow("hexadecimal lower case") << "&hff" << 255.0;
    QTest::newRow("octal") << "&O17" << 15.0;
    QTest::newRow("octal stops at 8") << "&O178" << 15.0;
    QTest::newRow("hexadecimal without digits") << "&H" << 0.0;
    QTest::newRow("ampersand alone") << "&5" << 0.0;
    // 2^53: past it a double no longer holds every whole number.
    QTest::newRow("hexadecimal saturates") << "&HFFFFFFFFFFFFFFFFFFFF" << 9007199254740992.0;
    QTest::newRow("beyond the double range") << "1e999" << DBL_MAX;
    QTest::newRow("beyond the double range, negative") << "-1e999" << -DBL_MAX;
    QTest::newRow("long mantissa beyond range") << ("9" + QString(400, u'9')) << DBL_MAX;
    QTest::newRow("huge exponent") << "1e99999999999999999999999" << DBL_MAX;
    QTest::newRow("below the double range") << "1e-999" << 0.0;
    QTest::newRow("small mantissa, big exponent") << "0.000001e310" << 1e304;
    QTest::newRow("largest double") << "1.7976931348623157e308" << DBL_MAX;
    QTest::newRow("non-ASCII digit") << QStringLiteral("\u0661") << 0.0;
    QTest::newRow("ten thousand digits") << QString(10000, u'1') << DBL_MAX;
}

void LabTest::parseNumber() {
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(ParseNumber(text), expected);
}

void LabTest::parseNegativeZero() {
    QVERIFY(std::signbit(ParseNumber(QStringLiteral("-0"))));
    QCOMPARE(FormatNumber(ParseNumber(QStringLiteral("-0"))), QStringLiteral("0"));
}

void LabTest::formatNumber_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    // 4.9 * 49 is held as slightly more than 240.1; fifteen digits hide that.
    QTest::newRow("4.9 x 49") << 4.9 * 49 << "240.1";
    QTest::newRow("200/3") << 200.0 / 3 << "66.6666666666667";
    QTest::newRow("half") << 0.5 << "0.5";
    QTest::newRow("negative fraction") << -0.25 << "-0.25";
    QTest::newRow("negative whole") << -3.0 << "-3";
    QTest::newRow("whole") << 1500.0 << "1500";
    QTest::newRow("scroll value") << 7500.0 << "7500";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("just below 1E+15") << 999999999999999.0 << "999999999999999";
    QTest::newRow("1E+15") << 1e15 << "1E+15";
    QTest::newRow("2.5E+16") << 2.5e16 << "2.5E+16";
    QTest::newRow("1E-4 is positional") << 1e-4 << "0.0001";
    QTest::newRow("below 1E-4") << 2.5e-5 << "2.5E-05";
    QTest::newRow("largest double") << DBL_MAX << "1.79769313486232E+308";
    QTest::newRow("infinity") << HUGE_VAL << "";
    QTest::newRow("not a number") << std::nan("") << "";
    QTest::newRow("one third") << 1.0 / 3 << "0.333333333333333";
}

void LabTest::formatNumber() {
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(FormatNumber(value), expected);
}

void LabTest::spokenNumber_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    // Rounded by hand: two decimals from 1 up, three significant digits below 1.
    QTest::newRow("Field 2 across") << 70.3851502123148 << "70.39";
    QTest::newRow("Field 2 up") << 65.4779980336229 << "65.48";
    QTest::newRow("whole stays whole") << 1500.0 << "1500";
    QTest::newRow("trailing zero dropped") << 44.1 << "44.1";
    QTest::newRow("rounds up to a whole") << 99.999 << "100";
    QTest::newRow("just 1") << 1.0 << "1";
    QTest::newRow("below 1") << 0.98765 << "0.988";
    QTest::newRow("below 1 with leading zeros") << 0.0123456 << "0.0123";
    QTest::newRow("below 1 rounding to 1") << 0.99995 << "1";
    QTest::newRow("negative") << -12.3456 << "-12.35";
    QTest::newRow("negative below 1") << -0.123456 << "-0.123";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("tiny, in exponent form as the boxes write it") << 2.5678e-7 << "2.57E-07";
    QTest::newRow("huge, as the boxes write it") << 2.5e16 << "2.5E+16";
    QTest::newRow("not a number") << std::nan("") << "";
}

void LabTest::spokenNumber() {
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(lab::SpokenNumber(value), expected);
}

void LabTest::slotIndex_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("2.5 to even") << "2.5" << 2.0;
    QTest::newRow("3.5 to even") << "3.5" << 4.0;
    QTest::newRow("0.5 to even") << "0.5" << 0.0;
    QTest::newRow("-0.5 to even") << "-0.5" << 0.0;
    QTest::newRow("2.6 up") << "2.6" << 3.0;
    QTest::newRow("-0.6 down") << "-0.6" << -1.0;
    QTest::newRow("text") << "abc" << 0.0;
    QTest::newRow("huge") << "1e9" << 1e9;
}

void LabTest::slotIndex() {
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(SlotIndex(text), expected);
}

void LabTest::answerTables() {
    AnswerTable table;
    for (int k = 0; k <= 100; ++k)
        QVERIFY(!table.read(k).has_value());
    QVERIFY(table.store(0, 0.0));
    QCOMPARE(table.read(0), std::optional<double>(0.0)); // a stored 0 is not an empty slot
    QVERIFY(table.store(100, 7.5));
    QCOMPARE(table.read(100), std::optional<double>(7.5));
    for (double outside : {-1.0, 101.0, 1e9, -1e300, 2.5, std::nan("")}) {
        QVERIFY(!table.store(outside, 1.0));
        QVERIFY(!table.read(outside).has_value());
    }
    QCOMPARE(table.read(-0.0), std::optional<double>(0.0));
}

void LabTest::randomSequence() {
    RandomSequence a, b;
    const float before = a.Rnd(0);
    QCOMPARE(b.Rnd(0), before); // a fixed value before any draw
    float last = 0;
    for (int i = 0; i < 10000; ++i) {
        const float r = a.Rnd(float(1 + i % 59));
        QVERIFY(r >= 0.0f && r < 1.0f);
        QCOMPARE(b.Rnd(7), r); // the argument's size does not matter, only that it is not 0
        QCOMPARE(a.Rnd(0), r); // 0 repeats without advancing
        last = r;
    }
    QCOMPARE(a.Rnd(0), last);
}

void LabTest::printLabelText_data() {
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

void LabTest::printLabelText() {
    QFETCH(QString, text);
    QFETCH(double, number);
    QFETCH(QString, expected);
    QCOMPARE(PrintLabelText({text, number}), expected);
}

namespace {

struct SurfaceFixture {
    SurfaceFixture() {
        surface.resize(600, 500);
        surface.setFont(FontSpec{12, true}.toFont());
        surface.setDrawWidth(6);
        surface.show();
    }
    QImage image() { return testsupport::grab(&surface); }
    Surface surface;
};

const QColor kBlue(0, 0, 255);
const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);

} // namespace

void LabTest::plotDotDrawsARingAndMovesTheTextPosition() {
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

void LabTest::printLabelStartsAtTheDotThenMovesToTheLeftEdge() {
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

void LabTest::farAwayAndNonFiniteDotsDrawNothing() {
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

void LabTest::clearPlotKeepsLines() {
    SurfaceFixture f;
    f.surface.addLine(QStringLiteral("red"), {0, 1500}, {9000, 1500}, kRed);
    f.surface.PlotDot(1500, 3000, 50, kBlue);
    f.surface.ClearPlot();
    const QImage img = f.image();
    QCOMPARE(img.pixelColor(100, 200), kWhite);
    QCOMPARE(img.pixelColor(300, 100), kRed);
}

void LabTest::movedLineErasesOnlyItsStrips() {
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

void LabTest::plotSummary_data() {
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

void LabTest::plotSummary() {
    QFETCH(QList<Dot>, dots);
    QFETCH(QString, summary);
    SurfaceFixture f;
    drawDots(f.surface, dots);
    QCOMPARE(f.surface.plotSummary(), summary);
    f.surface.ClearPlot();
    QCOMPARE(f.surface.plotSummary(), QStringLiteral("nothing plotted"));
}

void LabTest::crossings_data() {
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

void LabTest::crossings() {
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

void LabTest::plotStopStepsThroughTheDots_data() {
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

void LabTest::plotStopStepsThroughTheDots() {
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

void LabTest::focusMarkLiesOverTheDrawing() {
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

void LabTest::tabGoesRoundThroughThePlot() {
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

void LabTest::dotItemsGoWithTheDrawing() {
    auto* surface = new Surface;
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

namespace {

// A window with a button, two option groups and another button, in that design order.
struct OptionsFixture {
    explicit OptionsFixture(int chosenInA = 1, int chosenInB = -1) {
        std::vector<Control> rows{{Kind::Button, "before", QStringLiteral("Before"), 0, 0, 1200, 375}};
        addGroup(rows, "FrameA", 0, {"A1", "A2", "A3"}, chosenInA);
        addGroup(rows, "FrameB", 2400, {"B1", "B2"}, chosenInB);
        rows.push_back({Kind::Button, "after", QStringLiteral("After"), 0, 2400, 1200, 375});
        window.resize(400, 250);
        form.build(rows);
        window.show();
        window.activateWindow();
    }
    static void addGroup(std::vector<Control>& rows, const char* frame, int left,
                         std::initializer_list<const char*> options, int chosen) {
        rows.push_back({Kind::Frame, frame, QLatin1String(frame), left, 600, 1800, 1200});
        int i = 0;
        for (const char* name : options) {
            Control row{Kind::Option, name, QLatin1String(name), 120, 240 + 300 * i, 1500, 255};
            row.container = frame;
            row.selected = i++ == chosen;
            rows.push_back(row);
        }
    }
    QWidget* operator[](const char* name) const { return form.widget(name); }
    QRadioButton* option(const char* name) const { return form.get<QRadioButton>(name); }
    QWidget* focused() const { return QApplication::focusWidget(); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(focused(), key, modifiers);
    }

    QWidget window;
    FormBuilder form{&window};
};

} // namespace

void LabTest::tabEntersAnOptionGroupAtItsChoice_data() {
    QTest::addColumn<int>("chosenInA");
    QTest::addColumn<int>("chosenInB");
    QTest::addColumn<QStringList>("stops");
    QTest::newRow("middle chosen; none chosen: the first")
        << 1 << -1 << QStringList{"before", "A2", "B1", "after"};
    QTest::newRow("first chosen; last chosen") << 0 << 1 << QStringList{"before", "A1", "B2", "after"};
    QTest::newRow("last chosen; first chosen") << 2 << 0 << QStringList{"before", "A3", "B1", "after"};
}

void LabTest::tabEntersAnOptionGroupAtItsChoice() {
    QFETCH(int, chosenInA);
    QFETCH(int, chosenInB);
    QFETCH(QStringList, stops);
    OptionsFixture f(chosenInA, chosenInB);
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QList<QWidget*> expected;
    for (const QString& name : stops)
        expected << f[qPrintable(name)];
    QCOMPARE(testsupport::tabChain(f["before"]), expected);
    QCOMPARE(testsupport::tabChain(f["before"], testsupport::Walk::ShiftTab),
             testsupport::reversedWalk(expected));
}

void LabTest::optionGroupTabStopFollowsTheChoice() {
    OptionsFixture f(1, -1);
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    // The arrow keys move the choice; Tab leaves the group and Shift+Tab comes back to the new choice.
    f["before"]->setFocus();
    f.press(Qt::Key_Tab);
    f.press(Qt::Key_Down);
    QVERIFY(f.option("A3")->isChecked());
    QCOMPARE(f.focused(), f["A3"]);
    f.press(Qt::Key_Tab);
    QCOMPARE(f.focused(), f["B1"]);
    f.press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(f.focused(), f["A3"]);
    // Where nothing is chosen the arrows move only the focus; both ways out leave the group, and the
    // group is entered at its first option again.
    f["B1"]->setFocus();
    f.press(Qt::Key_Down);
    QCOMPARE(f.focused(), f["B2"]);
    QVERIFY(!f.option("B1")->isChecked() && !f.option("B2")->isChecked());
    f.press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(f.focused(), f["A3"]);
    f["B2"]->setFocus();
    f.press(Qt::Key_Tab);
    QCOMPARE(f.focused(), f["after"]);
    f.press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(f.focused(), f["B1"]);
    // A choice made while the focus is elsewhere (a screen reader's toggle action) becomes the stop.
    f.option("A1")->click();
    f["after"]->setFocus();
    QCOMPARE(testsupport::tabChain(f["before"]),
             (QList<QWidget*>{f["before"], f["A1"], f["B1"], f["after"]}));
}

void LabTest::screenReaderGetsTheWholeTextOfABox_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("two digits") << "12";
    QTest::newRow("three digits") << "500";
    QTest::newRow("one digit") << "0";
    QTest::newRow("empty") << "";
}

// A screen reader speaks a box's line as the runs of its text attributes; each run must reach to the
// end of the text, or the last character is left unspoken ("1 selected" for a box holding 12).
void LabTest::screenReaderGetsTheWholeTextOfABox() {
    QFETCH(QString, text);
    QWidget window;
    FormBuilder form(&window);
    const Control rows[] = {{Kind::Button, "before", QStringLiteral("Before"), 0, 0, 1200, 375},
                            {Kind::TextBox, "Text1", text, 0, 600, 1200, 375}};
    form.build(rows);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* box = form.get<QLineEdit>("Text1");
    form.widget("before")->setFocus();
    QTest::keyClick(form.widget("before"), Qt::Key_Tab); // selects the whole text
    QCOMPARE(QApplication::focusWidget(), box);

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
    QVERIFY(iface && iface->textInterface() && iface->editableTextInterface());
    QAccessibleTextInterface* t = iface->textInterface();
    const int n = int(text.size());
    QCOMPARE(t->characterCount(), n);
    for (int offset = 0; offset < std::max(n, 1); ++offset) {
        int start = -1, end = -1;
        QCOMPARE(t->attributes(offset, &start, &end), QString());
        QCOMPARE(std::pair(start, end), std::pair(0, n));
    }
    int start = -1, end = -1;
    QCOMPARE(t->textAtOffset(-2, QAccessible::LineBoundary, &start, &end), text);
    QCOMPARE(t->cursorPosition(), n);
    if (n > 0) {
        QCOMPARE(t->selectionCount(), 1);
        t->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, n));
    }
    // Each character is shown right of the one before it, inside the box.
    QRect previous;
    for (int offset = 0; offset < n; ++offset) {
        const QRect r = t->characterRect(offset);
        QVERIFY2(QRect(box->mapToGlobal(QPoint(0, 0)), box->size()).contains(r),
                 qPrintable(QString::number(offset)));
        QVERIFY(previous.isNull() || qAbs(r.left() - previous.right() - 1) <= 1);
        previous = r;
    }
    QVERIFY(t->characterRect(n).isEmpty());
    // Text typed through the bridge reaches the box.
    iface->editableTextInterface()->replaceText(0, n, QStringLiteral("750"));
    QCOMPARE(box->text(), QStringLiteral("750"));
}

QTEST_MAIN(LabTest)
#include "tst_lab.moc"
