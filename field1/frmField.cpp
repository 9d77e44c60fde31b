/*
 * Builds the window of the horizontal launch and turns its input boxes into a plot, spoken
 * descriptions and answers. Two static tables hold the design; the constructor makes lines and
 * controls from them, looks them up by name and then connects the handlers. Start parses the
 * boxes, lets Trajectory work out one entry a second, and for each entry fills the answer tables
 * and draws a dot. The answer tables and the random sequence belong to the lab::Program passed in,
 * so Answers reads what was stored there and computes nothing itself. The scroll bars move lines
 * across the plot, and the crosshairs' bars turn a position back into metres.
 */
#include "frmField.h"

#include "Field1Windows.h"

#include "Trajectory1.h"

#include <FormBuilder.h>
#include <MDIForm1.h>
#include <NumberText.h>
#include <PlotMenu.h>
#include <PlotStop.h>

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

namespace field1 {

using lab::FormatNumber;
using lab::ParseNumber;
using shell::WindowId;

namespace {

constexpr lab::FontSpec kSmall{8.25};
constexpr lab::FontSpec kBold{9.75, true};
const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);
const QColor kGreen(0, 255, 0);

using lab::Kind;

// The window's design, row by row: kind, name, caption or text, left, top, width, height, font,
// background, text colour, and what else a row needs. Frames come before the boxes that lie on
// them, so that the boxes stand in front.
// clang-format off
const lab::Control kControls[] = {
    {Kind::Button, "cmdStart", QT_TRANSLATE_NOOP("field1::frmField", "Start/Plot"),
     120, 15, 1095, 375, kSmall},
    {Kind::Button, "Command3", QT_TRANSLATE_NOOP("field1::frmField", "Reset"), 4080, 0, 1215, 375, kSmall},
    {Kind::Button, "Command1", QT_TRANSLATE_NOOP("field1::frmField", "Clear"), 6000, 0, 1095, 375, kSmall},
    {Kind::Button, "Command4", QT_TRANSLATE_NOOP("field1::frmField", "New Problem"),
     12000, 0, 1455, 615, kBold},
    {Kind::Button, "Command2", QT_TRANSLATE_NOOP("field1::frmField", "Answers"),
     12120, 3000, 1695, 615, kBold},

    {Kind::Label, "Label5", QT_TRANSLATE_NOOP("field1::frmField", "Time(sec)"),
     11400, 720, 1335, 255, kBold, kWhite},
    {Kind::Label, "Label4", QT_TRANSLATE_NOOP("field1::frmField", "Y Magnifier"),
     11520, 1680, 1095, 255, kBold, kWhite},
    {Kind::Label, "Label1", QT_TRANSLATE_NOOP("field1::frmField", "Velocity(m/sec)"),
     13080, 720, 1455, 255, kBold, kWhite},
    {Kind::Label, "Label6", QT_TRANSLATE_NOOP("field1::frmField", "Time Interval"),
     12600, 3840, 975, 255, kBold, kWhite},
    {Kind::Label, "Label8", QT_TRANSLATE_NOOP("field1::frmField", "Vertical Scale"),
     9480, 15, 1095, 255, kSmall, QColor(255, 128, 128), {},
     nullptr, Qt::AlignHCenter | Qt::AlignTop},
    {Kind::Label, "Label3", QT_TRANSLATE_NOOP("field1::frmField", "Floor Adjust"),
     10680, 15, 855, 255, kSmall, QColor(128, 255, 255), {},
     nullptr, Qt::AlignHCenter | Qt::AlignTop},
    {Kind::Label, "Label11", QT_TRANSLATE_NOOP("field1::frmField", "Horizontal Scale"),
     1680, 7575, 1215, 255, kSmall,
     QColor(128, 255, 128)},

    {Kind::Frame, "Frame1", QT_TRANSLATE_NOOP("field1::frmField", "Motion Types"),
     3960, 7920, 2295, 1455, kSmall, QColor(255, 255, 128)},
    {Kind::Option, "Option1", QT_TRANSLATE_NOOP("field1::frmField", "Vertical Only"),
     240, 240, 1335, 255, kSmall, {}, {}, "Frame1"},
    {Kind::Option, "Option2", QT_TRANSLATE_NOOP("field1::frmField", "Horizontal Only"),
     240, 600, 1695, 255, kSmall, {}, {}, "Frame1"},
    {.kind = Kind::Option, .name = "Option3", .text = QT_TRANSLATE_NOOP("field1::frmField", "Horizontal and Vertical"),
     .left = 240,
     .top = 960, .width = 2295, .height = 255, .font = kSmall, .container = "Frame1", .selected = true},
    {Kind::Frame, "Frame2", QT_TRANSLATE_NOOP("field1::frmField", "Display"),
     7800, 7920, 1095, 1455, kSmall, QColor(0, 255, 255)},
    {.kind = Kind::Option, .name = "Option7", .text = QT_TRANSLATE_NOOP("field1::frmField", "None"),
     .left = 120, .top = 360,
     .width = 855, .height = 255, .font = kSmall, .container = "Frame2", .selected = true},
    {Kind::Option, "Option6", QT_TRANSLATE_NOOP("field1::frmField", "Time"),
     120, 960, 855, 255, kSmall, {}, {}, "Frame2"},
    {Kind::Frame, "Frame3", QT_TRANSLATE_NOOP("field1::frmField", "H-Dist.(m)"),
     11280, 5055, 1575, 1920, kBold, QColor(255, 192, 128),
     QColor(64, 64, 64)},
    {Kind::Label, "Label9", QT_TRANSLATE_NOOP("field1::frmField", "Scale"),
     480, 360, 615, 255, kSmall, {}, {}, "Frame3"},
    {Kind::Label, "Label10", QT_TRANSLATE_NOOP("field1::frmField", "Answer"),
     480, 960, 735, 375, kSmall, {}, {}, "Frame3"},
    {Kind::Frame, "Frame4", QT_TRANSLATE_NOOP("field1::frmField", "V-Dist.(m)"),
     13200, 5055, 1455, 1935, kBold, QColor(255, 192, 255)},
    {Kind::Label, "Label2", QT_TRANSLATE_NOOP("field1::frmField", "Scale"),
     360, 240, 735, 255, kSmall, {}, {}, "Frame4"},
    {Kind::Label, "Label7", QT_TRANSLATE_NOOP("field1::frmField", "Answer"),
     360, 960, 735, 255, kSmall, {}, {}, "Frame4"},

    {.kind = Kind::TextBox, .name = "Text5", .text = QStringLiteral("12"), .left = 11520, .top = 1200,
     .width = 975, .height = 285, .font = kBold, .back = kWhite, .labelledBy = "Label5"},
    {.kind = Kind::TextBox, .name = "Text4", .text = QStringLiteral("10"), .left = 11520, .top = 2160,
     .width = 615, .height = 285, .font = kBold, .back = kWhite, .labelledBy = "Label4"},
    {.kind = Kind::TextBox, .name = "Text3", .text = QStringLiteral("500"), .left = 13200, .top = 1215,
     .width = 855, .height = 285, .font = kBold, .back = kWhite, .labelledBy = "Label1"},
    {.kind = Kind::TextBox, .name = "Text8", .text = QStringLiteral("0"), .left = 12720, .top = 4320,
     .width = 615, .height = 285, .font = kBold, .back = kWhite, .labelledBy = "Label6"},
    {.kind = Kind::TextBox, .name = "Text1", .text = QStringLiteral("0"), .left = 11760, .top = 5640,
     .width = 615, .height = 285, .font = kBold, .back = kWhite, .labelledBy = "Label9"},
    {.kind = Kind::TextBox, .name = "Text2", .text = QStringLiteral("0"), .left = 13560, .top = 5640,
     .width = 615, .height = 285, .font = kBold, .back = kWhite, .labelledBy = "Label2"},
    {.kind = Kind::TextBox, .name = "Text6", .text = {}, .left = 11640, .top = 6435, .width = 975, .height = 330,
     .font = kBold, .back = kWhite, .labelledBy = "Label10"},
    {.kind = Kind::TextBox, .name = "Text7", .text = {}, .left = 13440, .top = 6435, .width = 975, .height = 330,
     .font = kBold, .back = kWhite, .labelledBy = "Label7"},

    {.kind = Kind::HScroll, .name = "HScroll1", .text = QT_TRANSLATE_NOOP("field1::frmField", "Horizontal distance line"),
     .left = 1080, .top = 7215, .width = 9135, .height = 255, .minimum = 1320, .maximum = 9800, .value = 1320},
    {.kind = Kind::VScroll, .name = "VScroll1", .text = QT_TRANSLATE_NOOP("field1::frmField", "Vertical distance line"),
     .left = 10320, .top = 375, .width = 255, .height = 7335, .minimum = 500, .maximum = 7600, .value = 500},
    {.kind = Kind::VScroll, .name = "VScroll2", .text = QT_TRANSLATE_NOOP("field1::frmField", "Floor line"),
     .left = 10680,
     .top = 375, .width = 255, .height = 7335, .minimum = 0, .maximum = 7600, .value = 7500},
};
// clang-format on

struct LineRow {
    // The key for surface->line() and lab::designRow(): a new name here must be changed in the
    // constructor and in soundArea() too.
    const char* name;
    QPointF from, to;
    QColor color;
};

// The lines stand where the design puts them, not where their scroll bars would; each jumps to
// its bar's value at the bar's first change.
// clang-format off
const LineRow kLines[] = {
    {"Line1", {360, 495}, {1320, 495}, kBlack},      // top edge of the elevation
    {"Line2", {1320, 510}, {1320, 7885}, kBlack},    // face of the elevation
    {"Line3", {1320, 7215}, {11760, 7215}, kBlack},  // floor
    {"Line6", {1320, 510}, {11040, 510}, kRed},      // horizontal crosshair
    {"Line7", {1440, 8895}, {1440, 135}, kRed},      // vertical crosshair
    {"Line4", {10200, 390}, {10200, 7890}, kBlack},  // vertical scale bar
    {"Line8", {10005, 390}, {10205, 390}, kBlack},   // its ticks
    {"Line11", {10005, 1770}, {10205, 1770}, kBlack},
    {"Line5", {10205, 3645}, {10005, 3645}, kBlack},
    {"Line10", {10205, 5535}, {10005, 5535}, kBlack},
};
// clang-format on

// What the plot's sound spans: from the launch point's level down to the floor, and from the
// elevation's face to the right end of the horizontal scale.
QRectF soundArea() {
    // Taken from the design rows, not from the live lines, so moving the floor leaves the area as
    // it is. It runs from x = 1320 to 1080 + 9135 = 10215 and from y = 500 to 7215.
    const lab::Control& scale = lab::designRow(kControls, "HScroll1");
    return QRectF(QPointF(lab::designRow(kLines, "Line2").from.x(), kLaunchPoint.y()),
                  QPointF(scale.left + scale.width, lab::designRow(kLines, "Line3").from.y()));
}

} // namespace

