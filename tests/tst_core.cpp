/*
 * Checks the number rules that typed and shown values go through: text to double, double to text,
 * text to slot number, then the table of answers, the repeatable random sequence and the zoom
 * steps. The conversions and zoom rules are tables of rows, each read by the slot of the same name
 * without _data. The table and the sequence keep state between calls, so their tests are single
 * runs in which the order of the calls matters.
 */
#include <AnswerTable.h>
#include <NumberText.h>
#include <RandomSequence.h>
#include <Twips.h>

#include <QTest>

#include <cfloat>
#include <cmath>

using namespace lab;

// The number core alone, with no application object: what it needs of Qt is Qt Core.
class CoreTest : public QObject {
    Q_OBJECT
private slots:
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
    void zoomSteps_data();
    void zoomSteps();
    void fittingZoom_data();
    void fittingZoom();
};

// The rows show the steps 50, 67, 75, 90, 100 and 110, then 125, 150 and 175, and at the top 250
// and 300. Changing a step means reworking the rows beside it as well.
void CoreTest::zoomSteps_data() {
    QTest::addColumn<double>("asked");
    QTest::addColumn<int>("nearest");
    QTest::addColumn<int>("up");   // one step in from the nearest
    QTest::addColumn<int>("down"); // one step out from the nearest
    QTest::newRow("a step") << 100.0 << 100 << 110 << 90;
    QTest::newRow("just below a step") << 149.0 << 150 << 175 << 125;
    // 71 is 4 away from both 67 and 75, and the tie goes up; 70.9 in the next row is 3.9 from 67
    // and 4.1 from 75.
    QTest::newRow("halfway goes up") << 71.0 << 75 << 90 << 67;
    QTest::newRow("just under halfway") << 70.9 << 67 << 75 << 50;
    // At either end of the steps, a move outwards returns the same step.
    QTest::newRow("smallest holds") << 50.0 << 50 << 67 << 50;
    QTest::newRow("largest holds") << 300.0 << 300 << 300 << 250;
    QTest::newRow("far above") << 1000.0 << 300 << 300 << 250;
    QTest::newRow("zero") << 0.0 << 50 << 67 << 50;
    QTest::newRow("negative") << -150.0 << 50 << 67 << 50;
    // NaN compares false with every number, so no distance can pick a step for it; 100 is expected
    // instead.
    QTest::newRow("not a number") << qQNaN() << 100 << 110 << 90;
}

void CoreTest::zoomSteps() {
    QFETCH(double, asked);
    QFETCH(int, nearest);
    QFETCH(int, up);
    QFETCH(int, down);
    QCOMPARE(lab::nearestZoomStep(asked), nearest);
    QCOMPARE(lab::neighbouringZoomStep(nearest, +1), up);
    QCOMPARE(lab::neighbouringZoomStep(nearest, -1), down);
}

void CoreTest::fittingZoom_data() {
    QTest::addColumn<QSizeF>("available"); // pixels
    QTest::addColumn<QSizeF>("design");    // twips
    QTest::addColumn<int>("expected");
    // 1500 x 1500 twips is 100 x 100 pixels at 100 %, 150 x 150 at 150 %.
    QTest::newRow("exactly at 150 %") << QSizeF(150, 150) << QSizeF(1500, 1500) << 150;
    // The tighter direction decides: 150 % needs 150 pixels, so 149 in one direction brings it
    // down to 125 % however much room the other has.
    QTest::newRow("a pixel short of 150 % in width") << QSizeF(149, 400) << QSizeF(1500, 1500) << 125;
    QTest::newRow("a pixel short of 150 % in height") << QSizeF(400, 149) << QSizeF(1500, 1500) << 125;
    QTest::newRow("room for more than 300 %") << QSizeF(5000, 5000) << QSizeF(1500, 1500) << 300;
    // Even 50 % needs 50 pixels here. The smallest step is still the answer, so a caller cannot
    // take the result as proof that the design fits.
    QTest::newRow("too small even at 50 %") << QSizeF(10, 10) << QSizeF(1500, 1500) << 50;
}

void CoreTest::fittingZoom() {
    QFETCH(QSizeF, available);
    QFETCH(QSizeF, design);
    QFETCH(int, expected);
    QCOMPARE(lab::fittingZoomStep(available, design), expected);
}

