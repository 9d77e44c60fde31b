/*
 * Builds the projectile window from tables of design rows and turns its boxes, options and buttons
 * into plots, answers and crosshair readings. A press of Start/Plot gathers the inputs into a
 * Launch, lets Trajectory compute the whole plot, then draws its dots and labels and stores the
 * distances in the answer tables of lab::Program. The Answer button reads those tables back by
 * interval number, so what it shows comes from earlier plots and not from a new calculation. The
 * scroll bars move the crosshairs and convert their place to metres with the magnifiers in the
 * boxes at that moment. The constructor has to finish before Form_Load, which shows the window and
 * draws the opening marker.
 */
#include "frmField2.h"

#include "Field2Windows.h"

#include "NewProblem.h"
#include "Trajectory2.h"

#include <FormBuilder.h>
#include <MDIForm1.h>
#include <NumberText.h>
#include <PlotStop.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace field2 {

using lab::FormatNumber;
using lab::ParseNumber;
using shell::WindowId;

namespace {

// Also the font of the labels printed on the plot. FontSpec::toFont makes it 8.25 * 96 / 72 = 11
// pixels at 100 %.
constexpr lab::FontSpec kFont{8.25};
// 13 pixels at 100 % (9.75 * 96 / 72); the caption over the answer's interval box uses it.
constexpr lab::FontSpec kLarger{9.75};
const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kBlack(0, 0, 0);

using lab::Kind;

// The window's design, row by row: kind, name, caption or text, left, top, width, height, font,
// background, and what else a row needs. Frames and their children come first, so that the boxes
// placed over the frames stand in front of them; a box names the label above it for screen
// readers.
// clang-format off
const lab::Control kControls[] = {
    {Kind::Button, "Command1", QT_TRANSLATE_NOOP("field2::frmField2", "Start/Plot"),
     120, 240, 1095, 375, kFont},
    {Kind::Button, "Command3", QT_TRANSLATE_NOOP("field2::frmField2", "Clear"), 120, 720, 1095, 375, kFont},
    {Kind::Button, "Command2", QT_TRANSLATE_NOOP("field2::frmField2", "Reset"), 120, 1200, 1095, 375, kFont},
    {Kind::Button, "Command4", QT_TRANSLATE_NOOP("field2::frmField2", "New Problem"),
     120, 1680, 1095, 375, kFont},
    {Kind::Button, "Command5", QT_TRANSLATE_NOOP("field2::frmField2", "Answer"),
     10440, 5040, 1215, 375, kFont},

    {Kind::Label, "Label6", QT_TRANSLATE_NOOP("field2::frmField2", "Horizontal Scale"),
     1320, 6840, 1335, 255, kFont, QColor(0, 255, 0)},
    {Kind::Label, "Label5", QT_TRANSLATE_NOOP("field2::frmField2", "Vertical Scale"),
     9600, 0, 1335, 255, kFont, QColor(255, 128, 128)},
    {Kind::Label, "Label4", QT_TRANSLATE_NOOP("field2::frmField2", "Time Interval"),
     10440, 5520, 1215, 255, kLarger, QColor(255, 192, 128)},

    {Kind::Frame, "Frame1", QT_TRANSLATE_NOOP("field2::frmField2", "Display Options"),
     0, 2160, 1455, 1335, kFont, QColor(192, 255, 255)},
    {.kind = Kind::Option, .name = "Option1", .text = QT_TRANSLATE_NOOP("field2::frmField2", "None"),
     .left = 0, .top = 240, .width = 855,
     .height = 195, .font = kFont, .container = "Frame1", .selected = true},
    {Kind::Option, "Option2", QT_TRANSLATE_NOOP("field2::frmField2", "Interval Only"),
     0, 480, 1215, 255, kFont, {}, {}, "Frame1"},
    {Kind::Option, "Option3", QT_TRANSLATE_NOOP("field2::frmField2", "Time Only"),
     0, 720, 1095, 255, kFont, {}, {}, "Frame1"},
    {Kind::Option, "Option4", QT_TRANSLATE_NOOP("field2::frmField2", "Time/Interval"),
     0, 960, 1335, 375, kFont, {}, {}, "Frame1"},

    {Kind::Frame, "Frame2", QT_TRANSLATE_NOOP("field2::frmField2", "Motion Types"),
     7560, 0, 1935, 1575, kFont, QColor(255, 192, 192)},
    {Kind::Option, "Option7", QT_TRANSLATE_NOOP("field2::frmField2", "Vertical Only"),
     0, 240, 1335, 255, kFont, {}, {}, "Frame2"},
    // Wider than its frame, which cuts it off.
    {.kind = Kind::Option, .name = "Option5", .text = QT_TRANSLATE_NOOP("field2::frmField2", "Horizontal and Vertical"),
     .left = 0,
     .top = 600, .width = 2295, .height = 255, .font = kFont, .container = "Frame2", .selected = true},
    {Kind::Option, "Option6", QT_TRANSLATE_NOOP("field2::frmField2", "Horizontal Only"),
     0, 960, 1695, 255, kFont, {}, {}, "Frame2"},

    {Kind::Frame, "Frame3", QT_TRANSLATE_NOOP("field2::frmField2", "H-Dist.(m)"),
     240, 3720, 975, 1215, kFont, QColor(255, 192, 255)},
    {Kind::Label, "Label9", QT_TRANSLATE_NOOP("field2::frmField2", "Answer"),
     120, 600, 735, 255, kFont, {}, {}, "Frame3"},
    {.kind = Kind::TextBox, .name = "Text9", .text = {}, .left = 120, .top = 840, .width = 735, .height = 285,
     .font = kFont, .back = kWhite, .container = "Frame3", .labelledBy = "Label9"},

    {Kind::Frame, "Frame4", QT_TRANSLATE_NOOP("field2::frmField2", "V-Dist.(m)"),
     240, 5040, 975, 1215, kFont, QColor(192, 255, 192)},
    {Kind::Label, "Label10", QT_TRANSLATE_NOOP("field2::frmField2", "Answer"),
     120, 600, 615, 255, kFont, QColor(128, 255, 128), {},
     "Frame4"},
    {.kind = Kind::TextBox, .name = "Text10", .text = {}, .left = 120, .top = 840, .width = 735, .height = 285,
     .font = kFont, .back = kWhite, .container = "Frame4", .labelledBy = "Label10"},

    {Kind::Frame, "Frame5", QT_TRANSLATE_NOOP("field2::frmField2", "Adjustments"),
     10320, 360, 1335, 2775, kFont, QColor(255, 255, 192)},
    {Kind::Label, "Label7", QT_TRANSLATE_NOOP("field2::frmField2", "Angle(degrees)"),
     120, 240, 1215, 255, kFont, {}, {}, "Frame5"},
    {Kind::Label, "Label1", QT_TRANSLATE_NOOP("field2::frmField2", "Velocity(m/s)"),
     120, 840, 975, 255, kFont, {}, {}, "Frame5"},
    {Kind::Label, "Label2", QT_TRANSLATE_NOOP("field2::frmField2", "Time Intervals"),
     120, 1440, 1095, 255, kFont, {}, {}, "Frame5"},
    {Kind::Label, "Label8", QT_TRANSLATE_NOOP("field2::frmField2", "Time Int.(sec)"),
     120, 2040, 975, 255, kFont, {}, {}, "Frame5"},

    {Kind::Frame, "Frame6", QT_TRANSLATE_NOOP("field2::frmField2", "Magnifiers"),
     10320, 3240, 1335, 1695, kFont, QColor(192, 192, 255)},
    {Kind::Label, "Label3", QT_TRANSLATE_NOOP("field2::frmField2", "H-Direction"),
     240, 240, 855, 255, kFont, {}, {}, "Frame6"},
    {Kind::Label, "Label11", QT_TRANSLATE_NOOP("field2::frmField2", "V-Direction"),
     240, 840, 855, 255, kFont, {}, {}, "Frame6"},

    {.kind = Kind::TextBox, .name = "Text1", .text = QStringLiteral("45"), .left = 10560, .top = 840,
     .width = 615, .height = 285, .font = kFont, .back = kWhite, .labelledBy = "Label7"},
    {.kind = Kind::TextBox, .name = "Text2", .text = QStringLiteral("100"), .left = 10560, .top = 1440,
     .width = 615, .height = 285, .font = kFont, .back = kWhite, .labelledBy = "Label1"},
    {.kind = Kind::TextBox, .name = "Text3", .text = QStringLiteral("30"), .left = 10560, .top = 2040,
     .width = 615, .height = 285, .font = kFont, .back = kWhite, .labelledBy = "Label2"},
    {.kind = Kind::TextBox, .name = "Text6", .text = QStringLiteral("0"), .left = 10560, .top = 2640,
     .width = 615, .height = 285, .font = kFont, .back = kWhite, .labelledBy = "Label8"},
    {.kind = Kind::TextBox, .name = "Text4", .text = QStringLiteral("8"), .left = 10680, .top = 3720,
     .width = 495, .height = 285, .font = kFont, .back = kWhite, .labelledBy = "Label3"},
    {.kind = Kind::TextBox, .name = "Text5", .text = QStringLiteral("20"), .left = 10680, .top = 4320,
     .width = 495, .height = 285, .font = kFont, .back = kWhite, .labelledBy = "Label11"},
    {.kind = Kind::TextBox, .name = "Text11", .text = {}, .left = 10680, .top = 5880, .width = 855,
     .height = 285, .font = kFont, .back = kWhite, .labelledBy = "Label4"},
    // The readouts belong to the window and stand in front of their frames.
    {.kind = Kind::TextBox, .name = "Text7", .text = {}, .left = 360, .top = 3960, .width = 735, .height = 285,
     .font = kFont, .back = kWhite, .labelledBy = "Frame3"},
    {.kind = Kind::TextBox, .name = "Text8", .text = {}, .left = 360, .top = 5280, .width = 735, .height = 285,
     .font = kFont, .back = kWhite, .labelledBy = "Frame4"},

    {.kind = Kind::HScroll, .name = "HScroll1", .text = QT_TRANSLATE_NOOP("field2::frmField2", "Horizontal crosshair position"),
     .left = 1440, .top = 6480, .width = 8295, .height = 255, .minimum = 1500, .maximum = 9800, .value = 1500},
    {.kind = Kind::VScroll, .name = "VScroll1", .text = QT_TRANSLATE_NOOP("field2::frmField2", "Vertical crosshair position"),
     .left = 9960, .top = 240, .width = 255, .height = 5895, .minimum = 360, .maximum = 6000, .value = 360},
};
// clang-format on

struct LineRow {
    // The key by which soundArea() and the constructor find the row or its line, so a renamed row
    // must be renamed there too.
    const char* name;
    // In the window's twips, with y growing downward. The ground line's left end has to agree with
    // kLaunchPoint, since the dots are placed from that constant and not from this row.
    QPointF from, to;
    QColor color;
};

// Line3 stands at its designed height, below the top of its scroll bar's range; the bar's first
// change brings it to the bar's value.
const LineRow kLines[] = {
    {"Line1", {1500, 6000}, {9840, 6000}, kBlack}, // ground
    {"Line2", {1500, 360}, {1500, 7200}, kRed},    // vertical crosshair
    {"Line3", {1305, 480}, {10205, 480}, kRed},    // horizontal crosshair
};

// What the plot's sound spans: from the ground line up to the top line (the horizontal crosshair
// where it stands at opening), and from the launch point to the right end of the ground line.
QRectF soundArea() {
    // Taken from the design table and not from the live line, so the area stays the same after the
    // ground line's row has been read.
    const LineRow& ground = lab::designRow(kLines, "Line1");
    // The corners are top left and bottom right: (1500, 480) to (9840, 6000), an area 8340 twips
    // wide and 5520 high. Line3 gives the top because a smaller y is higher on the screen.
    return QRectF(QPointF(kLaunchPoint.x(), lab::designRow(kLines, "Line3").from.y()),
                  QPointF(ground.to.x(), ground.from.y()));
}

} // namespace

