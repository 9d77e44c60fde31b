/*
 * Checks the instruction windows of the application at two levels. Tables give the labels each
 * window should hold, and the first tests open a window in a full main frame and compare its label
 * geometry, stacking, formulas and caption heights with them, partly by measuring dark pixels in
 * grabbed images. The later tests work through the menu bar and check which windows an entry or
 * its Exit opens, keeps or closes, and which typed values survive. Each test that needs the frame
 * builds its own, so windows and computed answers do not carry over from one data row to the next.
 */
#include "TestSupport.h"
#include "WindowTest.h"

#include <Field1Windows.h>
#include <Field2Windows.h>
#include <InstructionWindows.h>
#include <MDIForm1.h>
#include <ShellWindows.h>
#include <Translations.h>
#include <frmField.h>
#include <frmField2.h>
#include <frmInstruction.h>

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using shell::ChildForm;
using shell::MDIForm1;
using shell::WindowId;

namespace {

// One label as the design has it. The name is the key for the window's label lookup, and left,
// top, width and height are in twips, 15 to a pixel at 96 dots per inch. The caption is compared
// as Latin-1, so a character outside ASCII typed here in a UTF-8 source would be read as several
// characters and fail.
struct ExpectedLabel {
    const char* name;
    int left;
    int top;
    int width;
    int height;
    const char* caption;
};
using ExpectedLabels = QList<ExpectedLabel>;

// The labels each window must show, in twips, with their captions character for character.
const ExpectedLabels kHelp2{
    {"Label1", 480, 0, 9135, 1455,
     "1. Field 1 represents a projectile fired in the horizontal position from the top of an "
     "elevation. Its motion in the horizontal direction is determined only by its horizontal "
     "velocity. Its  motion in the vertical direction is determined by the law of gravity. "
     "The combination of these two motions produce its trajectory."},
    {"Label2", 480, 1560, 9375, 1095,
     "2.Movememt of the horizontal and vertical red lines is controlled by the two slides. "
     "The position of the projectile is displayed. You can determine the accuracty of your "
     "measurement by clicking on the Answer button"},
    {"Label3", 480, 2760, 9495, 975,
     "3.The Start/Plot button is used to display the position of the projectile. You may plot "
     "the horizontal motion only, the vertical motion only, or the combination of the "
     "horizontal and vertical motions."},
    {"Label6", 480, 4080, 8175, 855,
     "4. If the plot is erased while you are moving the red lines, it can be re-plotted using "
     "the Plot button. "},
    {"Label7", 480, 5040, 9255, 735,
     "5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset "
     "button to return to the original values of the instructional sample."},
    {"Label4", 480, 6000, 9375, 1095,
     "6. To determine the exact  position Answer, use the interval option and plot the "
     "projectile. Enter the interval value in the Time Interval space and then click the "
     "Answer button to see the results."},
    {"Label5", 480, 7320, 9015, 735,
     "7. The floor position (black line) can be adjusted using the far right slide."},
};
// Each exponent is a label of its own beside its formula. Label8 starts 120 twips (8 pixels) above
// Label7, and Label12 as far above Label10, which raises the 2. Label7's box runs to 3840 + 1335 =
// 5175 while Label8 starts at 5040, so the two boxes share a strip 9 pixels wide.
const ExpectedLabels kTheory1{
    {"Label1", 480, 360, 9015, 1095,
     "1. The horizontal position of the projectile is determined by the horizontal velocity. "
     "The equation of motion is:  "},
    {"Label2", 3840, 1440, 975, 375, "x = vt"},
    {"Label3", 2400, 2040, 3375, 375, "x = the horizontal distance"},
    {"Label4", 2400, 2520, 3255, 375, "v = the horizontal velocity"},
    {"Label5", 2400, 3000, 1215, 375, "t = time"},
    {"Label6", 600, 3600, 9015, 855,
     "2. The vertical position of the projectile is determine by the vertical velocity. This "
     "in turn is determined soley by the force of gravity. The equation of motion is:"},
    {"Label8", 5040, 4440, 255, 255, "2"},
    {"Label7", 3840, 4560, 1335, 375, "y = 1/2 gt"},
    {"Label9", 2640, 5160, 3135, 375, "y = the vertical distance"},
    {"Label12", 4320, 5520, 255, 255, "2"},
    {"Label10", 2640, 5640, 1695, 375, "g = 9.8 m/sec"},
    {"Label11", 2640, 6240, 1095, 255, "t = time"},
    {"Label13", 720, 7080, 8535, 615,
     "3. The combination of these two motions produces the equation of the path of flight "
     "which is a parabolic function."},
};
// Label11 stands between Label2 and Label3 because rows follow the position down the window, not
// the number. Its box ends at 2400 + 975 = 3375 twips and Label3 begins at 3360, so they share one
// row of pixels, which the stacking test uses.
const ExpectedLabels kHelp4{
    {"Label1", 1080, 360, 7935, 615,
     "1. Click the New Problem button when you have mastered the use of the various tools on "
     "Field 1. This will give you a new projectile"},
    {"Label2", 1080, 1200, 7815, 1095,
     "2. Adjust the time and Y-Magnifier so that the trajectory fills the whole field. Raise "
     "or lower the floor so that the last position of the projectile shows the projectile "
     "resting on the floor."},
    {"Label11", 1080, 2400, 7695, 975,
     "3. Select one picture of the motion. Move the horizontal and vertical Red lines until "
     "they intersect the picture at the center."},
    {"Label3", 1080, 3360, 8415, 735,
     "4. Determine the time interval and put that value in the Time Interval box."},
    {"Label4", 1080, 4200, 8535, 1095,
     "5. Click the Answer button to see the exact location of the projectile for the selected "
     "time interval."},
};
// The wording is close to kHelp2 but not the same, down to doubled spaces, so a caption cannot be
// copied from one table to the other. The boxes sit closer too: Label1 ends at 1695 twips and
// Label2 starts at 1560, where the same pair in kHelp2 does not touch.
const ExpectedLabels kHelp5{
    {"Label1", 480, 240, 9135, 1455,
     "1. Field 2 represents a projectile fired at an angle. Its motion in the horizontal "
     "direction is determined only by its horizontal velocity. Its motion in the vertical "
     "direction is determined by the law of gravity. The combination of these two motions "
     "produce its trajectory."},
    {"Label2", 480, 1560, 9375, 1095,
     "2.Movememt of the horizontal and vertical red lines is controlled by the two slides. "
     "The position of the projectile is displayed. You can determine the accuracty of your "
     "measurement by clicking on the Answer button"},
    {"Label3", 480, 2640, 9495, 975,
     "3.The Start/Plot  button is used to display the position of the projectile. You may "
     "plot the horizontal motion only, the vertical motion only, or the combination of the "
     "horizontal and vertical motions."},
    {"Label6", 480, 3720, 8175, 735,
     "4. If the graph is erased while you are moving the red lines, it can be re-plotted "
     "using the Start/Plot button. "},
    {"Label7", 480, 4560, 9255, 735,
     "5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset "
     "button to return to the original values of the sample."},
    {"Label4", 480, 5400, 9375, 975,
     "6. To determine the exact  position values, use the interval option and plot the "
     "projectile. Enter  the interval value in the Time Interval space and then click the "
     "Answer button to see the results."},
    {"Label5", 480, 6480, 9375, 735,
     "7. The horizontal and vertical amplifiers can be used to adjust the position of the "
     "trajectory on the screen. "},
};
// The two exponents differ here. Label8 has the same top as its formula Label7, 3840 twips, so its
// 2 stands on the formula's line, while Label12 starts 120 twips above Label10 and is raised. The
// exponent test takes this difference from its "raised" column, so a changed top must be matched
// there.
const ExpectedLabels kThe2{
    {"Label1", 480, 120, 9015, 615,
     "1. The horizontal position of the projectile is determined by the horizontal velocity. "
     "The equation of motion is:  "},
    {"Label2", 3840, 840, 1695, 375, "x = (vcosA)t"},
    {"Label3", 2400, 1200, 3375, 375, "x = the horizontal distance"},
    {"Label4", 2400, 1440, 5775, 375, "v = the velocity  at which the projectile is fired"},
    {"Label17", 1800, 1800, 4335, 255, "vcosA = the horizontal velocity"},
    {"Label14", 2400, 2160, 6255, 375, "A = the initial angle of elevation of the projectile"},
    {"Label5", 2400, 2520, 1215, 375, "t = time"},
    {"Label6", 600, 2880, 10215, 855,
     "2. The vertical position of the projectile is determine by the vertical velocity. This "
     "in turn is determined  by the initial vertical velocity and force of gravity. The "
     "equation of motion is:"},
    {"Label7", 3840, 3840, 2415, 375, "y = (vsinA)t -1/2 gt"},
    {"Label8", 6120, 3840, 255, 255, "2"},
    {"Label9", 2640, 4320, 3135, 375, "y = the vertical distance"},
    {"Label16", 2640, 4800, 5775, 375, "v = the velocity  at which the projectile is fired"},
    {"Label18", 2160, 5280, 4335, 375, "vsinA = the initial vertical  velocity"},
    {"Label12", 4320, 5640, 255, 255, "2"},
    {"Label10", 2640, 5760, 1695, 375, "g = 9.8 m/sec"},
    {"Label15", 2640, 6240, 6615, 375, "A = the initial angle of elevation of the projectile"},
    {"Label11", 2640, 6600, 1095, 255, "t = time"},
    {"Label13", 720, 6960, 8535, 615,
     "3. The combination of these two motions produces the equation of the path of flight "
     "which is a parabolic function."},
};
// Label3 ends at 2880 + 735 = 3615 twips and Label4 starts at 3600: a one-pixel overlap, and the
// one pair of this window in the stacking test.
const ExpectedLabels kHelp6{
    {"Label1", 1080, 360, 7935, 615,
     "1. Click the New Problem button when you have mastered the use of the various tools on "
     "Field 2. This will give you a new projectile"},
    {"Label2", 1080, 1200, 7815, 735,
     "2. Adjust the time  intervals and XY-Magnifier so that the trajectory fills the whole "
     "field. "},
    {"Label11", 1080, 2040, 7695, 735,
     "3.Select a picture of the trajectory. Move the horizontal and vertical Red lines until "
     "they intersect the picture at the center"},
    {"Label3", 1080, 2880, 8415, 735,
     "4. Determine the time interval and enter that value in the Time Interval box."},
    {"Label4", 1080, 3600, 8535, 735,
     "5. Click the Answer button to see the exact location of the projectile for the selected "
     "time interval."},
    {"Label5", 2520, 4560, 5655, 975,
     "Note: You may have to use decimal values such as 0.15 or 0.2 for the XY Magnifiers when "
     "the velocity values are very large."},
};

// A running application for one test. The constructor registers the window groups before it shows
// and loads the frame, and by its end the welcome window's menu is up, so a test can choose
// "mnuField1" straight away.
struct Frame {
    Frame() {
        shell::registerWindows(frame);
        field1::registerWindows(frame);
        field2::registerWindows(frame);
        instructions::registerWindows(frame);
        frame.showMaximized();
        frame.Form_Load();
        QCoreApplication::processEvents();
    }
    // The pointer belongs to the frame and dangles once the window is destroyed. Tests that close
    // a field and look at it afterwards hold it in a QPointer instead.
    field1::frmField* field1() const { return frame.formAs<field1::frmField>(WindowId::frmField); }
    field2::frmField2* field2() const { return frame.formAs<field2::frmField2>(WindowId::frmField2); }
    // One class serves all six instruction windows, so the id alone tells them apart.
    instructions::frmInstruction* window(WindowId id) const {
        return frame.formAs<instructions::frmInstruction>(id);
    }
    // Captions come in menu order, so comparing the list with an expected one checks order and
    // number as well as wording. Exit, for instance, must be the last of a field's four entries.
    QStringList menuCaptions() const {
        QStringList captions;
        for (QAction* a : frame.menuBar()->actions())
            captions << a->text();
        return captions;
    }
    // Opens a window as a menu entry would, and lets the frame lay it out as the event loop would.
    void open(WindowId id) {
        frame.open(id);
        QCoreApplication::processEvents();
    }
    // Chooses an entry of the menu bar as it stands, by its name.
    bool choose(const char* entry) {
        // Entries are matched by object name because captions are ambiguous: "Projectile
        // Equations" is mnuEqua in Field 1 and mnuThe2 in Field 2. The match is case-sensitive,
        // hence "mnuField1" but "mnufield2". It sees the bar of the active window, so a test must
        // activate the right window first.
        for (QAction* a : frame.menuBar()->actions()) {
            if (a->objectName() == QLatin1String(entry)) {
                a->trigger();
                QCoreApplication::processEvents();
                // Leaves the loop at once, since the entry may have opened or closed a window and
                // changed the menu bar, and the remaining actions of this list may no longer
                // exist.
                return true;
            }
        }
        // A missing entry is reported, not ignored. Callers wrap the call in QVERIFY, so a renamed
        // entry fails there and not at some later comparison.
        return false;
    }
    lab::Program program;
    MDIForm1 frame{program};
};

// Both fields' menu bars read alike; the entries behind them differ.
const QStringList kFieldMenu{"Projectile Equations", "Help", "Exercises", "Exit"};

// The bounding box of the dark pixels of an image inside an area, in the image's pixels.
QRect inkIn(const QImage& image, const QRect& area) {
    // Starts as a null rectangle, which union ignores, so the first dark pixel sets the box. Dark
    // pixels at (3, 5) and (7, 9) give right() 7 and bottom() 9, both inclusive. With no dark
    // pixel the result stays null and isEmpty() is true, which callers check before they use an
    // edge.
    QRect ink;
    // Clipping keeps pixel() within the image when a label reaches past the grabbed area. Widget
    // coordinates are used as image pixels, so the image must have one pixel for each widget
    // pixel.
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// The dark pixels a caption leaves when it is given all the height it wants, relative to the
// label's top-left corner.
QRect inkUnbounded(const QLabel& label) {
    // A second label is measured so that the one under test keeps its size. Font, wrapping,
    // alignment and text format must match the original, or the lines would break or sit
    // differently and the two ink boxes could not be compared.
    QLabel twin(label.text());
    twin.setFont(label.font());
    twin.setWordWrap(true);
    twin.setAlignment(label.alignment());
    twin.setTextFormat(Qt::PlainText);
    twin.setPalette(label.palette());
    twin.setAutoFillBackground(label.autoFillBackground());
    // The same width gives the same line breaks. The 2000 pixels of height leave room for every
    // caption used here, and with top alignment the extra height adds only blank space below the
    // text.
    twin.setGeometry(0, 0, label.width(), 2000);
    const QImage image = testsupport::grab(&twin);
    return inkIn(image, image.rect());
}

} // namespace

// Lets these types be used as data columns and fetched with QFETCH. The macro has to stand at
// global scope, outside the unnamed namespace, and before the first addColumn with the type.
Q_DECLARE_METATYPE(ExpectedLabels)
Q_DECLARE_METATYPE(WindowId)

class InstructionsTest : public testsupport::WindowTest {
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with its _data slot by name and runs the test once per row, so both
    // must be renamed together. A test whose _data slot is not found has no rows to fetch from.
    void windowShowsItsDesign_data();
    void windowShowsItsDesign();
    void overlappingLabelsStackByNumber_data();
    void overlappingLabelsStackByNumber();
    void exponentLabelsMakeSquares_data();
    void exponentLabelsMakeSquares();
    void noCaptionIsCut_data();
    void noCaptionIsCut();
    void shortBoxGrowsJustEnough_data();
    void shortBoxGrowsJustEnough();

