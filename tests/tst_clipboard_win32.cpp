#include "WindowTest.h"

#include <Field1Windows.h>
#include <MDIForm1.h>
#include <PlotMenu.h>
#include <ShellWindows.h>
#include <frmField.h>

#include <QCoreApplication>
#include <QProcess>
#include <QPushButton>
#include <QTest>

using shell::MDIForm1;
using shell::WindowId;

namespace {

// What another program finds on Windows' clipboard, read by clipboard_reader.exe. The program
// must keep answering while the reader asks: Qt hands the clipboard's data over on request, so the
// reader is waited for with the events running.
QString readClipboard() {
    QProcess reader;
    reader.start(QCoreApplication::applicationDirPath() + QStringLiteral("/clipboard_reader.exe"), {});
    if (!reader.waitForStarted(30000))
        return QStringLiteral("the reader did not start");
    if (!QTest::qWaitFor([&] { return reader.state() == QProcess::NotRunning; }, 60000))
        return QStringLiteral("the reader did not finish");
    return QString::fromUtf8(reader.readAllStandardOutput());
}

} // namespace

// Copy Table and Copy Picture on the Windows platform itself, read back as a word processor and a
// spreadsheet read them: Unicode text and a device-independent bitmap.
class ClipboardWin32Test : public testsupport::WindowTest {
    Q_OBJECT
private slots:
    void tableAndPictureReachWindowsClipboard();
};

void ClipboardWin32Test::tableAndPictureReachWindowsClipboard() {
    lab::Program program;
    MDIForm1 frame{program};
    frame.endProgram = [] {};
    shell::registerWindows(frame);
    field1::registerWindows(frame);
    frame.resize(1280, 900);
    frame.show();
    frame.Form_Load();
    frame.open(WindowId::frmField);
    auto* field = frame.formAs<field1::frmField>(WindowId::frmField);
    field->cmdStart->click();

    field->plotMenu->copyTableAction()->trigger();
    const QString table = readClipboard();
    // Lines end as Windows' text does; the last second's row, 500 m/s for 12 s: 6000 m across,
    // 9.8 * 12 * 12 / 2 = 705.6 m down.
    QVERIFY2(table.contains(QStringLiteral("\r\n12\t12\t6000\t705.6\r\n")), qPrintable(table));
    QVERIFY2(
        table.contains(QStringLiteral("Second\tTime (s)\tHorizontal distance (m)\tVertical distance (m)")),
        qPrintable(table));

    field->plotMenu->copyPictureAction()->trigger();
    const QString picture = readClipboard();
    const QSize size = field->size() * field->devicePixelRatio();
    QVERIFY2(picture.contains(QStringLiteral("dib %1 %2 ").arg(size.width()).arg(size.height())),
             qPrintable(picture));
}

QTEST_MAIN(ClipboardWin32Test)
#include "tst_clipboard_win32.moc"