// A view of the static table, not a copy; it stays valid as long as the program runs.
std::span<const lab::Control> designRows() { return kControls; }

// The lines count as well as the controls: the vertical crosshair reaches down to 7200, while the
// lowest control, the "Horizontal Scale" label, ends at 6840 + 255 = 7095.
QRect designExtent() { return lab::designExtent(kControls, kLines); }

// The order matters throughout: the surface exists before the lines and controls placed on it,
// these exist before they are fetched by name, and the signals are connected last, when the
// pointers the handlers use are set.
frmField2::frmField2(shell::MDIForm1& owner, lab::Program& program)
    : ChildForm(owner, WindowId::frmField2), program_(program) {
    setWindowTitle(tr("Field2"));
    // The surface and the form builder below take the same zoom, so that lines, dots and controls
    // keep their places relative to one another.
    surface = new lab::Surface(frame().zoom(), this);
    surface->setPrintFont(kFont);
    auto* layout = new QVBoxLayout(this);
    // Without margins the surface's corner is the window's corner, from which the design's
    // positions are counted.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(surface);

    for (const LineRow& row : kLines)
        surface->addLine(QLatin1String(row.name), row.from, row.to, row.color);
    // Found by name, so this has to follow the loop that adds the lines.
    Line1 = surface->line(QStringLiteral("Line1"));
    Line2 = surface->line(QStringLiteral("Line2"));
    Line3 = surface->line(QStringLiteral("Line3"));

    // The class name, "field2::frmField2", is the translation context under which the table's
    // captions are marked. If the class or its namespace is renamed, the contexts in kControls
    // must follow, or the captions lose their translations.
    lab::FormBuilder form(surface, frame().zoom(), staticMetaObject.className());
    form.build(kControls);
    // The name must be that of a row in kControls and the type must suit the row's kind. Both are
    // matched at run time, so the compiler does not notice a wrong name.
    Command1 = form.get<QPushButton>("Command1");
    Command3 = form.get<QPushButton>("Command3");
    Command2 = form.get<QPushButton>("Command2");
    Command4 = form.get<QPushButton>("Command4");
    Command5 = form.get<QPushButton>("Command5");
    Text1 = form.get<QLineEdit>("Text1");
    Text2 = form.get<QLineEdit>("Text2");
    Text3 = form.get<QLineEdit>("Text3");
    Text6 = form.get<QLineEdit>("Text6");
    Text4 = form.get<QLineEdit>("Text4");
    Text5 = form.get<QLineEdit>("Text5");
    Text11 = form.get<QLineEdit>("Text11");
    Text7 = form.get<QLineEdit>("Text7");
    Text8 = form.get<QLineEdit>("Text8");
    Text9 = form.get<QLineEdit>("Text9");
    Text10 = form.get<QLineEdit>("Text10");
    Frame1 = form.get<QGroupBox>("Frame1");
    Frame2 = form.get<QGroupBox>("Frame2");
    Frame3 = form.get<QGroupBox>("Frame3");
    Frame4 = form.get<QGroupBox>("Frame4");
    Frame5 = form.get<QGroupBox>("Frame5");
    Frame6 = form.get<QGroupBox>("Frame6");
    Option1 = form.get<QRadioButton>("Option1");
    Option2 = form.get<QRadioButton>("Option2");
    Option3 = form.get<QRadioButton>("Option3");
    Option4 = form.get<QRadioButton>("Option4");
    Option7 = form.get<QRadioButton>("Option7");
    Option5 = form.get<QRadioButton>("Option5");
    Option6 = form.get<QRadioButton>("Option6");
    HScroll1 = form.get<QScrollBar>("HScroll1");
    VScroll1 = form.get<QScrollBar>("VScroll1");

    // menuEntries() hands out these four pointers, which have no value before this point.
    mnuThe2 = menuEntry("mnuThe2", tr("Projectile Equations"));
    mnuHelp = menuEntry("mnuHelp", tr("Help"));
    mnuExe = menuEntry("mnuExe", tr("Exercises"));
    mnuExit = menuEntry("mnuExit", tr("Exit"));

    connect(Command1, &QPushButton::clicked, this, &frmField2::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &frmField2::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &frmField2::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &frmField2::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &frmField2::Command5_Click);
    // Connected after the bars have their starting values, so opening the window runs neither
    // crosshair handler: the two reading boxes stay empty and Line3 keeps its designed height
    // until a bar is moved. The handlers take no argument and ask the bar for its value
    // themselves.
    connect(HScroll1, &QScrollBar::valueChanged, this, &frmField2::HScroll1_Change);
    connect(VScroll1, &QScrollBar::valueChanged, this, &frmField2::VScroll1_Change);
    connect(mnuThe2, &QAction::triggered, this, &frmField2::mnuThe2_Click);
    connect(mnuHelp, &QAction::triggered, this, &frmField2::mnuHelp_Click);
    connect(mnuExe, &QAction::triggered, this, &frmField2::mnuExe_Click);
    connect(mnuExit, &QAction::triggered, this, &frmField2::mnuExit_Click);
    // The plot comes after the design's controls for the keyboard, and the crosshairs' bars say
    // which dot their line is on; both after the handlers above.
    surface->setSoundArea(soundArea());
    surface->addPlotStop(&program_.sound);
    // The horizontal bar goes with the vertical line, and the vertical bar with the horizontal
    // one. Qt runs slots in the order they were connected, so whatever this connects to the bar
    // finds the line already moved.
    lab::describeCrossings(*surface, HScroll1, Line2);
    lab::describeCrossings(*surface, VScroll1, Line3);
    // The word is marked for translation in PlotMenu's context, not in this window's, and is
    // passed on untranslated.
    plotMenu = new lab::PlotMenu(*surface, *this, QT_TRANSLATE_NOOP("lab::PlotMenu", "Interval"));
}

