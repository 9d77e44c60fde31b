#include "TestSupport.h"
#include "WindowTest.h"

#include <Field1Windows.h>
#include <Field2Windows.h>
#include <MDIForm1.h>
#include <PlotMenu.h>
#include <PlotStop.h>
#include <ShellWindows.h>
#include <Translations.h>
#include <frmField.h>
#include <frmField2.h>

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using shell::MDIForm1;
using shell::WindowId;

namespace {

// What the fields said, in order.
class Recorder : public lab::Announcer {
public:
    Recorder() { lab::setAnnouncer(this); }
    ~Recorder() override { lab::setAnnouncer(nullptr); }
    void announce(QWidget*, const QString& text) override { said.append(text); }
    QStringList said;
};

// Either field, open in a frame of a common screen's size, with the controls a test presses.
struct Lab {
    explicit Lab(int field) : id(field == 1 ? WindowId::frmField : WindowId::frmField2) {
        frame.endProgram = [] {};
        shell::registerWindows(frame);
        field1::registerWindows(frame);
        field2::registerWindows(frame);
        frame.resize(1280, 900);
        frame.show();
        frame.Form_Load();
        frame.open(id);
        frame.activateWindow();
        QTest::qWaitForWindowActive(&frame);
    }
    QWidget* window() const { return frame.form(id); }
    lab::Surface* surface() const {
        return id == WindowId::frmField ? frame.formAs<field1::frmField>(id)->surface
                                        : frame.formAs<field2::frmField2>(id)->surface;
    }
    lab::PlotMenu* menu() const {
        return id == WindowId::frmField ? frame.formAs<field1::frmField>(id)->plotMenu
                                        : frame.formAs<field2::frmField2>(id)->plotMenu;
    }
    void newProblem() const {
        if (id == WindowId::frmField)
            frame.formAs<field1::frmField>(id)->Command4->click();
        else
            frame.formAs<field2::frmField2>(id)->Command4->click();
    }
    void plot() const {
        if (id == WindowId::frmField)
            frame.formAs<field1::frmField>(id)->cmdStart->click();
        else
            frame.formAs<field2::frmField2>(id)->Command1->click();
    }
    // The Answers box's two numbers for a slot, typed and asked for as a student does.
    QStringList answers(const QString& slot) const {
        if (id == WindowId::frmField) {
            auto* f = frame.formAs<field1::frmField>(id);
            f->Text8->setText(slot);
            f->Command2->click();
            return {f->Text6->text(), f->Text7->text()};
        }
        auto* f = frame.formAs<field2::frmField2>(id);
        f->Text11->setText(slot);
        f->Command5->click();
        return {f->Text9->text(), f->Text10->text()};
    }
    // Where a dot's ring stands in the window's image at `scale`: the centre of the ring's colour
    // within a box around the dot's design place, found in the picture, not taken from the code.
    static QPointF ringCentre(const QImage& image, QPointF expected, double reach, QColor color) {
        double sx = 0, sy = 0, n = 0;
        const QRect box =
            QRectF(expected - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach)).toAlignedRect() &
            image.rect();
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Only pixels close to the ring's own colour: the ring's middle, not its soft edge.
                if (std::abs(c.red() - color.red()) + std::abs(c.green() - color.green()) +
                        std::abs(c.blue() - color.blue()) <
                    60) {
                    sx += x + 0.5;
                    sy += y + 0.5;
                    ++n;
                }
            }
        return n ? QPointF(sx / n, sy / n) : QPointF(-1000, -1000);
    }

    WindowId id;
    lab::Program program;
    mutable MDIForm1 frame{program};
};

// A language for the length of a scope, back to English however the scope is left.
struct Language {
    explicit Language(const QString& code) { installed = lab::installTranslators(*qApp, {code}); }
    ~Language() {
        lab::removeTranslators(*qApp);
        QCoreApplication::processEvents();
    }
    QString installed;
};

// A small reader of RFC 4180 text: quoted fields with doubled quotes, CRLF between records.
QList<QStringList> parseCsv(const QString& text) {
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            record.append(field);
            field.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            record.append(field);
            records.append(record);
            record.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    return records;
}

