#include "TestSupport.h"
#include "WholeProgram.h"
#include "WindowTest.h"

#include <CommandLine.h>
#include <Field1Windows.h>
#include <Field2Windows.h>
#include <FormBuilder.h>
#include <FormScroller.h>
#include <PlotStop.h>
#include <Surface.h>
#include <Trajectory1.h>
#include <Trajectory2.h>
#include <ZoomSetting.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <functional>

using shell::WindowId;

namespace {

// The whole program in a frame large enough to show either field whole at 300 %, on a clock that
// always reads the same second.
struct ZoomedProgram : testsupport::WholeProgram {
    explicit ZoomedProgram(int percent) {
        program.clock = [] { return QTime(10, 20, 37); };
        frame.showNormal();
        frame.resize(3100, 2100);
        frame.setZoom(percent);
    }
    template <class W> W* child(WindowId id, const char* name) const {
        auto* w = frame.form(id)->findChild<W*>(QLatin1String(name));
        Q_ASSERT_X(w, "ZoomedProgram::child", name);
        return w;
    }
};

// One field: its design rows, the dots its plot with the design values draws (twips) and colours, and
// the buttons and box of its exercise.
struct FieldCase {
    WindowId id;
    std::function<std::span<const lab::Control>()> rows;
    std::function<std::vector<std::pair<QPointF, QColor>>()> dots;
    const char* start;
    const char* answerBox;
    const char* answers;
    const char* newProblem;
};

std::vector<std::pair<QPointF, QColor>> field1Dots() {
    std::vector<std::pair<QPointF, QColor>> dots;
    for (const field1::Second& s : field1::Trajectory(500, 12, 10, field1::Motion::HorizontalAndVertical))
        dots.emplace_back(s.dot, s.color);
    return dots;
}

std::vector<std::pair<QPointF, QColor>> field2Dots() {
    field2::Launch launch; // the design's boxes: 45 degrees, 100 m/s, 30 intervals, magnifiers 8 and 20
    launch.angle = 45;
    launch.velocity = 100;
    launch.intervals = 30;
    launch.hMagnifier = 8;
    launch.vMagnifier = 20;
    std::vector<std::pair<QPointF, QColor>> dots;
    for (const field2::Interval& i : field2::Trajectory(launch).intervals)
        if (i.dot)
            dots.emplace_back(*i.dot, i.color);
    return dots;
}

const FieldCase kField1{WindowId::frmField, field1::designRows, field1Dots, "cmdStart", "Text8",
                        "Command2",         "Command4"};
const FieldCase kField2{WindowId::frmField2, field2::designRows, field2Dots, "Command1", "Text11",
                        "Command5",          "Command4"};

// Twips to pixels at a zoom, worked out here rather than through the program's conversion.
double at(int percent, double twips) { return twips * percent / 100.0 / 15.0; }

// Whether a dot of radius 50 twips drawn with the field's pen shows at `centre`: its ring 45 twips
// right of the centre, and nothing of it 9 pixels (at 100 %) above the centre, past the ring's outer
// edge, so that a dot drawn at its 100 % size in a zoomed window is not taken for one.
bool dotShows(const QImage& image, int percent, QPointF centre, QColor ink) {
    const QPoint ring(qFloor(at(percent, centre.x() + 45)), qFloor(at(percent, centre.y())));
    const QPoint beyond(qFloor(at(percent, centre.x())),
                        qFloor(at(percent, centre.y()) - 9 * percent / 100.0));
    // At the small steps the pen is a pixel or two wide and the ring's pixels are partly covered.
    const auto inked = [&](QPoint at) {
        const QColor c = image.pixelColor(at);
        return std::abs(c.red() - ink.red()) < 96 && std::abs(c.green() - ink.green()) < 96 &&
               std::abs(c.blue() - ink.blue()) < 96;
    };
    return inked(ring) && !inked(beyond);
}

// What the exercise leaves in the boxes and on the scroll bars, and how many of the plot's dots show.
struct Outcome {
    QStringList boxes;
    QList<QList<int>> bars;
    int dotsShown = 0;
};

Outcome exercise(int percent, const FieldCase& field) {
    ZoomedProgram p(percent);
    p.frame.open(field.id);
    QWidget* form = p.frame.form(field.id);
    p.child<QPushButton>(field.id, field.start)->click();
    const QImage image = testsupport::grab(form->findChild<lab::Surface*>());
    Outcome outcome;
    for (const auto& [centre, ink] : field.dots())
        if (dotShows(image, percent, centre, ink))
            ++outcome.dotsShown;
    for (QScrollBar* bar : form->findChildren<QScrollBar*>()) {
        bar->setValue(bar->minimum() + (bar->maximum() - bar->minimum()) / 3);
        outcome.bars << QList<int>{bar->value(), bar->minimum(), bar->maximum(), bar->singleStep(),
                                   bar->pageStep()};
    }
    p.child<QLineEdit>(field.id, field.answerBox)->setText(QStringLiteral("3"));
    p.child<QPushButton>(field.id, field.answers)->click();
    p.child<QPushButton>(field.id, field.newProblem)->click();
    for (QLineEdit* box : form->findChildren<QLineEdit*>())
        outcome.boxes << box->objectName() + u'=' + box->text();
    return outcome;
}

// The width a one-line caption needs in its control, beyond which it is cut or wraps.
int captionNeeds(QWidget* w) {
    const QFontMetrics metrics(w->font());
    if (auto* option = qobject_cast<QRadioButton*>(w)) {
        const QStyle* style = option->style();
        return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option) +
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, option) +
               metrics.horizontalAdvance(option->text());
    }
    if (auto* button = qobject_cast<QPushButton*>(w))
        return metrics.horizontalAdvance(button->text());
    if (auto* frame = qobject_cast<QGroupBox*>(w))
        return metrics.horizontalAdvance(frame->title());
    return 0;
}

