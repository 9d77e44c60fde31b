// The announcements handed to the system's own announcer, where start-up gives it one: each message
// arrives as it is made, with its text, raised on the frame's window; and none once the
// announcements are given back.

#include "WindowTest.h"

#include <Field1Windows.h>
#include <MDIForm1.h>
#include <PlatformAnnouncements.h>
#include <PlotRecord.h>
#include <ShellWindows.h>
#include <Surface.h>
#include <frmField.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <optional>
#include <utility>
#include <vector>

using shell::WindowId;

namespace {

// Keeps window and text together in order of arrival, so one comparison checks both.
class RecordingAnnouncer final : public shell::platform::Announcer {
public:
    void announce(std::uintptr_t window, const std::u16string& text) override {
        said.emplace_back(window, QString::fromStdU16String(text));
    }
    std::vector<std::pair<std::uintptr_t, QString>> said;
};

struct Field1 {
    Field1() {
        frame.endProgram = [] {};
        shell::registerWindows(frame);
        field1::registerWindows(frame);
        frame.resize(1280, 900);
        frame.show();
        frame.Form_Load();
        frame.open(WindowId::frmField);
    }
    field1::frmField* field() const { return frame.formAs<field1::frmField>(WindowId::frmField); }
    // Must stay declared before the frame, which is constructed from it and destroyed first.
    lab::Program program;
    shell::MDIForm1 frame{program};
};

} // namespace

class AnnouncementsTest : public testsupport::WindowTest {
    Q_OBJECT
private slots:
    void messagesGoToTheSystemOnTheFramesWindow();
};

void AnnouncementsTest::messagesGoToTheSystemOnTheFramesWindow() {
    Field1 f;
    RecordingAnnouncer system;
    // Held in an optional so that reset() can end it mid-test while the frame and the announcer
    // live on. Declared after both, it is also destroyed before them when a failed check returns
    // early.
    std::optional<shell::PlatformAnnouncements> announcements(std::in_place, f.frame, system);
    const auto window = std::uintptr_t(f.frame.winId());
    QVERIFY(window != 0);

    f.field()->cmdStart->click();
    // Copied before the later clicks, the last of which clears the plot.
    const QString summary = f.field()->surface->plotSummary();
    QVERIFY(summary.startsWith(QLatin1String("12 dots")));
    f.field()->Text8->setText(QStringLiteral("3"));
    f.field()->Command2->click();
    f.field()->Command1->click();
    // Text6 and Text7 are read after Command1 has run, so they must still hold what Command2
    // announced.
    const std::vector<std::pair<std::uintptr_t, QString>> expected{
        {window, summary},
        {window, QStringLiteral("%1 metres across, %2 metres down")
                     .arg(f.field()->Text6->text(), f.field()->Text7->text())},
        {window, lab::PlotRecord::clearedText()},
    };
    // No event loop runs between the clicks and this check, so each message has to arrive within
    // its click(). A missing, extra or reordered one fails.
    QCOMPARE(system.said, expected);

    // Given back: the system hears nothing more.
    announcements.reset();
    // The same click gave the first message above; now the count must stay at 3.
    f.field()->cmdStart->click();
    QCOMPARE(system.said.size(), expected.size());
}

QTEST_MAIN(AnnouncementsTest)
#include "tst_announcements.moc"