// The dots' colours of each field's default plot.
QColor plotColour(const lab::PlottedDot& dot) { return dot.color; }

} // namespace

class PlotExportTest : public testsupport::WindowTest {
    Q_OBJECT
private slots:
    void tableIsTheAnswers_data();
    void tableIsTheAnswers();
    void csvReadsBack();
    void headerInTheStudentsLanguage();
    void tableWaitsForAPlot();
    void menuOpensWhereADesktopUserExpects();
    void menuRunsRightToLeftInArabic();
    void menuAtTheZoomShowsWholeEntries();
    void keyboardCopiesTheTable();
    void pictureIsTheWindowAsSeen_data();
    void pictureIsTheWindowAsSeen();
    void printPictureIsDrawnAfresh();
#ifndef Q_OS_WIN
    // The page is read back with poppler's tools, programs of the Linux desktop; the Windows build
    // writes the page with the same code.
    void pdfPage_data();
    void pdfPage();
#endif
    void savesAndSaysSo();
};

void PlotExportTest::tableIsTheAnswers_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<bool>("newProblem");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<int>("rows");
    // The default plots: Field 1 at 500 m/s for 12 seconds, a dot a second; Field 2 at 45 degrees
    // and 100 m/s in 30 intervals, all above the ground.
    QTest::newRow("Field 1 as it opens")
        << 1 << false << QStringList{"Velocity(m/sec)", "500", "Time(sec)", "12"} << 12;
    QTest::newRow("Field 1 after New Problem")
        << 1 << true << QStringList{"Time(sec)", "2", "Y Magnifier", "3"} << 2;
    QTest::newRow("Field 2 as it opens")
        << 2 << false << QStringList{"Angle(degrees)", "45", "Velocity(m/s)", "100"} << 30;
    QTest::newRow("Field 2 after New Problem") << 2 << true << QStringList{"Time Intervals", "30"} << 30;
}

void PlotExportTest::tableIsTheAnswers() {
    QFETCH(int, field);
    QFETCH(bool, newProblem);
    QFETCH(QStringList, inputs);
    QFETCH(int, rows);
    Lab lab(field);
    if (newProblem)
        lab.newProblem();
    lab.plot();
    const QList<QStringList> table = lab.menu()->table();
    // The inputs, each a name and its value, as given.
    for (qsizetype i = 0; i < inputs.size(); i += 2) {
        const auto input =
            std::find_if(table.begin(), table.end(), [&](const QStringList& r) { return r[0] == inputs[i]; });
        QVERIFY2(input != table.end(), qPrintable(inputs[i]));
        QCOMPARE(input->at(1), inputs[i + 1]);
    }
    const qsizetype header = table.indexOf(QStringList{field == 1 ? "Second" : "Interval", "Time (s)",
                                                       "Horizontal distance (m)", "Vertical distance (m)"});
    QVERIFY(header > 0);
    QVERIFY(table[header - 1].join(QString()).isEmpty());
    const QList<QStringList> dots = table.mid(header + 1);
    QCOMPARE(dots.size(), rows);
    for (const QStringList& dot : dots) {
        QCOMPARE(dot.size(), 4);
        QCOMPARE(QStringList(dot.mid(2)), lab.answers(dot[0]));
        QVERIFY(!dot[2].isEmpty());
        // Numbers with a dot, whatever the locale.
        QVERIFY(!dot.join(QString()).contains(u','));
    }
    QCOMPARE(dots.first()[0], QStringLiteral("1"));
    QCOMPARE(dots.last()[0], QString::number(rows));
    if (field == 1)
        QCOMPARE(dots.last()[1], QString::number(rows));
}

