// Milliseconds for the interactions a student waits on. Run with
//   build/default/bench/bench_interactions -median 9
// on the offscreen platform (set by the program below unless QT_QPA_PLATFORM is already set). The
// rows with the accessibility bridge want X11 and an AT-SPI bus; elsewhere they are skipped:
//   tests/a11y/run-session - run_program.py env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
//     build/default/bench/bench_interactions -median 9 plotsWithAndWithoutTheBridge

#include <Field1Windows.h>
#include <Field2Windows.h>
#include <InstructionWindows.h>
#include <MDIForm1.h>
#include <Program.h>
#include <ShellWindows.h>
#include <Style.h>
#include <Twips.h>
#include <frmField.h>
#include <frmField2.h>

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace {

// Paints a window now into the exposed frame's backing store and flushes it, as the event loop
// does after each interaction.
void paintNow(QWidget* w) { w->repaint(); }

std::unique_ptr<shell::MDIForm1> startFrame(lab::Program& program) {
    auto frame = std::make_unique<shell::MDIForm1>(program);
    frame->endProgram = [] {};
    shell::registerWindows(*frame);
    field1::registerWindows(*frame);
    field2::registerWindows(*frame);
    instructions::registerWindows(*frame);
    frame->resize(1600, 1160);
    frame->Form_Load();
    frame->show();
    if (!QTest::qWaitForWindowExposed(frame.get()))
        qFatal("the frame was never exposed");
    return frame;
}

} // namespace