// Uses the pen width the surface has at the time, so a caller that wants a certain width sets it
// first.
void frmField2::drawLaunchMarker() {
    surface->PlotDot(kLaunchPoint.x(), kLaunchPoint.y(), kDotRadius, kGreen);
}

void frmField2::Form_Load() {
    // Shown first: the marker is drawn on the visible window.
    Show();
    // Set before the marker, which is drawn with this width.
    surface->setDrawWidth(kOpeningPenWidth);
    drawLaunchMarker();
}

// Does not call ClearPlot, so removing earlier dots is left to the Clear button. The inputs are
// read once, at the press; later edits of the boxes have no effect until the next one.
void frmField2::Command1_Click() {
    Launch launch;
    launch.angle = ParseNumber(Text1->text());
    launch.hMagnifier = ParseNumber(Text4->text());
    launch.vMagnifier = ParseNumber(Text5->text());
    // Set ahead of the check for no intervals, and it outlasts the plot: even after a press that
    // plots nothing, Clear draws its marker with width 4.
    surface->setDrawWidth(kPlotPenWidth);
    launch.velocity = ParseNumber(Text2->text());
    launch.intervals = ParseNumber(Text3->text());
    // The buttons of one frame exclude each other and the design starts with Option5 chosen, so
    // when neither Option7 nor Option5 is checked, "Horizontal Only" is what remains and needs no
    // test.
    launch.motion = Option7->isChecked()   ? Motion::VerticalOnly
                    : Option5->isChecked() ? Motion::HorizontalAndVertical
                                           : Motion::HorizontalOnly;
    // Chosen in the same way: with the first three unchecked, "Time/Interval" is left.
    launch.display = Option1->isChecked()   ? Display::None
                     : Option2->isChecked() ? Display::IntervalOnly
                     : Option3->isChecked() ? Display::TimeOnly
                                            : Display::TimeAndInterval;

    // The whole plot is computed before anything is drawn or stored, so the early return below
    // leaves the boxes, the tables and the drawing as they were.
    const Plot plot = Trajectory(launch);
    // No intervals: the plot stops here, with only the pen width changed.
    if (plot.stop == Stop::NoIntervals) {
        // The press is answered even though it added nothing; the summary describes the surface as
        // it stands.
        lab::announce(Command1, surface->plotSummary());
        return;
    }
    // With 30 intervals 1/30 = 0.0333 is cut to 0.03.
    Text6->setText(plot.timeInterval);
    // "H-Direction" alone would not say what it measures, so the frame's caption goes in front:
    // "Magnifiers, H-Direction". Both parts reuse the window's captions and so their translations.
    const QString magnifiers = tr("Magnifiers");
    // Formatted from the parsed numbers, so the record shows what the plot was computed with, not
    // the text as typed.
    surface->setPlotInputs(
        {{tr("Angle(degrees)"), FormatNumber(launch.angle)},
         {tr("Velocity(m/s)"), FormatNumber(launch.velocity)},
         {tr("Time Intervals"), FormatNumber(launch.intervals)},
         {tr("Time Int.(sec)"), plot.timeInterval},
         {magnifiers + QStringLiteral(", ") + tr("H-Direction"), FormatNumber(launch.hMagnifier)},
         {magnifiers + QStringLiteral(", ") + tr("V-Direction"), FormatNumber(launch.vMagnifier)}});
    for (const Interval& interval : plot.intervals) {
        // Stored before the dot is described, because distances() and the table cells below read
        // slot k back; in the other order they would give what an earlier plot left there.
        // Intervals without a dot are stored too, so Answer has their distances even where
        // "Vertical Only" draws nothing. The highest k is 100, the last slot.
        program_.HDistAnswer.store(interval.k, interval.x);
        program_.VDistAnswer.store(interval.k, interval.y);
        if (interval.dot) {
            // The description below goes to the dot drawn last, so it must come before another dot
            // is plotted. Its time is cut, not rounded: t = 1.239 gives floor(123.9) / 100 = 1.23,
            // while the table cell is formatted from the uncut 1.239.
            surface->PlotDot(interval.dot->x(), interval.dot->y(), kDotRadius, interval.color);
            // The time cut to two decimals, as the time labels show it.
            const double tau = std::floor(100 * interval.t) / 100;
            //: A dot of the plot, named by its interval number and its time.
            surface->describeLastDot(tau,
                                     tr("interval %1, %2 seconds").arg(interval.k).arg(FormatNumber(tau)),
                                     distances(interval.k, Digits::Spoken),
                                     {QString::number(interval.k), FormatNumber(interval.t),
                                      FormatNumber(program_.HDistAnswer.read(interval.k)),
                                      FormatNumber(program_.VDistAnswer.read(interval.k))});
        }
        // PrintLabel is given no position and writes where the last drawing left off, so a label
        // has to follow its own dot.
        if (interval.label)
            surface->PrintLabel({*interval.label});
    }
    // Drawn even when no interval ran, as can happen with Stop::LoopEnded. The flight label must
    // come straight after it, to be written at this marker. The landing is no interval: it gets no
    // answer slot and no description here.
    surface->PlotDot(plot.landing.x(), plot.landing.y(), kDotRadius, kGreen);
    surface->PrintLabel({plot.flightLabel});
    // Asked for last, when the dots and the landing marker are in place.
    lab::announce(Command1, surface->plotSummary());
}