void PlotExportTest::csvReadsBack() {
    Lab lab(2);
    lab.plot();
    const QList<QStringList> table = lab.menu()->table();
    const QByteArray csv = lab::PlotMenu::csv(table);
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
    QVERIFY(csv.endsWith("\r\n"));
    // The header's texts stand in quotes, the numbers bare.
    QVERIFY(csv.contains(
        "\"Interval\",\"Time (s)\",\"Horizontal distance (m)\",\"Vertical distance (m)\"\r\n1,"));
    QCOMPARE(parseCsv(QString::fromUtf8(csv.mid(3))), table);
    // A text with a quote, a comma and a line break keeps them.
    const QList<QStringList> awkward{{"a \"b\", c", "1.5"}, {"line\none", "-2E-05"}};
    QCOMPARE(lab::PlotMenu::csv(awkward),
             QByteArray("\xEF\xBB\xBF\"a \"\"b\"\", c\",1.5\r\n\"line\none\",-2E-05\r\n"));
    QCOMPARE(parseCsv(QString::fromUtf8(lab::PlotMenu::csv(awkward).mid(3))), awkward);
    // Tab-separated for the clipboard: the same records, one a line.
    const QStringList lines = lab::PlotMenu::tabSeparated(table).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.last().split(u'\t'), table.last());
}

void PlotExportTest::headerInTheStudentsLanguage() {
    Language german(QStringLiteral("de"));
    QCOMPARE(german.installed, QStringLiteral("de"));
    auto lab = std::make_unique<Lab>(1);
    lab->plot();
    const QList<QStringList> table = lab->menu()->table();
    const QStringList header = table[table.size() - 13];
    QCOMPARE(header,
             (QStringList{"Sekunde", "Zeit (s)", "Horizontale Entfernung (m)", "Vertikale Entfernung (m)"}));
    QVERIFY(lab::PlotMenu::csv(table).contains("\"Sekunde\",\"Zeit (s)\""));
    QCOMPARE(table.last()[2], QStringLiteral("6000"));
}

void PlotExportTest::tableWaitsForAPlot() {
    Recorder recorder;
    Lab lab(2);
    lab.menu()->popup(lab.surface()->mapToGlobal(QPoint(300, 300)));
    QMenu* menu = lab.menu()->menu();
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(lab.menu()->copyPictureAction()->isEnabled());
    QVERIFY(lab.menu()->savePictureAction()->isEnabled());
    QVERIFY(!lab.menu()->copyTableAction()->isEnabled());
    QVERIFY(!lab.menu()->saveTableAction()->isEnabled());
    QCOMPARE(recorder.said.last(), lab::PlotMenu::noTableText());
    menu->close();
    lab.plot();
    lab.menu()->popup(lab.surface()->mapToGlobal(QPoint(300, 300)));
    QVERIFY(lab.menu()->copyTableAction()->isEnabled());
    menu->close();
}

void PlotExportTest::menuOpensWhereADesktopUserExpects() {
    Lab lab(1);
    lab.window()->activateWindow();
    QMenu* menu = lab.menu()->menu();
    const auto opensBy = [&](auto&& how) {
        menu->close();
        how();
        return QTest::qWaitFor([&] { return menu->isVisible(); }, 1000);
    };
    auto* field = lab.frame.formAs<field1::frmField>(WindowId::frmField);
    // The right button on the surface, between the controls.
    QVERIFY(opensBy([&] {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(400, 300),
                                lab.surface()->mapToGlobal(QPoint(400, 300)));
        QApplication::sendEvent(lab.surface(), &event);
    }));
    // Shift+F10 and the Menu key on the plot, and on a button, which has no menu of its own.
    for (QWidget* focus :
         {static_cast<QWidget*>(lab.surface()->plotStop()), static_cast<QWidget*>(field->cmdStart)}) {
        focus->setFocus();
        QVERIFY(opensBy([&] { QTest::keyClick(focus, Qt::Key_F10, Qt::ShiftModifier); }));
        QVERIFY(opensBy([&] {
            QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(1, 1),
                                    focus->mapToGlobal(QPoint(1, 1)));
            QApplication::sendEvent(focus, &event);
        }));
    }
    // A box keeps its own menu of cut and paste.
    menu->close();
    field->Text3->setFocus();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(2, 2),
                            field->Text3->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(field->Text3, &event);
    QVERIFY(!menu->isVisible());
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    // F10 alone still goes to the menu bar.
    lab.surface()->plotStop()->setFocus();
    QTest::keyClick(lab.surface()->plotStop(), Qt::Key_F10);
    QVERIFY(!menu->isVisible());
    // A finger held on the surface.
    menu->close();
    std::unique_ptr<QPointingDevice> finger(QTest::createTouchDevice());
    QTest::touchEvent(lab.window()->windowHandle() ? lab.window() : lab.frame.window(), finger.get())
        .press(0, lab.surface()->mapTo(lab.frame.window(), QPoint(400, 300)), lab.frame.window());
    QTRY_VERIFY(menu->isVisible());
    QTest::touchEvent(lab.frame.window(), finger.get())
        .release(0, lab.surface()->mapTo(lab.frame.window(), QPoint(400, 300)), lab.frame.window());
    menu->close();
}