// A caption that shows on one line at 100 %: a label that keeps to one line, a button, option or
// frame whose caption fits its width.
QStringList captionsOnOneLine(QWidget* form) {
    QStringList whole;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty())
            continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            const QFontMetrics metrics(label->font());
            const QRect room(0, 0, label->contentsRect().width(), 1 << 20);
            if (!label->text().isEmpty() &&
                (!label->wordWrap() || metrics.boundingRect(room, Qt::TextWordWrap, label->text()).height() <=
                                           metrics.boundingRect(room, 0, label->text()).height()))
                whole << label->objectName();
        } else if (captionNeeds(w) > 0 && captionNeeds(w) <= w->width()) {
            whole << w->objectName();
        }
    }
    whole.sort();
    return whole;
}

} // namespace

class ZoomTest : public testsupport::WindowTest {
    Q_OBJECT
private slots:
    void fieldsAtEveryStep_data();
    void fieldsAtEveryStep();
    void zoomChangeIsARepaint_data();
    void zoomChangeIsARepaint();
    void keys_data();
    void keys();
    void designSizedWindowFollowsZoom();
    void everyControlComesIntoView_data();
    void everyControlComesIntoView();
    void theCurrentDotComesIntoView();
    void theDrawingSurvivesScrolling();
    void theWheelScrolls_data();
    void theWheelScrolls();
    void aDesignSizedWindowLargerThanTheFrameScrolls();
    void zoomIsRemembered();
};