    void fieldOneEntryAndExitGiveAFreshFieldOne_data();
    void fieldOneEntryAndExitGiveAFreshFieldOne();
    void exitLeavesAnOpenFieldOneAlone_data();
    void exitLeavesAnOpenFieldOneAlone();
    void exercisesExitReturnsTheSameFieldOne();
    void choosingAnOpenWindowAgainDoesNothing_data();
    void choosingAnOpenWindowAgainDoesNothing();
    void fieldTwoWindowsExitToTheSameFieldTwo_data();
    void fieldTwoWindowsExitToTheSameFieldTwo();
    void exitWithItsFieldClosed_data();
    void exitWithItsFieldClosed();
};

// Two windows share the title "Help Exercises", so the title alone would not show that the right
// one opened. The label table in each row tells them apart.
void InstructionsTest::windowShowsItsDesign_data() {
    QTest::addColumn<WindowId>("id");
    QTest::addColumn<QString>("title");
    QTest::addColumn<ExpectedLabels>("labels");
    QTest::newRow("frmHelp2, Field 1 information")
        << WindowId::frmHelp2 << "Help 2 - Field 1 Information" << kHelp2;
    QTest::newRow("frmTheory1, Field 1 equations, title spelled Euqations")
        << WindowId::frmTheory1 << "Projectile Euqations" << kTheory1;
    QTest::newRow("frmHelp4, Field 1 exercises") << WindowId::frmHelp4 << "Help Exercises" << kHelp4;
    QTest::newRow("frmHelp5, Field 2 information")
        << WindowId::frmHelp5 << "Help5 - Field 2 Information" << kHelp5;
    QTest::newRow("frmthe2, Field 2 equations") << WindowId::frmthe2 << "Projectile Equations" << kThe2;
    QTest::newRow("frmHelp6, Field 2 exercises") << WindowId::frmHelp6 << "Help Exercises" << kHelp6;
}

// Opens the window directly by its id, without the menu entry that leads to it, so a failure here
// points to the window itself and not to the way there.
void InstructionsTest::windowShowsItsDesign() {
    QFETCH(WindowId, id);
    QFETCH(QString, title);
    QFETCH(ExpectedLabels, labels);
    Frame f;
    f.open(id);
    auto* form = f.window(id);
    QVERIFY(form);
    QCOMPARE(form->windowTitle(), title);
    QCOMPARE(f.frame.activeForm(), form);
    QVERIFY(testsupport::frameWindowOf(form)->isMaximized());
    // The window must cover the viewport of the MDI area exactly. A frame or title bar would show
    // up as a difference in this rectangle.
    QCOMPARE(testsupport::frameWindowOf(form)->geometry(), f.frame.findChild<QMdiArea*>()->viewport()->rect());
    // No control box: no title bar, buttons or system menu of its own.
    QVERIFY(testsupport::frameWindowOf(form)->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(f.menuCaptions(), QStringList{"Exit"});
    QCOMPARE(f.frame.menuBar()->actions().first()->objectName(), QStringLiteral("mnuExit"));
    QVERIFY(f.frame.menuBar()->actions().first()->shortcut().isEmpty());

    // The window holds its labels and nothing else.
    QCOMPARE(form->findChildren<QWidget*>().size(), labels.size());
    for (const ExpectedLabel& want : labels) {
        QLabel* label = form->label(want.name);
        QVERIFY2(label, want.name);
        QVERIFY2(form->rect().contains(label->geometry()), want.name);
        QCOMPARE(label->text(), QLatin1String(want.caption));
        // Twips become pixels at the default zoom by dividing by 15: Label2 of frmTheory1 at
        // (3840, 1440), 975 by 375, becomes (256, 96), 65 by 25.
        const QRect box = lab::Zoom().toPixels(want.left, want.top, want.width, want.height);
        QCOMPARE(label->pos(), box.topLeft());
        QCOMPARE(label->width(), box.width());
        // Position and width are exact but the height is a lower limit, because a box too short
        // for its caption is made taller. How much taller is left to noCaptionIsCut.
        QVERIFY2(label->height() >= box.height(), want.name);
        QCOMPARE(label->font().pixelSize(), 16); // 12 points at 96 dots per inch
        QVERIFY(label->font().bold() && !label->font().italic() && !label->font().underline());
        QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
        QVERIFY(label->wordWrap());
        QVERIFY(label->autoFillBackground());
        QCOMPARE(label->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    }

    // White window, white opaque labels, black text.
    const QImage shown = testsupport::grab(&f.frame);
    // Sampled through the whole frame, not the form alone, so it shows the background as the user
    // sees it. The point, two pixels in from the bottom right corner, has to be mapped into the
    // frame's coordinates.
    QCOMPARE(shown.pixelColor(form->mapTo(&f.frame, QPoint(form->width() - 2, form->height() - 2))),
             QColor(Qt::white));
    const QImage image = testsupport::grab(form);
    const QRect firstInk = inkIn(image, form->label(labels.first().name)->geometry());
    QVERIFY(!firstInk.isEmpty());
    // Ink is anything darker than mid-grey, which dark grey text would satisfy too. At least one
    // pure black pixel is required to prove the text colour, since the edges of smoothed letters
    // are grey.
    bool black = false;
    for (int y = firstInk.top(); y <= firstInk.bottom() && !black; ++y)
        for (int x = firstInk.left(); x <= firstInk.right() && !black; ++x)
            black = image.pixelColor(x, y) == QColor(Qt::black);
    QVERIFY(black);
}

void InstructionsTest::overlappingLabelsStackByNumber_data() {
    QTest::addColumn<WindowId>("id");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");
    const auto pair = [](const char* row, WindowId id, const char* upper, const char* lower) {
        QTest::newRow(row) << id << QString::fromLatin1(upper) << QString::fromLatin1(lower);
    };
    // Every pair of boxes that overlap, upper first. Where the lower-numbered label comes later in
    // the table ("the later"), the table order alone would stack the pair the wrong way round.
    pair("frmTheory1 Label2 over Label1", WindowId::frmTheory1, "Label2", "Label1");
    // Label6 covers pixel rows 240 to 296 by design (3600 to 4455 twips) and Label8 starts at row
    // 296 (4440 / 15), so they meet in a single row. A small change to either box can end the
    // overlap, and the row then fails instead of passing unnoticed.
    pair("frmTheory1 Label8 over Label6", WindowId::frmTheory1, "Label8", "Label6");
    pair("frmTheory1 exponent Label8 over the later Label7", WindowId::frmTheory1, "Label8", "Label7");
    pair("frmTheory1 Label12 over Label9", WindowId::frmTheory1, "Label12", "Label9");
    // Here the common area is a single column: Label10 ends at 4335 twips, so its last column is
    // 288, where Label12 starts. It is 9 pixels high, from row 376 to row 384.
    pair("frmTheory1 exponent Label12 over the later Label10", WindowId::frmTheory1, "Label12", "Label10");
    pair("frmHelp4 Label11 over the later Label3", WindowId::frmHelp4, "Label11", "Label3");
    pair("frmHelp5 Label2 over Label1", WindowId::frmHelp5, "Label2", "Label1");
    pair("frmHelp5 Label3 over Label2", WindowId::frmHelp5, "Label3", "Label2");
    pair("frmthe2 Label3 over Label2", WindowId::frmthe2, "Label3", "Label2");
    pair("frmthe2 Label4 over Label3", WindowId::frmthe2, "Label4", "Label3");
    pair("frmthe2 Label17 over Label4", WindowId::frmthe2, "Label17", "Label4");
    pair("frmthe2 Label14 over the later Label5", WindowId::frmthe2, "Label14", "Label5");
    pair("frmthe2 Label6 over Label5", WindowId::frmthe2, "Label6", "Label5");
    pair("frmthe2 exponent Label8 over Label7", WindowId::frmthe2, "Label8", "Label7");
    pair("frmthe2 Label18 over the later Label12", WindowId::frmthe2, "Label18", "Label12");
    pair("frmthe2 exponent Label12 over the later Label10", WindowId::frmthe2, "Label12", "Label10");
    pair("frmthe2 Label15 over the later Label11", WindowId::frmthe2, "Label15", "Label11");
    pair("frmHelp6 Label4 over Label3", WindowId::frmHelp6, "Label4", "Label3");
}

// childAt returns the topmost child at a point, so it reveals the stacking order without looking
// at pixels. The higher-numbered label must win wherever two boxes meet.
void InstructionsTest::overlappingLabelsStackByNumber() {
    QFETCH(WindowId, id);
    QFETCH(QString, upper);
    QFETCH(QString, lower);
    Frame f;
    f.open(id);
    auto* form = f.window(id);
    QLabel* top = form->label(qPrintable(upper));
    QLabel* bottom = form->label(qPrintable(lower));
    QVERIFY(top && bottom);
    const QRect both = top->geometry() & bottom->geometry();
    // Checked before the points are used: with an empty intersection its corners and centre would
    // lie in no common area and say nothing about the order.
    QVERIFY2(!both.isEmpty(), "the boxes overlap");
    // Corners and centre are enough because both labels are rectangles. Where the overlap is one
    // pixel high, the three points simply lie on the same row.
    for (const QPoint& p : {both.topLeft(), both.center(), both.bottomRight()})
        QCOMPARE(form->childAt(p), top);
}

void InstructionsTest::exponentLabelsMakeSquares_data() {
    QTest::addColumn<WindowId>("id");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("exponent");
    QTest::addColumn<bool>("raised");
    QTest::addColumn<QString>("language"); // empty: English
    // Arabic lays the window out from the right, but a formula still reads from the left and ends
    // where its 2 stands.
    for (const char* language : {"", "ar"}) {
        const auto square = [language](const char* row, WindowId id, const char* base, const char* exponent,
                                       bool raised) {
            // Adds the language to the row name, as in "frmthe2 m/sec squared in ar", so that the
            // English and Arabic runs of a formula can be told apart in the results and selected
            // one at a time.
            QTest::addRow("%s%s%s", row, *language ? " in " : "", language)
                << id << QString::fromLatin1(base) << QString::fromLatin1(exponent) << raised
                << QString::fromLatin1(language);
        };
        square("frmTheory1 y = 1/2 gt squared", WindowId::frmTheory1, "Label7", "Label8", true);
        square("frmTheory1 m/sec squared", WindowId::frmTheory1, "Label10", "Label12", true);
        // This window's formula keeps its "2" on its own line, at the formula's top.
        square("frmthe2 gt squared on the line", WindowId::frmthe2, "Label7", "Label8", false);
        square("frmthe2 m/sec squared", WindowId::frmthe2, "Label10", "Label12", true);
    }
}

// Measures where the ink lies and not where the boxes lie, since the boxes of a formula and its
// exponent overlap on purpose. The checks build on one another: only once the formula's ink is
// known to end before the exponent's box can ink inside that box be taken for the 2.
void InstructionsTest::exponentLabelsMakeSquares() {
    QFETCH(WindowId, id);
    QFETCH(QString, base);
    QFETCH(QString, exponent);
    QFETCH(bool, raised);
    QFETCH(QString, language);
    // Holds the translators for the length of one row. The destructor also runs when a failed
    // check returns early, so Arabic cannot leak into later rows. For an empty code nothing is
    // installed and the texts stay English.
    struct Language {
        explicit Language(const QString& code) {
            if (!code.isEmpty())
                QCOMPARE(lab::installTranslators(*QCoreApplication::instance(), {code}), code);
        }
        ~Language() { lab::removeTranslators(*QCoreApplication::instance()); }
    } installed(language);
    // Built after the translators are installed, so that the windows are created in that language,
    // and destroyed before they are removed.
    Frame f;
    f.open(id);
    auto* form = f.window(id);
    QLabel* formula = form->label(qPrintable(base));
    QLabel* two = form->label(qPrintable(exponent));
    QVERIFY(formula && two);

    // The whole formula shows: its own text ends before the exponent's box begins.
    const QRect formulaInk = inkIn(testsupport::grab(formula), formula->rect()).translated(formula->pos());
    QVERIFY(!formulaInk.isEmpty());
    // The formula was grabbed on its own, so its ink includes whatever the opaque exponent box
    // would cover in the window. In the English frmTheory1, Label8 starts at column 336 and Label7
    // reaches to 344, so the text must end by column 335.
    QVERIFY2(formulaInk.right() < two->x(), "the exponent label hides the end of the formula");

    // The "2" shows in the window, right after the formula.
    const QImage window = testsupport::grab(form);
    // Taken from the grab of the whole window, where stacking counts: if the formula's box lay on
    // top, its white background would hide the 2 here.
    const QRect twoInk = inkIn(window, two->geometry());
    QVERIFY2(!twoInk.isEmpty(), "the 2 is hidden");
    QVERIFY(twoInk.left() > formulaInk.right());
    // Within about two characters' width, so that it reads as the formula's exponent.
    QVERIFY2(twoInk.left() - formulaInk.right() <= 20, "the 2 stands apart from its formula");

    // Raised: the 2 ends well above the line the formula stands on; otherwise it stands on it.
    const int baseline = formula->y() + QFontMetrics(formula->font()).ascent();
    if (raised)
        QVERIFY2(twoInk.bottom() < baseline - 4, "the 2 is not raised");
    else
        QVERIFY2(qAbs(twoInk.bottom() - (baseline - 1)) <= 1, "the 2 is off the formula's line");
}

void InstructionsTest::noCaptionIsCut_data() {
    QTest::addColumn<WindowId>("id");
    QTest::addColumn<ExpectedLabels>("labels");
    QTest::newRow("frmHelp2") << WindowId::frmHelp2 << kHelp2;
    QTest::newRow("frmTheory1") << WindowId::frmTheory1 << kTheory1;
    QTest::newRow("frmHelp4") << WindowId::frmHelp4 << kHelp4;
    QTest::newRow("frmHelp5") << WindowId::frmHelp5 << kHelp5;
    QTest::newRow("frmthe2") << WindowId::frmthe2 << kThe2;
    QTest::newRow("frmHelp6") << WindowId::frmHelp6 << kHelp6;
}

// Compares each label as shown with the same caption given unlimited height. Grabbing the label by
// itself keeps neighbours that overlap it out of the picture.
void InstructionsTest::noCaptionIsCut() {
    QFETCH(WindowId, id);
    QFETCH(ExpectedLabels, labels);
    Frame f;
    f.open(id);
    auto* form = f.window(id);
    for (const ExpectedLabel& want : labels) {
        QLabel* label = form->label(want.name);
        const int designHeight = lab::Zoom().toPixels(want.left, want.top, want.width, want.height).height();
        const QRect all = inkUnbounded(*label);
        // Needed because a null ink box would pass the checks below without proving anything: its
        // bottom is -1, and two null boxes compare equal.
        QVERIFY2(!all.isEmpty(), want.name);
        // Every line of the caption shows...
        QVERIFY2(all.bottom() < label->height(), qPrintable(QStringLiteral("%1 is cut").arg(want.name)));
        // All four edges must agree, so this also catches a caption that wraps differently in the
        // window than in the measured copy.
        QCOMPARE(inkIn(testsupport::grab(label), label->rect()), all);
        // ...and a box that had to grow grew by no more than its last line.
        if (label->height() > designHeight)
            QVERIFY2(label->height() - all.bottom() <= QFontMetrics(label->font()).lineSpacing(), want.name);
    }
}

// Sizes are in pixels here, not twips. They follow the design's boxes: 25 is a one-line box of 375
// twips and 17 an exponent box of 255.
void InstructionsTest::shortBoxGrowsJustEnough_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("designHeight");
    QTest::addColumn<bool>("grows");
    QTest::newRow("three lines in a one-line box") << "one\ntwo\nthree" << 300 << 25 << true;
    QTest::newRow("words wrapping past the box")
        << "alpha beta gamma delta epsilon zeta" << 120 << 41 << true;
    QTest::newRow("three lines in a box for four") << "one\ntwo\nthree" << 300 << 80 << false;
    // This row and the next guard against growing too eagerly. A 17-pixel box is tight for a
    // 16-pixel font, yet it must stay as designed, because added height would cover more of the
    // labels around it. The next row has the text and size of Label17 in frmthe2: 4335 / 15 = 289
    // by 17.
    QTest::newRow("a 2 in a 17-pixel exponent box") << "2" << 17 << 17 << false;
    QTest::newRow("descenders in a 17-pixel line box")
        << "vcosA = the horizontal velocity" << 289 << 17 << false;
}

// Calls fittedHeight on a label outside any window, set up with the font, wrapping and alignment
// that the windows' labels have. This allows captions and box sizes that no real window contains.
void InstructionsTest::shortBoxGrowsJustEnough() {
    QFETCH(QString, caption);
    QFETCH(int, width);
    QFETCH(int, designHeight);
    QFETCH(bool, grows);
    QLabel label(caption);
    label.setFont(lab::FontSpec{12, true}.toFont(lab::Zoom()));
    label.setWordWrap(true);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label.setTextFormat(Qt::PlainText);
    label.setGeometry(30, 40, width, designHeight);

    // The design height acts as a floor: a caption that fits gets exactly that height back, even
    // if it needs less, as three lines in an 80-pixel box show.
    const int height = instructions::fittedHeight(label, designHeight);
    if (grows)
        QVERIFY2(height > designHeight, qPrintable(QString::number(height)));
    else
        QCOMPARE(height, designHeight);

    label.resize(width, height);
    // The label was placed at (30, 40), away from the origin, so that a position changed by the
    // measuring would be noticed. The resize just above leaves the position alone.
    QCOMPARE(label.pos(), QPoint(30, 40));
    const QRect all = inkUnbounded(label);
    QCOMPARE(inkIn(testsupport::grab(&label), label.rect()), all);
    if (grows)
        QVERIFY(height - all.bottom() <= QFontMetrics(label.font()).lineSpacing());
}

void InstructionsTest::fieldOneEntryAndExitGiveAFreshFieldOne_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<WindowId>("id");
    QTest::addColumn<QString>("title");
    QTest::newRow("Help opens frmHelp2") << "mnuHelp" << WindowId::frmHelp2 << "Help 2 - Field 1 Information";
    QTest::newRow("Projectile Equations opens frmTheory1")
        << "mnuEqua" << WindowId::frmTheory1 << "Projectile Euqations";
}

// Field 1's Help and Projectile Equations close the field, and their Exit opens a new one. The
// typed values are lost with the old window, but the answers live in the program object and
// outlast it.
void InstructionsTest::fieldOneEntryAndExitGiveAFreshFieldOne() {
    QFETCH(QString, entry);
    QFETCH(WindowId, id);
    QFETCH(QString, title);
    Frame f;
    QVERIFY(f.choose("mnuField1"));
    // A QPointer turns null when its window is destroyed. That is what proves below that the field
    // was really replaced and not merely hidden and shown again.
    QPointer<field1::frmField> before = f.field1();
    QVERIFY(before);
    before->Text3->setText(QStringLiteral("250"));
    before->Text5->setText(QStringLiteral("3"));
    before->cmdStart->click();
    // 250 m/s for 3 s: 750 m across, 4.9 * 9 = 44.1 m down.
    QVERIFY(f.program.HDistAnswer.read(3) && f.program.VDistAnswer.read(3));
    ARCWISE_COMPARE_NEAR(*f.program.HDistAnswer.read(3), 750, 1e-9);
    ARCWISE_COMPARE_NEAR(*f.program.VDistAnswer.read(3), 44.1, 1e-9);

    QVERIFY(f.choose(qPrintable(entry)));
    QVERIFY(!f.frame.isOpen(WindowId::frmField));
    QVERIFY(f.window(id));
    QCOMPARE(f.frame.activeForm()->windowTitle(), title);
    QCOMPARE(f.menuCaptions(), QStringList{"Exit"});

    QVERIFY(f.choose("mnuExit"));
    QVERIFY(!f.frame.isOpen(id));
    testsupport::settle();
    QVERIFY(before.isNull());
    field1::frmField* after = f.field1();
    QVERIFY(after);
    QCOMPARE(f.frame.activeForm(), after);
    QCOMPARE(f.menuCaptions(), kFieldMenu);
    // 500 and 12 are the values a new field starts with. The 250 and 3 typed above differ from
    // both, so a field that had kept its text would fail here.
    QCOMPARE(after->Text3->text(), QStringLiteral("500"));
    QCOMPARE(after->Text5->text(), QStringLiteral("12"));
    // The answers still belong to the 250 m/s run. Had the new field computed its own from 500
    // m/s, the horizontal distance at 3 s would be 1500, not 750.
    QVERIFY(f.program.HDistAnswer.read(3) && f.program.VDistAnswer.read(3));
    ARCWISE_COMPARE_NEAR(*f.program.HDistAnswer.read(3), 750, 1e-9);
    ARCWISE_COMPARE_NEAR(*f.program.VDistAnswer.read(3), 44.1, 1e-9);
}

void InstructionsTest::exitLeavesAnOpenFieldOneAlone_data() {
    QTest::addColumn<WindowId>("id");
    QTest::newRow("frmHelp2") << WindowId::frmHelp2;
    QTest::newRow("frmTheory1") << WindowId::frmTheory1;
}

// The counterpart of the test above: if Field 1 is already open when Exit is chosen, it must be
// kept as it is. The value 321 differs from the starting 500, so a replaced field would show.
void InstructionsTest::exitLeavesAnOpenFieldOneAlone() {
    QFETCH(WindowId, id);
    Frame f;
    f.open(id);
    // The student goes to the welcome window, whose main menu opens Field 1 beside the open window.
    f.frame.activate(WindowId::frmWelcome);
    QVERIFY(f.choose("mnuField1"));
    field1::frmField* field = f.field1();
    field->Text3->setText(QStringLiteral("321"));
    // Exit belongs to whichever window is active. Field 1 came to the front when it was opened and
    // has an Exit of its own, so the instruction window has to be activated first.
    f.frame.activate(id);
    QVERIFY(f.choose("mnuExit"));
    QVERIFY(!f.frame.isOpen(id));
    QCOMPARE(f.field1(), field);
    QCOMPARE(field->Text3->text(), QStringLiteral("321"));
}

// Unlike Help and Projectile Equations, Exercises leaves Field 1 open beneath it. Exit therefore
// returns to the same window with its text intact, though not its drawing.
void InstructionsTest::exercisesExitReturnsTheSameFieldOne() {
    Frame f;
    QVERIFY(f.choose("mnuField1"));
    field1::frmField* field = f.field1();
    field->Text5->setText(QStringLiteral("2"));
    field->cmdStart->click();
    // The second dot of 500 m/s with a magnifier of 10 is centred on (1300 + 1000, 500 + 10 * 19.6)
    // twips; its ring passes 50 twips to the right.
    const QPointF dot(2350, 696);
    // The blue is checked before the exercises open. Otherwise the white found at the end could
    // also mean that nothing had been drawn at this point.
    QCOMPARE(testsupport::pixelAtTwips(testsupport::grab(field->surface), dot.x(), dot.y()),
             QColor(0, 0, 255));

    QVERIFY(f.choose("mnuExer"));
    QVERIFY(f.frame.isOpen(WindowId::frmField));
    QCOMPARE(f.frame.activeForm(), f.window(WindowId::frmHelp4));
    QCOMPARE(f.frame.activeForm()->windowTitle(), QStringLiteral("Help Exercises"));
    QCOMPARE(f.menuCaptions(), QStringList{"Exit"});

    QVERIFY(f.choose("mnuExit"));
    QVERIFY(!f.frame.isOpen(WindowId::frmHelp4));
    QCOMPARE(f.field1(), field);
    QCOMPARE(f.frame.activeForm(), field);
    QCOMPARE(f.menuCaptions(), kFieldMenu);
    QCOMPARE(field->Text5->text(), QStringLiteral("2"));
    // The drawing was not kept while the exercises covered it.
    QCOMPARE(testsupport::pixelAtTwips(testsupport::grab(field->surface), dot.x(), dot.y()),
             QColor(Qt::white));
}

// Field 1's Help and Projectile Equations have no row: they close the field, so its menu could not
// be used a second time while they are open.
void InstructionsTest::choosingAnOpenWindowAgainDoesNothing_data() {
    QTest::addColumn<QString>("fieldEntry");
    QTest::addColumn<WindowId>("field");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<WindowId>("id");
    QTest::newRow("Field 1 Exercises")
        << "mnuField1" << WindowId::frmField << "mnuExer" << WindowId::frmHelp4;
    QTest::newRow("Field 2 Projectile Equations")
        << "mnufield2" << WindowId::frmField2 << "mnuThe2" << WindowId::frmthe2;
    QTest::newRow("Field 2 Help") << "mnufield2" << WindowId::frmField2 << "mnuHelp" << WindowId::frmHelp6;
    QTest::newRow("Field 2 Exercises")
        << "mnufield2" << WindowId::frmField2 << "mnuExe" << WindowId::frmHelp5;
}

void InstructionsTest::choosingAnOpenWindowAgainDoesNothing() {
    QFETCH(QString, fieldEntry);
    QFETCH(WindowId, field);
    QFETCH(QString, entry);
    QFETCH(WindowId, id);
    Frame f;
    QVERIFY(f.choose(qPrintable(fieldEntry)));
    QVERIFY(f.choose(qPrintable(entry)));
    QPointer<instructions::frmInstruction> window = f.window(id);
    QVERIFY(window);
    // Brings the field's menu back while the instruction window stays open behind it. Without this
    // the bar would hold that window's Exit and the entry could not be found.
    f.frame.activate(field);
    QVERIFY(f.choose(qPrintable(entry)));
    QCOMPARE(f.window(id), window.data());
    // The second choice does not even bring the open window forward: the field stays active. The
    // count of subwindows below rules out a second copy.
    QCOMPARE(f.frame.activeForm(), f.frame.form(field));
    QCOMPARE(f.menuCaptions(), kFieldMenu);
    QCOMPARE(f.frame.findChild<QMdiArea*>()->subWindowList().size(), 3); // welcome, the field, the window
}

void InstructionsTest::fieldTwoWindowsExitToTheSameFieldTwo_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<WindowId>("id");
    QTest::addColumn<QString>("title");
    // Field 2's "Help" opens the exercises and its "Exercises" the information.
    QTest::newRow("Projectile Equations opens frmthe2")
        << "mnuThe2" << WindowId::frmthe2 << "Projectile Equations";
    QTest::newRow("Help opens the exercises frmHelp6") << "mnuHelp" << WindowId::frmHelp6 << "Help Exercises";
    QTest::newRow("Exercises opens the information frmHelp5")
        << "mnuExe" << WindowId::frmHelp5 << "Help5 - Field 2 Information";
}