void PlotExportTest::menuRunsRightToLeftInArabic() {
    {
        Language arabic(QStringLiteral("ar"));
        QCOMPARE(arabic.installed, QStringLiteral("ar"));
        QCoreApplication::processEvents();
        Lab lab(2);
        QCOMPARE(lab.menu()->menu()->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(lab.menu()->copyTableAction()->text(), QStringLiteral("نسخ الجدول"));
    }
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

// The plot's menu is a window of its own, so it takes the zoom as the menu bar does, and at a high
// zoom every entry is drawn whole: the widest entry's ink is as wide as its text drawn by itself
// in the menu's font (Fusion would cut it short in the middle, "Save …ture…").
void PlotExportTest::menuAtTheZoomShowsWholeEntries() {
    Lab lab(1);
    lab.frame.setZoom(250);
    lab.menu()->popup(lab.surface()->mapToGlobal(QPoint(300, 300)));
    QMenu* menu = lab.menu()->menu();
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QCOMPARE(QFontInfo(menu->font()).pixelSize(), QFontInfo(lab.frame.menuBar()->font()).pixelSize());
    QVERIFY(QFontInfo(menu->font()).pixelSize() >= 2 * QFontInfo(QApplication::font(menu)).pixelSize());

    // The width of the dark ink in a picture, from its leftmost to its rightmost dark pixel.
    const auto inkWidth = [](const QImage& image, const QRect& within) {
        int left = within.right() + 1, right = within.left() - 1;
        for (int y = within.top(); y <= within.bottom(); ++y)
            for (int x = within.left(); x <= within.right(); ++x)
                if (qGray(image.pixel(x, y)) < 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        return right - left + 1;
    };
    QAction* entry = lab.menu()->savePictureAction();
    menu->setActiveAction(lab.menu()->copyPictureAction()); // the entry itself not highlighted
    const QImage shown = menu->grab().toImage();
    const QRect row = menu->actionGeometry(entry);
    const QFontMetrics metrics(menu->font());
    QImage alone(metrics.horizontalAdvance(entry->text()) + 20, row.height(), QImage::Format_RGB32);
    alone.fill(Qt::white);
    {
        QPainter painter(&alone);
        painter.setFont(menu->font());
        painter.setPen(Qt::black);
        painter.drawText(alone.rect().adjusted(10, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, entry->text());
    }
    QVERIFY(qAbs(inkWidth(shown.convertToFormat(QImage::Format_RGB32), row.adjusted(2, 1, -2, -1)) -
                 inkWidth(alone, alone.rect())) <= 1);
    menu->close();
}

void PlotExportTest::keyboardCopiesTheTable() {
    Recorder recorder;
    Lab lab(1);
    lab.plot();
    QApplication::clipboard()->clear();
    lab::PlotStop* stop = lab.surface()->plotStop();
    stop->setFocus();
    QTest::keyClick(stop, Qt::Key_F10, Qt::ShiftModifier);
    QMenu* menu = lab.menu()->menu();
    QTRY_VERIFY(menu->isVisible());
    // From Copy Picture past Save Picture… and the line to Copy Table.
    QCOMPARE(menu->activeAction(), lab.menu()->copyPictureAction());
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(menu, Qt::Key_Down);
    QCOMPARE(menu->activeAction(), lab.menu()->copyTableAction());
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(!menu->isVisible());
    const QString text = QApplication::clipboard()->text();
    QCOMPARE(text, lab::PlotMenu::tabSeparated(lab.menu()->table()));
    QVERIFY(text.contains(QStringLiteral("\n12\t12\t6000\t")));
    QCOMPARE(recorder.said.last(), QStringLiteral("Table of 12 dots copied"));
}

void PlotExportTest::pictureIsTheWindowAsSeen_data() {
    QTest::addColumn<int>("field");
    QTest::newRow("Field 1") << 1;
    QTest::newRow("Field 2") << 2;
}

void PlotExportTest::pictureIsTheWindowAsSeen() {
    QFETCH(int, field);
    Recorder recorder;
    Lab lab(field);
    lab.plot();
    // A crosshair moved over the plot wipes its strips: the picture shows them wiped too.
    auto bars = lab.window()->findChildren<QScrollBar*>();
    for (QScrollBar* bar : bars)
        bar->setValue(bar->minimum() + (bar->maximum() - bar->minimum()) / 3);
    QCoreApplication::processEvents();
    const QImage seen = lab.window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QApplication::clipboard()->clear();
    lab.menu()->copyPicture();
    const QImage copied = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(copied.size(), seen.size());
    if (copied != seen) {
        QRect differ;
        for (int y = 0; y < seen.height(); ++y)
            for (int x = 0; x < seen.width(); ++x)
                if (copied.pixel(x, y) != seen.pixel(x, y))
                    differ |= QRect(x, y, 1, 1);
        seen.save(QStringLiteral("/tmp/seen.png"));
        copied.save(QStringLiteral("/tmp/copied.png"));
        QFAIL(qPrintable(QStringLiteral("differs in %1,%2 %3x%4")
                             .arg(differ.x())
                             .arg(differ.y())
                             .arg(differ.width())
                             .arg(differ.height())));
    }
    QCOMPARE(recorder.said.last(), QStringLiteral("Picture copied"));
}

void PlotExportTest::printPictureIsDrawnAfresh() {
    for (int field : {1, 2}) {
        Lab lab(field);
        lab.plot();
        const QImage screen = lab.menu()->picture(1);
        const QImage print = lab.menu()->picture(2);
        QCOMPARE(print.size(), screen.size() * 2);
        const lab::Zoom& zoom = lab.surface()->zoom();
        const QPoint origin = lab.surface()->mapTo(lab.window(), QPoint(0, 0));
        int measured = 0;
        for (const lab::PlottedDot& dot : lab.surface()->plotRecord().dots()) {
            const QPointF at = QPointF(zoom.toPixels(dot.centre.x()), zoom.toPixels(dot.centre.y())) + origin;
            if (!screen.rect().adjusted(20, 20, -20, -20).contains(at.toPoint()))
                continue;
            const double reach = zoom.toPixels(dot.radius) + 3;
            const QPointF one = Lab::ringCentre(screen, at, reach, plotColour(dot));
            const QPointF two = Lab::ringCentre(print, 2 * at, 2 * reach, plotColour(dot));
            QVERIFY2(QLineF(2 * one, two).length() <= 1.0, qPrintable(QStringLiteral("%1: %2,%3 and %4,%5")
                                                                          .arg(dot.name)
                                                                          .arg(one.x())
                                                                          .arg(one.y())
                                                                          .arg(two.x())
                                                                          .arg(two.y())));
            ++measured;
        }
        QVERIFY(measured >= 10);
        // Drawn at the new size, not blown up: a ring's edge is as sharp as on the screen, so
        // the print picture holds colours of full strength that scaling would soften.
        const QColor first = lab.surface()->plotRecord().dots().front().color;
        int full = 0;
        for (int y = 0; y < print.height(); ++y)
            for (int x = 0; x < print.width(); ++x)
                full += print.pixelColor(x, y) == first;
        QVERIFY(full > 0);
    }
}

#ifndef Q_OS_WIN
void PlotExportTest::pdfPage_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QStringList>("caption");
    QTest::newRow("Field 1") << 1 << QStringList{"Field1", "Velocity(m/sec): 500", "Time(sec): 12"};
    QTest::newRow("Field 2") << 2
                             << QStringList{"Field2", "Angle(degrees): 45", "Velocity(m/s): 100",
                                            "Time Intervals: 30"};
}

void PlotExportTest::pdfPage() {
    QFETCH(int, field);
    QFETCH(QStringList, caption);
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (pdftotext.isEmpty() || pdftoppm.isEmpty() || pdfinfo.isEmpty())
        QSKIP("poppler-utils is not installed");
    Lab lab(field);
    lab.plot();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("plot.pdf"));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QRectF placed = lab.menu()->writePdf(file);
    file.close();

    const auto run = [](const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        process.waitForFinished(30000);
        return QString::fromUtf8(process.readAllStandardOutput());
    };
    QVERIFY(run(pdfinfo, {pdf}).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    const QString text = run(pdftotext, {pdf, QStringLiteral("-")});
    for (const QString& part : caption)
        QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral(" in ") + text));

    // At 144 dots an inch a point is two pixels: each dot stands where the screen has it, scaled.
    run(pdftoppm, {QStringLiteral("-r"), QStringLiteral("144"), QStringLiteral("-png"),
                   QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("page"))});
    const QImage page(dir.filePath(QStringLiteral("page.png")));
    QVERIFY(!page.isNull());
    const QImage screen = lab.menu()->picture(1);
    const double scale = 2 * placed.width() / screen.width();
    const QPointF corner = 2 * placed.topLeft();
    const lab::Zoom& zoom = lab.surface()->zoom();
    int measured = 0;
    for (const lab::PlottedDot& dot : lab.surface()->plotRecord().dots()) {
        const QPointF at(zoom.toPixels(dot.centre.x()), zoom.toPixels(dot.centre.y()));
        if (!screen.rect().adjusted(20, 20, -20, -20).contains(at.toPoint()))
            continue;
        const double reach = zoom.toPixels(dot.radius) + 3;
        const QPointF onScreen = Lab::ringCentre(screen, at, reach, dot.color);
        const QPointF onPage = Lab::ringCentre(page, corner + at * scale, reach * scale + 2, dot.color);
        QVERIFY2(QLineF(corner + onScreen * scale, onPage).length() <= 2,
                 qPrintable(QStringLiteral("%1: %2,%3").arg(dot.name).arg(onPage.x()).arg(onPage.y())));
        ++measured;
    }
    QVERIFY(measured >= 10);
}