// Touches the drawing alone. The answer tables and the boxes keep their contents, so Answer still
// works for the plot just cleared.
void frmField2::Command3_Click() {
    surface->ClearPlot();
    // With the pen width as it stands: 5 until the first plot, 4 after it.
    drawLaunchMarker();
    lab::announce(Command3, lab::PlotRecord::clearedText());
}

// Puts back the starting texts of four boxes, which repeat the values in kControls; a changed
// default has to be changed in both places. The options, the crosshairs and the drawing stay as
// they are, and nothing is plotted until Start/Plot is pressed.
void frmField2::Command2_Click() {
    // The vertical magnifier keeps whatever was typed.
    Text1->setText(QStringLiteral("45"));
    Text2->setText(QStringLiteral("100"));
    Text3->setText(QStringLiteral("30"));
    Text4->setText(QStringLiteral("8"));
}

// Replaces the angle and the velocity; the intervals and magnifiers stay, and the new problem is
// not plotted by itself.
void frmField2::Command4_Click() {
    // The random numbers are drawn through the lambda from the program's own generator, so they
    // continue its sequence and do not start one for this window.
    const Problem problem = NewProblem(program_.secondsArgument(),
                                       [this](float argument) { return program_.Random.Rnd(argument); });
    Text1->setText(FormatNumber(problem.angle));
    Text2->setText(FormatNumber(problem.velocity));
}