namespace {

// The frame filling a screen of `screen` pixels, as it starts maximized, at a zoom.
struct ProgramOnScreen : ZoomedProgram {
    ProgramOnScreen(int percent, QSize screen) : ZoomedProgram(percent) {
        frame.resize(screen);
        testsupport::runEventLoopOnce();
    }
    shell::FormScroller* scroller(WindowId id) const {
        return qobject_cast<shell::FormScroller*>(testsupport::frameWindowOf(frame.form(id))->widget());
    }
};

// Where a widget is seen in its window's view: its rectangle in the view's pixels.
QRect inView(const QWidget* w, const shell::FormScroller* scroller) {
    return {w->mapTo(scroller->viewport(), QPoint(0, 0)), w->size()};
}

// Whether a rectangle is seen whole in the view; along an axis where it is longer than the view,
// whether it fills the view there (as much of it as can be seen).
bool seenWhole(const QRect& r, const QRect& view) {
    const auto along = [](int start, int length, int viewLength) {
        return length > viewLength ? start <= 0 && start + length >= viewLength
                                   : start >= 0 && start + length <= viewLength;
    };
    return along(r.x(), r.width(), view.width()) && along(r.y(), r.height(), view.height());
}

QString describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

void ZoomTest::fieldsAtEveryStep_data() {
    QTest::addColumn<int>("percent");
    QTest::addColumn<bool>("secondField");
    for (int percent : lab::kZoomSteps) {
        QTest::addRow("Field 1 at %d %%", percent) << percent << false;
        QTest::addRow("Field 2 at %d %%", percent) << percent << true;
    }
}

void ZoomTest::fieldsAtEveryStep() {
    QFETCH(int, percent);
    QFETCH(bool, secondField);
    const FieldCase& field = secondField ? kField2 : kField1;

    QStringList atHundred;
    {
        ZoomedProgram hundred(100);
        hundred.frame.open(field.id);
        atHundred = captionsOnOneLine(hundred.frame.form(field.id));
    }
    QVERIFY(!atHundred.isEmpty());
    {
        ZoomedProgram p(percent);
        p.frame.open(field.id);
        QWidget* form = p.frame.form(field.id);
        for (const lab::Control& row : field.rows()) {
            auto* w = form->findChild<QWidget*>(QLatin1String(row.name));
            if (!w)
                continue; // a plain label painted by the surface
            const QRect g = w->geometry();
            const QString where = QStringLiteral("%1 at %2,%3 %4x%5")
                                      .arg(QLatin1String(row.name))
                                      .arg(g.x())
                                      .arg(g.y())
                                      .arg(g.width())
                                      .arg(g.height());
            QVERIFY2(std::abs(g.x() - at(percent, row.left)) <= 1, qPrintable(where));
            QVERIFY2(std::abs(g.y() - at(percent, row.top)) <= 1, qPrintable(where));
            QVERIFY2(std::abs(g.height() - at(percent, row.height)) <= 1, qPrintable(where));
            // A one-line label may reach past its box to keep its caption whole.
            auto* label = qobject_cast<QLabel*>(w);
            if (label && !label->wordWrap())
                QVERIFY2(g.width() >= at(percent, row.width) - 1, qPrintable(where));
            else
                QVERIFY2(std::abs(g.width() - at(percent, row.width)) <= 1, qPrintable(where));
        }
        const QStringList zoomed = captionsOnOneLine(form);
        for (const QString& name : atHundred)
            QVERIFY2(zoomed.contains(name),
                     qPrintable(name + QStringLiteral(" no longer keeps to one line")));
    }

    const Outcome hundred = exercise(100, field);
    const Outcome zoomed = exercise(percent, field);
    QVERIFY(hundred.dotsShown > 5);
    QCOMPARE(zoomed.dotsShown, hundred.dotsShown);
    QCOMPARE(zoomed.bars, hundred.bars);
    QCOMPARE(zoomed.boxes, hundred.boxes);
}

void ZoomTest::zoomChangeIsARepaint_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("100 % to 150 %") << 100 << 150;
    QTest::newRow("250 % to 67 %") << 250 << 67;
}

// Boxes, options, scroll bars and lines keep their values and places in twips; the dots are gone.
void ZoomTest::zoomChangeIsARepaint() {
    QFETCH(int, from);
    QFETCH(int, to);
    ZoomedProgram p(from);
    p.frame.open(WindowId::frmField);
    auto* form = p.frame.form(WindowId::frmField);
    auto* surface = form->findChild<lab::Surface*>();
    p.child<QLineEdit>(WindowId::frmField, "Text3")->setText(QStringLiteral("300"));
    p.child<QRadioButton>(WindowId::frmField, "Option6")->click();
    p.child<QScrollBar>(WindowId::frmField, "HScroll1")->setValue(4000);
    p.child<QPushButton>(WindowId::frmField, "cmdStart")->click();
    const auto dots = field1::Trajectory(300, 12, 10, field1::Motion::HorizontalAndVertical);
    QVERIFY(dotShows(testsupport::grab(surface), from, dots[2].dot, dots[2].color));
    const QString readout = p.child<QLineEdit>(WindowId::frmField, "Text1")->text();

    p.frame.setZoom(to);
    QCOMPARE(p.program.zoom.percent(), to);
    const QImage image = testsupport::grab(surface);
    for (const field1::Second& s : dots)
        QVERIFY2(!dotShows(image, to, s.dot, s.color), qPrintable(QString::number(s.t)));
    QCOMPARE(p.child<QLineEdit>(WindowId::frmField, "Text3")->text(), QStringLiteral("300"));
    QCOMPARE(p.child<QLineEdit>(WindowId::frmField, "Text1")->text(), readout);
    QVERIFY(p.child<QRadioButton>(WindowId::frmField, "Option6")->isChecked());
    QCOMPARE(p.child<QScrollBar>(WindowId::frmField, "HScroll1")->value(), 4000);
    QCOMPARE(surface->line(QStringLiteral("Line7"))->p1().x(), 4000.0);
    // The vertical crosshair stands at x = 4000 twips at the new zoom, a whole pixel or more wide.
    const int x = qRound(at(to, 4000));
    const int y = qFloor(at(to, 3000));
    QVERIFY(image.pixelColor(x - 1, y) == QColor(255, 0, 0) || image.pixelColor(x, y) == QColor(255, 0, 0));
}