// The number at the start of the text counts and the rest is ignored; text without one gives 0,
// not an error.
void CoreTest::parseNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("trailing letters") << "12abc" << 12.0;
    // Blanks are skipped between digits too, so "1 2" reads as 12.
    QTest::newRow("blanks anywhere") << "  1 2" << 12.0;
    QTest::newRow("tabs and line feeds") << "\t1\n000" << 1000.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("letters") << "abc" << 0.0;
    // The point alone is the decimal sign; a comma stops the reading, as a letter does.
    QTest::newRow("comma ends the number") << "1,5" << 1.0;
    QTest::newRow("leading point") << "-.5" << -0.5;
    QTest::newRow("trailing point") << "5." << 5.0;
    QTest::newRow("exponent") << "1e2" << 100.0;
    QTest::newRow("exponent then letters") << "2e3x" << 2000.0;
    // An "e" counts only when a digit follows it or its sign; otherwise the number ends before it.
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
    // 8 is no octal digit, so reading stops after 17, which is 1 * 8 + 7 = 15.
    QTest::newRow("octal stops at 8") << "&O178" << 15.0;
    QTest::newRow("hexadecimal without digits") << "&H" << 0.0;
    QTest::newRow("ampersand alone") << "&5" << 0.0;
    // 2^53: past it a double no longer holds every whole number.
    QTest::newRow("hexadecimal saturates") << "&HFFFFFFFFFFFFFFFFFFFF" << 9007199254740992.0;
    // Values too large for a double become the largest one, not infinity, with their sign kept.
    QTest::newRow("beyond the double range") << "1e999" << DBL_MAX;
    QTest::newRow("beyond the double range, negative") << "-1e999" << -DBL_MAX;
    QTest::newRow("long mantissa beyond range") << ("9" + QString(400, u'9')) << DBL_MAX;
    // The exponent itself is too long for an ordinary integer, so it must not wrap round while it
    // is read.
    QTest::newRow("huge exponent") << "1e99999999999999999999999" << DBL_MAX;
    QTest::newRow("below the double range") << "1e-999" << 0.0;
    // 310 alone is beyond the range, but with the six decimal places the value is 1e304: the limit
    // applies to the whole number, not to its exponent.
    QTest::newRow("small mantissa, big exponent") << "0.000001e310" << 1e304;
    QTest::newRow("largest double") << "1.7976931348623157e308" << DBL_MAX;
    // Unicode counts U+0661 as a digit, so a general digit test would let it in.
    QTest::newRow("non-ASCII digit") << QStringLiteral("\u0661") << 0.0;
    QTest::newRow("ten thousand digits") << QString(10000, u'1') << DBL_MAX;
}

// QCOMPARE on doubles allows a relative difference of about 1e-12, so the rows do not check the
// last bits.
void CoreTest::parseNumber() {
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(ParseNumber(text), expected);
}

// -0 and 0 compare equal, so the sign has to be tested by itself. Parsing keeps it and formatting
// drops it.
void CoreTest::parseNegativeZero() {
    QVERIFY(std::signbit(ParseNumber(QStringLiteral("-0"))));
    QCOMPARE(FormatNumber(ParseNumber(QStringLiteral("-0"))), QStringLiteral("0"));
}

// At most fifteen significant digits. Positional form runs from 1E-4 to just below 1E+15; outside
// it the exponent has a sign and at least two digits.
void CoreTest::formatNumber_data() {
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
    // Rounding to fifteen digits goes up here, so this text names a value slightly above the
    // largest double.
    QTest::newRow("largest double") << DBL_MAX << "1.79769313486232E+308";
    // Infinity and NaN have no text at all.
    QTest::newRow("infinity") << HUGE_VAL << "";
    QTest::newRow("not a number") << std::nan("") << "";
    QTest::newRow("one third") << 1.0 / 3 << "0.333333333333333";
}

void CoreTest::formatNumber() {
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(FormatNumber(value), expected);
}