void frmField2::Command5_Click() {
    // Kept as a double and passed on unchanged, so that the two boxes and the spoken text look up
    // the same slot.
    const double i = lab::SlotIndex(Text11->text());
    // An interval outside the tables reads as an empty slot: both boxes become empty.
    Text9->setText(FormatNumber(program_.HDistAnswer.read(i)));
    Text10->setText(FormatNumber(program_.VDistAnswer.read(i)));
    // "No answers" needs both boxes empty; if one holds a number, both distances are spoken.
    // Digits::Every makes the speech agree with the boxes.
    lab::announce(Command5,
                  Text9->text().isEmpty() && Text10->text().isEmpty() ? tr("no answers") : distances(i, Digits::Every));
}

// Reads the slots at the time of the call, so a plot must have stored interval i first. Both
// numbers are filled in by one call of arg, which replaces %1 and %2 together and does not search
// the inserted text again.
QString frmField2::distances(double i, Digits digits) const {
    // Takes an optional because a slot may hold nothing; the empty case is left to the two number
    // writers.
    const auto write = [digits](std::optional<double> slot) {
        return digits == Digits::Every ? FormatNumber(slot) : lab::SpokenNumber(slot);
    };
    //: The answers for one interval: the horizontal distance, then the height, in metres.
    return tr("%1 metres across, %2 metres up")
        .arg(write(program_.HDistAnswer.read(i)), write(program_.VDistAnswer.read(i)));
}

