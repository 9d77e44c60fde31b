#include "TestSupport.h"

#include <Fonts.h>
#include <FormBuilder.h>
#include <TextBox.h>

#include <QAccessible>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cmath>

using namespace lab;

class FormTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::setUpApplication(); }

    void fontsNeverOutgrowTheirBoxes_data();
    void fontsNeverOutgrowTheirBoxes();

    void tabEntersAnOptionGroupAtItsChoice_data();
    void tabEntersAnOptionGroupAtItsChoice();
    void optionGroupTabStopFollowsTheChoice();

    void screenReaderGetsTheWholeTextOfABox_data();
    void screenReaderGetsTheWholeTextOfABox();
};

void FormTest::fontsNeverOutgrowTheirBoxes_data() {
    QTest::addColumn<double>("points");
    QTest::addColumn<int>("atHundred"); // pixels at 96 dots per inch
    QTest::newRow("8.25 points") << 8.25 << 11;
    QTest::newRow("9.75 points") << 9.75 << 13;
    QTest::newRow("12 points") << 12.0 << 16;
}

// A box scales exactly with the zoom and a font by whole pixels: the font may fall short of its
// share of the box, never beyond it, or a caption that fills its box at 100 % is cut. At 90 % an
// 11-pixel font has 9.9 pixels of room.
void FormTest::fontsNeverOutgrowTheirBoxes() {
    QFETCH(double, points);
    QFETCH(int, atHundred);
    for (int percent : lab::kZoomSteps) {
        lab::Zoom zoom;
        zoom.setPercent(percent);
        const int pixels = lab::FontSpec{points}.toFont(zoom).pixelSize();
        QVERIFY2(pixels <= atHundred * percent / 100.0 + 1e-9,
                 qPrintable(QStringLiteral("%1 pixels at %2 %").arg(pixels).arg(percent)));
        QVERIFY2(pixels > atHundred * percent / 100.0 - 1,
                 qPrintable(
                     QStringLiteral("%1 pixels at %2 %, short by a pixel or more").arg(pixels).arg(percent)));
    }
    QCOMPARE(lab::FontSpec{points}.toFont(lab::Zoom()).pixelSize(), atHundred);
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
    Zoom zoom;
    FormBuilder form{&window, zoom};
};

} // namespace

void FormTest::tabEntersAnOptionGroupAtItsChoice_data() {
    QTest::addColumn<int>("chosenInA");
    QTest::addColumn<int>("chosenInB");
    QTest::addColumn<QStringList>("stops");
    QTest::newRow("middle chosen; none chosen: the first")
        << 1 << -1 << QStringList{"before", "A2", "B1", "after"};
    QTest::newRow("first chosen; last chosen") << 0 << 1 << QStringList{"before", "A1", "B2", "after"};
    QTest::newRow("last chosen; first chosen") << 2 << 0 << QStringList{"before", "A3", "B1", "after"};
}

void FormTest::tabEntersAnOptionGroupAtItsChoice() {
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

void FormTest::optionGroupTabStopFollowsTheChoice() {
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

void FormTest::screenReaderGetsTheWholeTextOfABox_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("two digits") << "12";
    QTest::newRow("three digits") << "500";
    QTest::newRow("one digit") << "0";
    QTest::newRow("empty") << "";
}

// A screen reader speaks a box's line as the runs of its text attributes; each run must reach to the
// end of the text, or the last character is left unspoken ("1 selected" for a box holding 12).
void FormTest::screenReaderGetsTheWholeTextOfABox() {
    QFETCH(QString, text);
    QWidget window;
    const Zoom zoom;
    FormBuilder form(&window, zoom);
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

QTEST_MAIN(FormTest)
#include "tst_form.moc"