void ZoomTest::keys_data() {
    QTest::addColumn<int>("window"); // a WindowId, or -1 for the frame with only the welcome window
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("expected");

    const int ctrl = Qt::ControlModifier;
    const struct {
        const char* name;
        WindowId id;
    } windows[] = {
        {"Field 1", WindowId::frmField}, {"exercises", WindowId::frmHelp4}, {"About", WindowId::frmAbout}};
    for (const auto& w : windows) {
        const int id = int(w.id);
        QTest::addRow("%s: Ctrl+Plus from 100 %%", w.name) << id << 100 << int(Qt::Key_Plus) << ctrl << 110;
        QTest::addRow("%s: Ctrl+= from 100 %%", w.name) << id << 100 << int(Qt::Key_Equal) << ctrl << 110;
        QTest::addRow("%s: Ctrl+Minus from 100 %%", w.name) << id << 100 << int(Qt::Key_Minus) << ctrl << 90;
        QTest::addRow("%s: Ctrl+0 from 175 %%", w.name) << id << 175 << int(Qt::Key_0) << ctrl << 100;
        QTest::addRow("%s: Ctrl+Plus at 300 %%", w.name) << id << 300 << int(Qt::Key_Plus) << ctrl << 300;
        QTest::addRow("%s: Ctrl+Minus at 50 %%", w.name) << id << 50 << int(Qt::Key_Minus) << ctrl << 50;
    }
    QTest::newRow("keypad plus in Field 1") << int(WindowId::frmField) << 125 << int(Qt::Key_Plus)
                                            << int(Qt::ControlModifier | Qt::KeypadModifier) << 150;
    QTest::newRow("plain Minus in a box types it")
        << int(WindowId::frmField) << 100 << int(Qt::Key_Minus) << int(Qt::NoModifier) << 100;
}

void ZoomTest::keys() {
    QFETCH(int, window);
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, expected);
    ZoomedProgram p(from);
    p.frame.open(WindowId(window));
    QApplication::setActiveWindow(&p.frame);
    QWidget* form = p.frame.form(WindowId(window));
    // The keyboard anywhere in the window: in a box where it has one, else on the window itself.
    QWidget* target = form;
    if (auto* box = form->findChild<QLineEdit*>()) {
        box->setFocus();
        target = box;
    }
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(p.program.zoom.percent(), expected);
}

// A window that opens at its design size is laid out again at that size times the zoom.
void ZoomTest::designSizedWindowFollowsZoom() {
    ZoomedProgram p(100);
    p.frame.open(WindowId::frmAbout);
    QWidget* about = p.frame.form(WindowId::frmAbout);
    QCOMPARE(about->size(), QSize(391, 275)); // 5865 x 4125 twips
    auto* ok = p.child<QPushButton>(WindowId::frmAbout, "cmdOK");
    p.frame.setZoom(200);
    QCOMPARE(about->size(), QSize(782, 550));
    QCOMPARE(ok->geometry(), QRect(566, 384, 196, 46)); // 4245, 2880, 1467, 345 twips at 200 %
    p.frame.setZoom(100);
    QCOMPARE(about->size(), QSize(391, 275));
    QCOMPARE(ok->geometry(), QRect(283, 192, 98, 23));
}