#endif

void PlotExportTest::savesAndSaysSo() {
    Recorder recorder;
    Lab lab(2);
    lab.plot();
    QTemporaryDir dir;
    QVERIFY(lab.menu()->saveTable(dir.filePath(QStringLiteral("Field2.csv"))));
    QFile csv(dir.filePath(QStringLiteral("Field2.csv")));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QByteArray saved = csv.readAll();
    QCOMPARE(saved, lab::PlotMenu::csv(lab.menu()->table()));
    // The same bytes as the file the web's test downloads from the page (tests/web/web_export.py).
    QFile web(QStringLiteral(ARCWISE_FIELD2_CSV));
    QVERIFY(web.open(QIODevice::ReadOnly));
    QCOMPARE(saved, web.readAll());
    QCOMPARE(recorder.said.last(), QStringLiteral("Table of 30 dots saved as Field2.csv"));

    QVERIFY(lab.menu()->savePicture(dir.filePath(QStringLiteral("Field2.png")),
                                    lab::PlotMenu::PictureKind::Print));
    QCOMPARE(QImage(dir.filePath(QStringLiteral("Field2.png"))).size(), lab.window()->size() * 2);
    QCOMPARE(recorder.said.last(), QStringLiteral("Picture saved as Field2.png"));

    QVERIFY(!lab.menu()->saveTable(dir.filePath(QStringLiteral("no/such/folder/t.csv"))));
    QCOMPARE(recorder.said.last(), QStringLiteral("Could not save t.csv"));

    // Through the menu: the dialog opens on the field's name, and what it is given is written.
    lab.menu()->saveTableAction()->trigger();
    QFileDialog* dialog = lab.window()->findChild<QFileDialog*>();
    QVERIFY(dialog);
    emit dialog->fileSelected(dir.filePath(QStringLiteral("chosen.csv")));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("chosen.csv"))));
    dialog->close();
}

QTEST_MAIN(PlotExportTest)
#include "tst_plot_export.moc"