// All three of Field 2's entries leave the field open, including its equations, where Field 1's
// would close it. The pointer is compared both while the window is open and after Exit.
void InstructionsTest::fieldTwoWindowsExitToTheSameFieldTwo() {
    QFETCH(QString, entry);
    QFETCH(WindowId, id);
    QFETCH(QString, title);
    Frame f;
    QVERIFY(f.choose("mnufield2"));
    field2::frmField2* field = f.field2();
    QVERIFY(field);
    field->Text1->setText(QStringLiteral("60"));

    QVERIFY(f.choose(qPrintable(entry)));
    QVERIFY(f.window(id));
    QCOMPARE(f.frame.activeForm(), f.window(id));
    QCOMPARE(f.frame.activeForm()->windowTitle(), title);
    QCOMPARE(f.menuCaptions(), QStringList{"Exit"});
    QCOMPARE(f.field2(), field);

    QVERIFY(f.choose("mnuExit"));
    QVERIFY(!f.frame.isOpen(id));
    QCOMPARE(f.field2(), field);
    QCOMPARE(f.frame.activeForm(), field);
    QCOMPARE(f.menuCaptions(), kFieldMenu);
    QCOMPARE(field->Text1->text(), QStringLiteral("60"));
}

// Only three windows reopen a missing field: both that replace Field 1, and frmthe2, which goes
// back to an open Field 2 but creates one if there is none. The others just close.
void InstructionsTest::exitWithItsFieldClosed_data() {
    QTest::addColumn<WindowId>("id");
    QTest::addColumn<WindowId>("field");
    QTest::addColumn<bool>("opensField");
    QTest::newRow("frmHelp2 opens Field 1 afresh") << WindowId::frmHelp2 << WindowId::frmField << true;
    QTest::newRow("frmTheory1 opens Field 1 afresh") << WindowId::frmTheory1 << WindowId::frmField << true;
    QTest::newRow("frmHelp4 only closes") << WindowId::frmHelp4 << WindowId::frmField << false;
    QTest::newRow("frmthe2 opens Field 2 afresh") << WindowId::frmthe2 << WindowId::frmField2 << true;
    QTest::newRow("frmHelp5 only closes") << WindowId::frmHelp5 << WindowId::frmField2 << false;
    QTest::newRow("frmHelp6 only closes") << WindowId::frmHelp6 << WindowId::frmField2 << false;
}

// Opening by id keeps the field open, even for the windows whose menu entry would close it, so the
// field can then be closed separately for every row.
void InstructionsTest::exitWithItsFieldClosed() {
    QFETCH(WindowId, id);
    QFETCH(WindowId, field);
    QFETCH(bool, opensField);
    Frame f;
    f.open(field);
    QPointer<ChildForm> first = f.frame.form(field);
    f.open(id);
    f.frame.close(field); // meanwhile, through the window system's next-window command and its Exit
    testsupport::settle();
    // Makes sure that the old field is destroyed before Exit is chosen, so a field found open
    // afterwards must be a new one.
    QVERIFY(first.isNull());

    QVERIFY(f.choose("mnuExit"));
    QVERIFY(!f.frame.isOpen(id));
    QCOMPARE(f.frame.isOpen(field), opensField);
    // Exit opens no field but its own.
    QVERIFY(!f.frame.isOpen(field == WindowId::frmField ? WindowId::frmField2 : WindowId::frmField));
    // With no field reopened, the welcome window is the one left and must become active.
    QCOMPARE(f.frame.activeForm(), f.frame.form(opensField ? field : WindowId::frmWelcome));
}

QTEST_MAIN(InstructionsTest)
#include "tst_instructions.moc"
