// The platform layer of systems other than Windows, the real one the program runs with: its stand-in
// registry, its program starter, file test and message box, and the link handed to Qt's desktop
// services.

#include "TestSupport.h"
#include "WindowTest.h"

#include <LinkLabel.h>
#include <MDIForm1.h>
#include <Platform.h>
#include <ShellWindows.h>
#include <SysInfo.h>
#include <frmhelp.h>

#include <QAbstractButton>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace pf = shell::platform;
using shell::WindowId;

namespace {

const QString kToolKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString kLocationKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
const QString kUnavailable = QStringLiteral("System Information Is Unavailable At This Time");

// Catches the addresses Qt's desktop services are asked to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // In order of arrival and with repeats kept, so two clicks on the same link count as two.
    QList<QUrl> urls;
public slots:
    // setUrlHandler finds this by the name "open", so it has to stay a slot that takes one QUrl.
    void open(const QUrl& url) { urls << url; }
};

// The frame with the shell's windows on the platform of this system.
struct Frame {
    // endProgram is set to an empty function before anything else runs, so ending the frame does
    // not end the test. The windows are registered before Form_Load, which starts the shell.
    Frame() {
        frame.endProgram = [] {};
        shell::registerWindows(frame);
        frame.showMaximized();
        frame.Form_Load();
    }
    // Declared before frame, whose initializer takes it. Members are destroyed in reverse order,
    // so the frame goes while the program still exists.
    lab::Program program;
    shell::MDIForm1 frame{program};
};

} // namespace

class PlatformTest : public testsupport::WindowTest {
    Q_OBJECT
private slots:
    void standInRegistryNamesTheToolOnThePath_data();
    void standInRegistryNamesTheToolOnThePath();
    void realStarterRunsTheProgramWithoutAShell();
    void realFileTest_data();
    void realFileTest();
    void realMessageBoxHasOkOnlyNoIconAndTheTitle();
    void realOpenLinkHandsTheAddressToDesktopServices();
};

// An empty "found" means that the lookup must fail.
void PlatformTest::standInRegistryNamesTheToolOnThePath_data() {
    QTest::addColumn<QStringList>("onPath");
    QTest::addColumn<QString>("found");
    QTest::newRow("none of them") << QStringList{QStringLiteral("top")} << QString();
    QTest::newRow("the only one") << QStringList{QStringLiteral("gnome-system-monitor")}
                                  << QStringLiteral("gnome-system-monitor");
    // hardinfo stands last in this row and still has to be the answer, so the choice follows the
    // platform's own list and not the order in which the files were made.
    QTest::newRow("the first of the list wins")
        << QStringList{QStringLiteral("gnome-system-monitor"), QStringLiteral("kinfocenter"),
                       QStringLiteral("hardinfo")}
        << QStringLiteral("hardinfo");
}

// PATH is pointed at a folder that holds nothing but the row's files, so tools installed on the
// test machine cannot change the result.
void PlatformTest::standInRegistryNamesTheToolOnThePath() {
    QFETCH(QStringList, onPath);
    QFETCH(QString, found);

    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    for (const QString& name : onPath) {
        QFile program(bin.filePath(name));
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.write("#!/bin/sh\n");
        program.close();
        // A file created by open has no execute permission. Adding it makes the file a program
        // that a PATH search can accept.
        program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()));
    auto platform = pf::makePlatform();
    // Starts with a text so that a failed lookup is seen to empty it: for "none of them" the call
    // must give false and path must be "", not "unchanged".
    QString path = QStringLiteral("unchanged");
    const bool lookup1 =
        shell::GetKeyValue(*platform, pf::kHKeyLocalMachine, kToolKey, QStringLiteral("PATH"), path);
    QString folder = QStringLiteral("unchanged");
    const bool lookup2 =
        shell::GetKeyValue(*platform, pf::kHKeyLocalMachine, kLocationKey, QStringLiteral("MSINFO"), folder);
    // Restored before the first check, because a failing QCOMPARE returns from the function and
    // would leave the short PATH to the tests that follow.
    qputenv("PATH", oldPath);

    QCOMPARE(lookup1, !found.isEmpty());
    QCOMPARE(path, found.isEmpty() ? QString() : bin.filePath(found));
    // It has no other keys or values.
    QVERIFY(!lookup2);
    QVERIFY(folder.isEmpty());
    QString other;
    QVERIFY(
        !shell::GetKeyValue(*platform, pf::kHKeyLocalMachine, kToolKey, QStringLiteral("VERSION"), other));
}