void ZoomTest::everyControlComesIntoView_data() {
    QTest::addColumn<int>("percent");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("window");
    QTest::addColumn<bool>("scrolls");
    // Field 1 reaches 14655 x 9375 twips, 977 x 625 pixels at 100 %: at 200 % it is wider than a
    // 1366 screen, at 250 % wider than a 1920 one, and at 100 % it fits 1024 x 768 below the menu bar.
    const struct {
        const char* name;
        WindowId id;
    } windows[] = {{"Field 1", WindowId::frmField},
                   {"Field 2", WindowId::frmField2},
                   {"Field 1 information", WindowId::frmHelp2}};
    const struct {
        int percent;
        QSize screen;
        bool fieldsScroll;
    } screens[] = {{250, {1920, 1080}, true}, {300, {1920, 1080}, true}, {200, {1366, 768}, true},
                   {100, {1024, 768}, false}};
    for (const auto& screen : screens)
        for (const auto& w : windows)
            QTest::addRow("%s at %d %% on %dx%d", w.name, screen.percent, screen.screen.width(),
                          screen.screen.height())
                << screen.percent << screen.screen << int(w.id)
                << (screen.fieldsScroll && w.id != WindowId::frmHelp2);
}

// Every control comes wholly into view as the keyboard reaches it, whatever part of the window was
// in view before; what takes no focus (labels, frames) lies within what the bars can bring into
// view. Where everything fits, no scroll bar shows.
void ZoomTest::everyControlComesIntoView() {
    QFETCH(int, percent);
    QFETCH(QSize, screen);
    QFETCH(int, window);
    QFETCH(bool, scrolls);
    const auto id = WindowId(window);
    ProgramOnScreen p(percent, screen);
    p.frame.open(id);
    QApplication::setActiveWindow(&p.frame);
    testsupport::runEventLoopOnce();
    QWidget* form = p.frame.form(id);
    shell::FormScroller* scroller = p.scroller(id);
    QVERIFY(scroller);
    const QRect view = scroller->viewport()->rect();
    QScrollBar* across = scroller->horizontalScrollBar();
    QScrollBar* down = scroller->verticalScrollBar();

    const QRect extent = lab::FormBuilder::extent(form);
    const bool fits = extent.right() < scroller->maximumViewportSize().width() &&
                      extent.bottom() < scroller->maximumViewportSize().height();
    if (scrolls)
        QVERIFY2(!fits, qPrintable(describe(extent)));
    QCOMPARE(across->isVisible() || down->isVisible(), !fits);
    if (fits)
        QCOMPARE(form->size(), view.size());

    // Everything lies within what the bars reach.
    const QRect reach(0, 0, view.width() + across->maximum(), view.height() + down->maximum());
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(form) || w->inherits("lab::PlotStop"))
            continue;
        const QRect at(w->mapTo(form, QPoint(0, 0)), w->size());
        QVERIFY2(reach.contains(at), qPrintable(w->objectName() + QStringLiteral(" at ") + describe(at) +
                                                QStringLiteral(" beyond ") + describe(reach)));
    }

    QList<QWidget*> stops;
    for (QWidget* w : form->findChildren<QWidget*>())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(form) && w->isEnabled())
            stops << w;
    if (stops.isEmpty()) {
        // A window with no control of its own scrolls from the keyboard where it overflows.
        QCOMPARE(bool(scroller->focusPolicy() & Qt::TabFocus), !fits);
        if (!fits) {
            scroller->setFocus(Qt::TabFocusReason);
            for (int i = 0; i < 200 && (down->value() < down->maximum() || across->value() < across->maximum());
                 ++i) {
                QTest::keyClick(scroller, Qt::Key_PageDown);
                QTest::keyClick(scroller, Qt::Key_Right);
            }
            QCOMPARE(down->value(), down->maximum());
            QCOMPARE(across->value(), across->maximum());
        }
        return;
    }
    // Tab round the window from its first control, twice, so that each control is reached from the
    // part of the window the previous one brought into view.
    stops.first()->setFocus(Qt::TabFocusReason);
    QList<QWidget*> seen;
    for (int i = 0; i < 2 * 100 && seen.size() < 2 * stops.size(); ++i) {
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused && form->isAncestorOf(focused));
        QVERIFY2(seenWhole(inView(focused, scroller), view),
                 qPrintable(focused->objectName() + QStringLiteral(" shows at ") +
                            describe(inView(focused, scroller)) + QStringLiteral(" in a view of ") +
                            describe(view)));
        seen << focused;
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    for (QWidget* w : std::as_const(stops))
        QVERIFY2(seen.contains(w), qPrintable(w->objectName()));
    // Backwards too.
    for (int i = 0; i < stops.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QWidget* focused = QApplication::focusWidget();
        QVERIFY2(seenWhole(inView(focused, scroller), view), qPrintable(focused->objectName()));
    }
}