// The table has static storage, so the span stays valid after the call; nothing is copied.
std::span<const lab::Control> designRows() { return kControls; }

// Frame4 reaches furthest right, to 13200 + 1455 = 14655 twips, and Frame1 and Frame2 furthest
// down, to 7920 + 1455 = 9375.
QRect designExtent() { return lab::designExtent(kControls, kLines); }

// The order matters: the rows must exist before they are looked up by name, and the pointers must
// be set before signals are connected to them. The program is kept by reference and has to outlive
// the window.
frmField::frmField(shell::MDIForm1& owner, lab::Program& program)
    : ChildForm(owner, WindowId::frmField), program_(program) {
    setWindowTitle(tr("Field1"));
    surface = new lab::Surface(frame().zoom(), this);
    surface->setPrintFont(lab::FontSpec{12, true});
    auto* layout = new QVBoxLayout(this);
    // A layout has margins of its own by default; without this the surface would not fill the
    // window.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(surface);

    for (const LineRow& row : kLines)
        surface->addLine(QLatin1String(row.name), row.from, row.to, row.color);
    // The names must be those of kLines. The handlers move only Line3, Line6 and Line7.
    Line1 = surface->line(QStringLiteral("Line1"));
    Line2 = surface->line(QStringLiteral("Line2"));
    Line3 = surface->line(QStringLiteral("Line3"));
    Line6 = surface->line(QStringLiteral("Line6"));
    Line7 = surface->line(QStringLiteral("Line7"));
    Line4 = surface->line(QStringLiteral("Line4"));
    Line8 = surface->line(QStringLiteral("Line8"));
    Line11 = surface->line(QStringLiteral("Line11"));
    Line5 = surface->line(QStringLiteral("Line5"));
    Line10 = surface->line(QStringLiteral("Line10"));

    // The class name includes the namespace, field1::frmField, and so equals the translation
    // context written in the QT_TRANSLATE_NOOP rows. Renaming the class means changing both.
    lab::FormBuilder form(surface, frame().zoom(), staticMetaObject.className());
    form.build(kControls);
    // The type asked for has to suit the row's kind: QPushButton for Button, QLineEdit for
    // TextBox, QGroupBox for Frame, QRadioButton for Option, QScrollBar for both scroll kinds.
    cmdStart = form.get<QPushButton>("cmdStart");
    Command3 = form.get<QPushButton>("Command3");
    Command1 = form.get<QPushButton>("Command1");
    Command4 = form.get<QPushButton>("Command4");
    Command2 = form.get<QPushButton>("Command2");
    Text5 = form.get<QLineEdit>("Text5");
    Text4 = form.get<QLineEdit>("Text4");
    Text3 = form.get<QLineEdit>("Text3");
    Text8 = form.get<QLineEdit>("Text8");
    Text1 = form.get<QLineEdit>("Text1");
    Text2 = form.get<QLineEdit>("Text2");
    Text6 = form.get<QLineEdit>("Text6");
    Text7 = form.get<QLineEdit>("Text7");
    Frame1 = form.get<QGroupBox>("Frame1");
    Frame2 = form.get<QGroupBox>("Frame2");
    Frame3 = form.get<QGroupBox>("Frame3");
    Frame4 = form.get<QGroupBox>("Frame4");
    Option1 = form.get<QRadioButton>("Option1");
    Option2 = form.get<QRadioButton>("Option2");
    Option3 = form.get<QRadioButton>("Option3");
    Option7 = form.get<QRadioButton>("Option7");
    Option6 = form.get<QRadioButton>("Option6");
    HScroll1 = form.get<QScrollBar>("HScroll1");
    VScroll1 = form.get<QScrollBar>("VScroll1");
    VScroll2 = form.get<QScrollBar>("VScroll2");

    // menuEntries() hands out these four pointers, which hold nothing valid until they are set
    // here.
    mnuEqua = menuEntry("mnuEqua", tr("Projectile Equations"));
    mnuHelp = menuEntry("mnuHelp", tr("Help"));
    mnuExer = menuEntry("mnuExer", tr("Exercises"));
    mnuExit = menuEntry("mnuExit", tr("Exit"));

    connect(cmdStart, &QPushButton::clicked, this, &frmField::cmdStart_Click);
    connect(Command1, &QPushButton::clicked, this, &frmField::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &frmField::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &frmField::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &frmField::Command4_Click);
    // Connected after build(), so values the bars receive while being built reach no handler, and
    // the lines keep their design positions.
    connect(HScroll1, &QScrollBar::valueChanged, this, &frmField::HScroll1_Change);
    connect(VScroll1, &QScrollBar::valueChanged, this, &frmField::VScroll1_Change);
    connect(VScroll2, &QScrollBar::valueChanged, this, &frmField::VScroll2_Change);
    // The plot comes after the design's controls for the keyboard, and the crosshairs' bars say
    // which dot their line is on; both after the handlers above.
    surface->setSoundArea(soundArea());
    surface->addPlotStop(&program_.sound);
    // The pairs must match the handlers: HScroll1 moves Line7 and VScroll1 moves Line6. Qt calls
    // slots in the order of their connection, so whatever is connected to the bar from here on
    // finds the line already moved.
    lab::describeCrossings(*surface, HScroll1, Line7);
    lab::describeCrossings(*surface, VScroll1, Line6);
    plotMenu = new lab::PlotMenu(*surface, *this, QT_TRANSLATE_NOOP("lab::PlotMenu", "Second"));

    // frame() is called on this window again after close(), so closing must not destroy the window
    // before the handler returns. The same holds for Help below.
    connect(mnuEqua, &QAction::triggered, this, [this] {
        frame().close(WindowId::frmField);
        frame().open(WindowId::frmTheory1);
    });
    connect(mnuHelp, &QAction::triggered, this, [this] {
        frame().close(WindowId::frmField);
        frame().open(WindowId::frmHelp2);
    });
    // Unlike the two entries above, this one leaves the field window open, so the plot can stay
    // beside the exercises.
    connect(mnuExer, &QAction::triggered, this, [this] { frame().open(WindowId::frmHelp4); });
    connect(mnuExit, &QAction::triggered, this, [this] { frame().close(WindowId::frmField); });
}