// The script proves that it ran by writing a marker file, so the test needs no output or exit code
// from the started program.
void PlatformTest::realStarterRunsTheProgramWithoutAShell() {
    // A folder name a shell would split and act on: blanks, a semicolon and a quote.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString dir = root.filePath(QStringLiteral("sys info; touch hacked 'x'"));
    QVERIFY(QDir().mkpath(dir));
    const QString program = dir + QStringLiteral("/tool");
    // The marker lies beside the awkward folder, not in it: the script puts this path between
    // single quotes, and a quote within the path would end the string early.
    const QString marker = root.filePath(QStringLiteral("started"));
    QFile script(program);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(("#!/bin/sh\necho started > '" + QFile::encodeName(marker) + "'\n"));
    // Closing writes out the buffered text and gives up the write handle. Linux refuses to execute
    // a file that is still open for writing.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    auto platform = pf::makePlatform();
    QVERIFY(platform->startProgram(QFile::encodeName(program).toStdString()));
    // The program runs on its own after startProgram returns, so the marker is polled for and not
    // expected at once.
    QTRY_VERIFY(QFile::exists(marker));
    QVERIFY(!QFile::exists(QDir(root.path()).filePath(QStringLiteral("hacked"))));
    // A missing file and an empty name have to be reported by the return value of the call itself.
    QVERIFY(!platform->startProgram(QFile::encodeName(root.filePath(QStringLiteral("none"))).toStdString()));
    QVERIFY(!platform->startProgram(std::string()));
}

void PlatformTest::realFileTest_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("ordinary");
    QTest::newRow("ordinary file") << QStringLiteral("MSINFO32.EXE") << true;
    QTest::newRow("folder") << QStringLiteral("folder") << false;
    // A leading dot is what makes a file hidden on these systems.
    QTest::newRow("hidden file") << QStringLiteral(".hidden") << false;
    QTest::newRow("missing") << QStringLiteral("missing") << false;
}

void PlatformTest::realFileTest() {
    QFETCH(QString, name);
    QFETCH(bool, ordinary);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // Each row gets the same files and folder and only asks about a different name, so "missing"
    // is tested in a folder that is not empty.
    for (const char* file : {"MSINFO32.EXE", ".hidden"}) {
        QFile f(root.filePath(QLatin1String(file)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir(root.path()).mkdir(QStringLiteral("folder")));
    auto platform = pf::makePlatform();
    QCOMPARE(platform->isOrdinaryFile(QFile::encodeName(root.filePath(name)).toStdString()), ordinary);
}

void PlatformTest::realMessageBoxHasOkOnlyNoIconAndTheTitle() {
    auto platform = pf::makePlatform();
    // No nested event loop: the call returns with the box up and modal to the whole program.
    platform->showMessage(kUnavailable.toStdString(), "Arcwise");
    QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box);
    QCOMPARE(box->windowModality(), Qt::ApplicationModal);
    QCOMPARE(box->windowTitle(), QStringLiteral("Arcwise"));
    QCOMPARE(box->text(), kUnavailable);
    QCOMPARE(box->icon(), QMessageBox::NoIcon);
    QCOMPARE(box->buttons().size(), 1);
    // OK dismisses it, and it goes.
    box->button(QMessageBox::Ok)->click();
    QTRY_VERIFY(box.isNull());
    QVERIFY(!QApplication::activeModalWidget());
}

void PlatformTest::realOpenLinkHandsTheAddressToDesktopServices() {
    UrlCatcher catcher;
    // While this is set, Qt passes http addresses to the catcher and starts no browser.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
    {
        // The inner block destroys the frame while the handler is still in place.
        Frame f; // the platform of this system
        f.frame.open(WindowId::frmhelp);
        auto* help = f.frame.formAs<shell::frmhelp>(WindowId::frmhelp);
        QTest::mouseClick(help->lblLink, Qt::LeftButton);
        // The second click shows that a link already followed still opens.
        QTest::mouseClick(help->lblLink, Qt::LeftButton);
        QCOMPARE(catcher.urls.size(), 2);
        QCOMPARE(catcher.urls.at(0).toString(), help->lblLink->text());
        QCOMPARE(catcher.urls.at(1).toString(), help->lblLink->text());
    }
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

QTEST_MAIN(PlatformTest)
#include "tst_platform.moc"