// On the plot the arrow keys, Home and End bring the current dot's mark into view.
void ZoomTest::theCurrentDotComesIntoView() {
    // Field 2's plot reaches 9682 twips right, 1936 pixels at 300 %, on a screen 1366 wide.
    ProgramOnScreen p(300, {1366, 768});
    p.frame.open(WindowId::frmField2);
    QApplication::setActiveWindow(&p.frame);
    shell::FormScroller* scroller = p.scroller(WindowId::frmField2);
    p.child<QPushButton>(WindowId::frmField2, kField2.start)->click();
    auto* plot = p.frame.form(WindowId::frmField2)->findChild<lab::PlotStop*>();
    QVERIFY(plot);
    QVERIFY(plot->surface().plotRecord().dots().size() > 10);
    plot->setFocus(Qt::TabFocusReason);
    const QRect view = scroller->viewport()->rect();
    const auto markInView = [&] {
        return QRect(plot->mapTo(scroller->viewport(), plot->markRect().topLeft()), plot->markRect().size());
    };
    QScrollBar* across = scroller->horizontalScrollBar();
    int moves = 0;
    int previous = across->value();
    QVERIFY(plot->surface().plotRecord().dots().back().centre.x() * 3 / 15 > view.width());
    for (Qt::Key key : {Qt::Key_End, Qt::Key_Home, Qt::Key_Right, Qt::Key_Right, Qt::Key_End, Qt::Key_Left}) {
        QTest::keyClick(plot, key);
        QVERIFY2(view.contains(markInView()), qPrintable(QStringLiteral("dot %1 marked at %2 in %3")
                                                             .arg(plot->current())
                                                             .arg(describe(markInView()), describe(view))));
        moves += across->value() != previous;
        previous = across->value();
    }
    // The plot is wider than the view: going from end to end had to scroll.
    QVERIFY(moves > 0);
}

// The view moves over the window; the window is not painted anew, so the plot stays.
void ZoomTest::theDrawingSurvivesScrolling() {
    const int percent = 250;
    ProgramOnScreen p(percent, {1920, 1080});
    p.frame.open(WindowId::frmField);
    shell::FormScroller* scroller = p.scroller(WindowId::frmField);
    p.child<QPushButton>(WindowId::frmField, kField1.start)->click();
    const auto dotsShown = [&] {
        const QImage image = testsupport::grab(p.frame.form(WindowId::frmField)->findChild<lab::Surface*>());
        int shown = 0;
        for (const auto& [centre, ink] : kField1.dots())
            shown += dotShows(image, percent, centre, ink);
        return shown;
    };
    const int before = dotsShown();
    QVERIFY(before > 0);
    QVERIFY(scroller->horizontalScrollBar()->maximum() > 0);
    scroller->horizontalScrollBar()->setValue(scroller->horizontalScrollBar()->maximum());
    scroller->verticalScrollBar()->setValue(scroller->verticalScrollBar()->maximum());
    testsupport::runEventLoopOnce();
    scroller->horizontalScrollBar()->setValue(0);
    scroller->verticalScrollBar()->setValue(0);
    testsupport::runEventLoopOnce();
    QCOMPARE(dotsShown(), before);
}

void ZoomTest::theWheelScrolls_data() {
    QTest::addColumn<int>("percent");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("250 %, taller than the screen") << 250 << true;
    QTest::newRow("100 %, whole on the screen") << 100 << false;
}