// Draws with the pen width set last, and gives the dot no description, so the marker carries no
// time or distances.
void frmField::drawLaunchMarker(double radius) {
    surface->PlotDot(kLaunchPoint.x(), kLaunchPoint.y(), radius, kGreen);
}

void frmField::Form_Load() {
    // Shown first: the marker is drawn on the visible window.
    Show();
    // Has to come before the marker, which sets no pen width of its own.
    surface->setDrawWidth(kPenWidth);
    drawLaunchMarker(kDotRadius);
}

// Plots with the boxes' present values and writes the answer slots of the seconds it plots; it
// leaves the other slots as they were. It does not call ClearPlot itself.
void frmField::cmdStart_Click() {
    const double v = ParseNumber(Text3->text());
    const double T = ParseNumber(Text5->text());
    const double M = ParseNumber(Text4->text());
    // Option3 is not asked: whatever is neither of the first two counts as both motions.
    const Motion motion = Option1->isChecked()   ? Motion::VerticalOnly
                          : Option2->isChecked() ? Motion::HorizontalOnly
                                                 : Motion::HorizontalAndVertical;
    // These are the parsed numbers, not the text of the boxes, so the record shows what the
    // trajectory was computed from.
    surface->setPlotInputs({{tr("Velocity(m/sec)"), FormatNumber(v)},
                            {tr("Time(sec)"), FormatNumber(T)},
                            {tr("Y Magnifier"), FormatNumber(M)}});
    // With the starting values v = 500, T = 12 and M = 10, the entry for t = 2 has travelled 1000
    // m and fallen 19.6 m; for both motions its dot is at x = 1300 + 1000 = 2300 and y = 500 + 10
    // * 19.6 = 696.
    for (const Second& s : Trajectory(v, T, M, motion)) {
        // Both distances are stored whichever motion is chosen; the choice affects only the dot. A
        // Vertical Only plot therefore still has horizontal answers.
        program_.VDistAnswer.store(s.t, s.fallen);
        surface->setDrawWidth(kPenWidth);
        program_.HDistAnswer.store(s.t, s.travelled);
        surface->PlotDot(s.dot.x(), s.dot.y(), kDotRadius, s.color);
        //: A dot of the plot, named by its time.
        QString name = tr("%n seconds", nullptr, s.t);
        // The plural form behind %n comes from a loaded translation. Without one, Qt only puts the
        // number in, and the text would read "1 seconds".
        if (s.t == 1) {
            //: The dot of the first second, named by its time.
            name = tr("1 second");
        }
        const QString t = FormatNumber(s.t);
        // The call takes no position and refers to the last dot, so it must come before the next
        // PlotDot. The distances are read back from the answer tables, which is why both stores
        // come first; the row thus agrees with what Answers shows for that second.
        surface->describeLastDot(s.t, name, distances(s.t, Digits::Spoken),
                                 {t, t, FormatNumber(program_.HDistAnswer.read(s.t)),
                                  FormatNumber(program_.VDistAnswer.read(s.t))});
        // Option7 needs no test of its own: without Option6 no label is printed.
        if (Option6->isChecked())
            surface->PrintLabel({QStringLiteral("   "), double(s.t)});
    }
    // Said once, after the loop, and also when T is below 1 and no dot was drawn.
    lab::announce(cmdStart, surface->plotSummary());
}