class Interactions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QApplication::setStyle(lab::makeStyle());
        lab::installFontSubstitutions();
        // The bridge comes on once it has reached the accessibility bus.
        if (qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
            QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000);
        bridge_ = QAccessible::isActive();
    }
    void cleanup() { QAccessible::setActive(bridge_); }

    // From constructing the frame to the welcome window painted.
    void startUpToFirstPaint() {
        QBENCHMARK {
            lab::Program program;
            auto frame = startFrame(program);
            paintNow(frame.get());
        }
    }

    // From choosing "Field 1" to the field painted with its launch marker.
    void openField1ToFirstPaint() {
        lab::Program program;
        auto frame = startFrame(program);
        QBENCHMARK {
            frame->mnuField1->trigger();
            paintNow(frame->form(shell::WindowId::frmField));
            frame->close(shell::WindowId::frmField);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // The floor for opening Field 1: a bare frame opening a maximized child with the same kinds and
    // number of controls as Field 1's design rows, at their design places, painted.
    void openBareChildToFirstPaint() {
        QMainWindow frame;
        for (const char* entry : {"Help", "Field 1", "Field 2", "About", "Exit"})
            frame.menuBar()->addAction(QString::fromLatin1(entry));
        auto* area = new QMdiArea;
        frame.setCentralWidget(area);
        frame.resize(1600, 1160);
        frame.show();
        if (!QTest::qWaitForWindowExposed(&frame))
            qFatal("the frame was never exposed");
        QBENCHMARK {
            auto* child = new QWidget;
            for (const lab::Control& row : field1::designRows()) {
                QWidget* w = nullptr;
                switch (row.kind) {
                case lab::Kind::Button: w = new QPushButton(row.text, child); break;
                case lab::Kind::TextBox: w = new QLineEdit(row.text, child); break;
                case lab::Kind::Label: w = new QLabel(row.text, child); break;
                case lab::Kind::Frame: w = new QGroupBox(row.text, child); break;
                case lab::Kind::Option: w = new QRadioButton(row.text, child); break;
                case lab::Kind::HScroll: w = new QScrollBar(Qt::Horizontal, child); break;
                case lab::Kind::VScroll: w = new QScrollBar(Qt::Vertical, child); break;
                case lab::Kind::Picture: w = new QLabel(child); break;
                }
                w->setGeometry(row.left / 15, row.top / 15, row.width / 15, row.height / 15);
            }
            QMdiSubWindow* sub = area->addSubWindow(child);
            sub->showMaximized();
            paintNow(child);
            delete sub;
        }
    }

    // A 100-second plot with "Time" labels, painted.
    void plot100SecondsWithLabels() {
        lab::Program program;
        auto frame = startFrame(program);
        frame->mnuField1->trigger();
        auto* field = frame->formAs<field1::frmField>(shell::WindowId::frmField);
        field->Text5->setText(QStringLiteral("100"));
        field->Text3->setText(QStringLiteral("90"));
        field->Text4->setText(QStringLiteral("0.1"));
        field->Option6->setChecked(true);
        QBENCHMARK {
            field->cmdStart->click();
            paintNow(field);
        }
    }

    // A 100-interval Field 2 plot with "Time/Interval" labels, painted.
    void field2Plot100IntervalsWithLabels() {
        lab::Program program;
        auto frame = startFrame(program);
        frame->mnufield2->trigger();
        auto* field = frame->formAs<field2::frmField2>(shell::WindowId::frmField2);
        field->Text3->setText(QStringLiteral("100"));
        field->Option4->setChecked(true);
        QBENCHMARK {
            field->Command1->click();
            paintNow(field);
        }
    }

    // A 100-second Field 1 plot and a 100-interval Field 2 plot, painted, each without and with
    // the accessibility bridge on: the screen reader's record of the dots and the announcement.
    void plotsWithAndWithoutTheBridge_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<bool>("bridge");
        QTest::newRow("Field 1, 100 seconds, no bridge") << 1 << false;
        QTest::newRow("Field 1, 100 seconds, bridge on") << 1 << true;
        QTest::newRow("Field 2, 100 intervals, no bridge") << 2 << false;
        QTest::newRow("Field 2, 100 intervals, bridge on") << 2 << true;
    }
    void plotsWithAndWithoutTheBridge() {
        QFETCH(int, field);
        QFETCH(bool, bridge);
        if (bridge && !bridge_)
            QSKIP("no accessibility bridge here: run under X11 with an AT-SPI bus");
        QAccessible::setActive(bridge);
        lab::Program program;
        auto frame = startFrame(program);
        QAbstractButton* start = nullptr;
        QWidget* window = nullptr;
        if (field == 1) {
            frame->mnuField1->trigger();
            auto* f = frame->formAs<field1::frmField>(shell::WindowId::frmField);
            f->Text5->setText(QStringLiteral("100"));
            f->Text3->setText(QStringLiteral("90"));
            f->Text4->setText(QStringLiteral("0.1"));
            start = f->cmdStart;
            window = f;
        } else {
            frame->mnufield2->trigger();
            auto* f = frame->formAs<field2::frmField2>(shell::WindowId::frmField2);
            f->Text3->setText(QStringLiteral("100"));
            start = f->Command1;
            window = f;
        }
        start->setFocus();
        QBENCHMARK {
            start->click();
            paintNow(window);
        }
    }

    // "Clear" after a plot, painted.
    void clear() {
        lab::Program program;
        auto frame = startFrame(program);
        frame->mnuField1->trigger();
        auto* field = frame->formAs<field1::frmField>(shell::WindowId::frmField);
        QBENCHMARK {
            field->Command1->click();
            paintNow(field);
        }
    }

    // Ctrl+Plus with Field 1 open after a plot: the field laid out again at the next step, painted.
    // Each round goes one step in and one step out again, so it is two zoom changes.
    void zoomInAndOutWithField1Open() {
        lab::Program program;
        auto frame = startFrame(program);
        frame->mnuField1->trigger();
        auto* field = frame->formAs<field1::frmField>(shell::WindowId::frmField);
        field->cmdStart->click();
        QBENCHMARK {
            frame->setZoom(110);
            paintNow(field);
            frame->setZoom(100);
            paintNow(field);
        }
    }

private:
    bool bridge_ = false;
};

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Interactions bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_interactions.moc"