// A turn of the wheel over the field (not over one of its scroll bars) moves the view down, where
// there is anywhere to go.
void ZoomTest::theWheelScrolls() {
    QFETCH(int, percent);
    QFETCH(bool, scrolls);
    ProgramOnScreen p(percent, {1920, 1080});
    p.frame.open(WindowId::frmField);
    shell::FormScroller* scroller = p.scroller(WindowId::frmField);
    testsupport::runEventLoopOnce();
    // The field lets a turn of the wheel pass to its parents, and Qt hands a real one on to the view
    // it lies in; a made-up one goes only where it is sent, so it is sent to the view.
    auto* surface = p.frame.form(WindowId::frmField)->findChild<lab::Surface*>();
    QWheelEvent ignored(QPointF(10, 10), surface->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(surface, &ignored);
    QVERIFY(!ignored.isAccepted());
    const QPointF over(scroller->viewport()->width() / 2, scroller->viewport()->height() / 2);
    QWheelEvent turn(over, scroller->viewport()->mapToGlobal(over), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(scroller->viewport(), &turn);
    QCOMPARE(scroller->verticalScrollBar()->value() > 0, scrolls);
    QCOMPARE(scroller->verticalScrollBar()->isVisible(), scrolls);
}

// A window of its own size (About) larger than the frame takes the frame's whole client area and
// scrolls inside it; its OK button comes into view from the keyboard.
void ZoomTest::aDesignSizedWindowLargerThanTheFrameScrolls() {
    ProgramOnScreen p(300, {1024, 768});
    p.frame.open(WindowId::frmAbout);
    QApplication::setActiveWindow(&p.frame);
    testsupport::runEventLoopOnce();
    QWidget* area = p.frame.findChild<QMdiArea*>()->viewport();
    QMdiSubWindow* window = testsupport::frameWindowOf(p.frame.form(WindowId::frmAbout));
    QVERIFY(area->rect().contains(window->geometry()));
    QCOMPARE(p.frame.form(WindowId::frmAbout)->size(), QSize(1173, 825)); // 5865 x 4125 twips at 300 %
    shell::FormScroller* scroller = p.scroller(WindowId::frmAbout);
    auto* ok = p.child<QPushButton>(WindowId::frmAbout, "cmdOK");
    ok->setFocus(Qt::TabFocusReason);
    QVERIFY2(seenWhole(inView(ok, scroller), scroller->viewport()->rect()), qPrintable(describe(inView(ok, scroller))));
    // The frame made smaller still holds it whole; made large again, it has its design size again.
    p.frame.resize(800, 600);
    testsupport::runEventLoopOnce();
    QVERIFY2(area->rect().contains(window->geometry()), qPrintable(describe(window->geometry())));
    QVERIFY2(seenWhole(inView(ok, scroller), scroller->viewport()->rect()), qPrintable(describe(inView(ok, scroller))));
    p.frame.resize(1920, 1080);
    testsupport::runEventLoopOnce();
    QCOMPARE(scroller->size(), QSize(1173, 825));
    QVERIFY(!scroller->horizontalScrollBar()->isVisible() && !scroller->verticalScrollBar()->isVisible());
}

// The zoom chosen with the keys is where the next start opens; --zoom opens elsewhere for one run
// without changing it; Ctrl+0 goes back to 100 % and remembers that. The settings lie in a file of
// the test's own, never in the home of the user running it.
void ZoomTest::zoomIsRemembered() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("Arcwise.conf"));
    const auto startAt = [&](const QStringList& arguments) {
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        const shell::StartAnswer answer =
            shell::readCommandLine(QStringList{QStringLiteral("arcwise")} + arguments, environment);
        const QSettings settings(file, QSettings::IniFormat);
        return shell::openingZoom(answer.zoom, settings).percent;
    };
    const auto run = [&](const QStringList& arguments, const QList<Qt::Key>& keys) {
        ZoomedProgram p(startAt(arguments));
        QSettings settings(file, QSettings::IniFormat);
        shell::rememberZoomChoices(p.frame, settings);
        QApplication::setActiveWindow(&p.frame);
        for (Qt::Key key : keys)
            QTest::keyClick(&p.frame, key, Qt::ControlModifier);
        return p.program.zoom.percent();
    };
    QCOMPARE(startAt({}), 100); // nothing remembered yet
    QCOMPARE(run({}, {Qt::Key_Plus, Qt::Key_Plus}), 125); // 100, 110, 125
    QCOMPARE(startAt({}), 125);
    // Asked for once: the run is at 200 %, and the next start is back at the remembered 125 %.
    QCOMPARE(run({QStringLiteral("--zoom"), QStringLiteral("200")}, {}), 200);
    QCOMPARE(startAt({}), 125);
    // Ctrl+0 at 100 % changes nothing on the screen, but the choice is remembered.
    QCOMPARE(run({QStringLiteral("--zoom"), QStringLiteral("100")}, {Qt::Key_0}), 100);
    QCOMPARE(startAt({}), 100);
    QCOMPARE(QSettings(file, QSettings::IniFormat).value(QStringLiteral("zoom")).toInt(), 100);
}

QTEST_MAIN(ZoomTest)
#include "tst_zoom.moc"