// Works on the surface only: the input boxes, the lines and the stored answers stay, so Answers
// can still be used after Clear.
void frmField::Command1_Click() {
    surface->ClearPlot();
    // Drawn after the clearing so that it stays, and with radius 75 where Form_Load uses 50.
    drawLaunchMarker(75);
    lab::announce(Command1, lab::PlotRecord::clearedText());
}

void frmField::Command3_Click() {
    // The three texts repeat those of the design rows, so a new default has to be entered in both
    // places. With them the last dot, at t = 12, is at y = 500 + 10 * 705.6 = 7556, above the
    // floor line set below at 7646. Plot, answers and motion type are left alone.
    Text5->setText(QStringLiteral("12"));
    Text4->setText(QStringLiteral("10"));
    Text3->setText(QStringLiteral("500"));
    // Below the floor slider's range on purpose: the slider cannot bring the line back here.
    Line3->setY(7646);
}

// Looks the answers up for the second in Text8. The velocity and time boxes are not consulted, so
// after editing them the old answers stand until the next Start.
void frmField::Command2_Click() {
    const double k = lab::SlotIndex(Text8->text());
    Text6->setText(FormatNumber(program_.HDistAnswer.read(k)));
    Text7->setText(FormatNumber(program_.VDistAnswer.read(k)));
    // Only when both boxes are empty is it "no answers"; one filled box is enough for the
    // distances to be spoken.
    lab::announce(Command2,
                  Text6->text().isEmpty() && Text7->text().isEmpty() ? tr("no answers") : distances(k, Digits::Every));
}