void CoreTest::spokenNumber_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    // Rounded by hand: two decimals from 1 up, three significant digits below 1.
    QTest::newRow("Field 2 across") << 70.3851502123148 << "70.39";
    QTest::newRow("Field 2 up") << 65.4779980336229 << "65.48";
    QTest::newRow("whole stays whole") << 1500.0 << "1500";
    QTest::newRow("trailing zero dropped") << 44.1 << "44.1";
    // Two decimals give 100.00, and the zeros go together with the point.
    QTest::newRow("rounds up to a whole") << 99.999 << "100";
    QTest::newRow("just 1") << 1.0 << "1";
    QTest::newRow("below 1") << 0.98765 << "0.988";
    // Zeros after the point are not significant digits: 1, 2 and 3 are the three kept.
    QTest::newRow("below 1 with leading zeros") << 0.0123456 << "0.0123";
    QTest::newRow("below 1 rounding to 1") << 0.99995 << "1";
    QTest::newRow("negative") << -12.3456 << "-12.35";
    QTest::newRow("negative below 1") << -0.123456 << "-0.123";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("tiny, in exponent form as the boxes write it") << 2.5678e-7 << "2.57E-07";
    QTest::newRow("huge, as the boxes write it") << 2.5e16 << "2.5E+16";
    QTest::newRow("not a number") << std::nan("") << "";
}

void CoreTest::spokenNumber() {
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(lab::SpokenNumber(value), expected);
}

// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4; rounding halves up would reach
// a different slot.
void CoreTest::slotIndex_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("2.5 to even") << "2.5" << 2.0;
    QTest::newRow("3.5 to even") << "3.5" << 4.0;
    QTest::newRow("0.5 to even") << "0.5" << 0.0;
    QTest::newRow("-0.5 to even") << "-0.5" << 0.0;
    QTest::newRow("2.6 up") << "2.6" << 3.0;
    QTest::newRow("-0.6 down") << "-0.6" << -1.0;
    QTest::newRow("text") << "abc" << 0.0;
    // Not clamped to the table's range: refusing such a slot is left to AnswerTable, as
    // answerTables checks.
    QTest::newRow("huge") << "1e9" << 1e9;
}

void CoreTest::slotIndex() {
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(SlotIndex(text), expected);
}

void CoreTest::answerTables() {
    AnswerTable table;
    for (int k = 0; k <= 100; ++k)
        QVERIFY(!table.read(k).has_value());
    QVERIFY(table.store(0, 0.0));
    QCOMPARE(table.read(0), std::optional<double>(0.0)); // a stored 0 is not an empty slot
    QVERIFY(table.store(100, 7.5));
    QCOMPARE(table.read(100), std::optional<double>(7.5));
    // Slots are the whole numbers 0 to 100. Any other argument here, a fraction and NaN included,
    // is refused by store and read alike.
    for (double outside : {-1.0, 101.0, 1e9, -1e300, 2.5, std::nan("")}) {
        QVERIFY(!table.store(outside, 1.0));
        QVERIFY(!table.read(outside).has_value());
    }
    // Negative zero is slot 0, and the 0 stored at the start is still there after the refused
    // stores.
    QCOMPARE(table.read(-0.0), std::optional<double>(0.0));
}

// Two new sequences run side by side and must agree at each draw, so a fresh start gives the same
// numbers again.
void CoreTest::randomSequence() {
    RandomSequence a, b;
    const float before = a.Rnd(0);
    QCOMPARE(b.Rnd(0), before); // a fixed value before any draw
    float last = 0;
    for (int i = 0; i < 10000; ++i) {
        // The argument runs from 1 to 59 and is never 0, so each of these calls advances the
        // sequence.
        const float r = a.Rnd(float(1 + i % 59));
        // 1 is excluded: a caller that takes Int(95 r + 1) relies on this to stay at 95 or below.
        QVERIFY(r >= 0.0f && r < 1.0f);
        QCOMPARE(b.Rnd(7), r); // the argument's size does not matter, only that it is not 0
        QCOMPARE(a.Rnd(0), r); // 0 repeats without advancing
        last = r;
    }
    QCOMPARE(a.Rnd(0), last);
}

// Creates no application object, so code under test that came to need one would show up here.
QTEST_APPLESS_MAIN(CoreTest)
#include "tst_core.moc"