// Undoes the plot's x = 1500 + H x: with the bar at 2300 and H = 8 the reading is (2300 - 1500) /
// 8 = 100 metres. H is read from the box at each move, so after the magnifier is edited the
// reading fits the existing dots again only once they are plotted anew.
void frmField2::HScroll1_Change() {
    const double H = ParseNumber(Text4->text());
    // The bar's range, 1500 to 9800, is already in the window's twips, so its value serves as the
    // line's x without conversion.
    const int value = HScroll1->value();
    Line2->setX(value);
    // A magnifier of 0 gives no reading: the box becomes empty (FormatNumber of a non-finite value).
    Text7->setText(FormatNumber((value - kLaunchPoint.x()) / H));
}

// The subtraction is turned round against the horizontal one because y grows downward while height
// grows upward: at 4000 with V = 20 the reading is (6000 - 4000) / 20 = 100 metres. On the ground
// line, at 6000, it is 0. A magnifier of 0 empties this box as well.
void frmField2::VScroll1_Change() {
    const double V = ParseNumber(Text5->text());
    const int value = VScroll1->value();
    Line3->setY(value);
    Text8->setText(FormatNumber((kLaunchPoint.y() - value) / V));
}

// The menu handlers name windows by id and leave opening and closing to the frame.
void frmField2::mnuThe2_Click() { frame().open(WindowId::frmthe2); }
void frmField2::mnuHelp_Click() { frame().open(WindowId::frmHelp6); }
void frmField2::mnuExe_Click() { frame().open(WindowId::frmHelp5); }
// Closes this one window, by the id the constructor gave to ChildForm, and not the program.
void frmField2::mnuExit_Click() { frame().close(WindowId::frmField2); }

} // namespace field2