// Shared by Start, which wants the short spoken numbers, and Answers, which wants the digits its
// boxes show. A slot is optional, and an empty one is passed on as such to the function that
// writes it.
QString frmField::distances(double k, Digits digits) const {
    const auto write = [digits](std::optional<double> slot) {
        return digits == Digits::Every ? FormatNumber(slot) : lab::SpokenNumber(slot);
    };
    //: The answers for one time: the horizontal, then the vertical distance in metres.
    return tr("%1 metres across, %2 metres down")
        .arg(write(program_.HDistAnswer.read(k)), write(program_.VDistAnswer.read(k)));
}

// Only fills in the boxes: nothing is drawn and no answer changes until Start is clicked.
void frmField::Command4_Click() {
    Text5->setText(QStringLiteral("2"));
    Text4->setText(QStringLiteral("3"));
    // An argument of 0 repeats the number drawn last, so the same velocity can come twice running.
    // The sequence belongs to the program, so draws made elsewhere with it also move it on.
    const float r = program_.Random.Rnd(program_.secondsArgument());
    // For r = 0.425, 100 r + 1 = 43.5 gives n = 43 and v = 430. For r = 0.055, n = 6 gives 60,
    // which is below 100 and becomes 600.
    Text3->setText(FormatNumber(NewProblemVelocity(r)));
}

void frmField::HScroll1_Change() {
    const int h = HScroll1->value();
    Line7->setX(h);
    // Horizontally one twip stands for one metre, so no magnifier enters. With the line at 2800
    // the box shows 1500, the distance after 3 s at 500 m/s.
    Text1->setText(FormatNumber(h - kLaunchPoint.x()));
}

void frmField::VScroll1_Change() {
    // Read afresh at each move of the bar. The reading fits the dots only while Text4 still holds
    // the magnifier they were plotted with, and editing it does not refresh the reading until the
    // bar moves again.
    const double M = ParseNumber(Text4->text());
    const int u = VScroll1->value();
    // The line moves first and does not depend on M, so it follows the bar even when there is no
    // reading. With u = 5400 and M = 10 the reading is 4900 / 10 = 490 m, the fall after 10 s.
    Line6->setY(u);
    // A magnifier of 0 gives no reading: the box is left empty (FormatNumber of a non-finite value).
    Text2->setText(FormatNumber((u - kLaunchPoint.y()) / M));
}

// Qt sends valueChanged only when the value really changes, so a floor line put at 7646 by Reset
// stays there until the bar is moved, and then jumps to the bar's position between 0 and 7600.
void frmField::VScroll2_Change() {
    const int f = VScroll2->value();
    Line3->setY(f);
    Text2->setText(QString::number(f));
}

} // namespace field1
