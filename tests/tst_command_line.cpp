/*
 * Checks what each command line leads to: an answer on a standard stream with an exit status, or a
 * decision to open the windows. One test starts the built program as a child process and judges
 * its real exit and streams; the other two call shell::readCommandLine in this process with an
 * environment built from nothing. Expected texts are regular expressions, which checkText holds
 * against the whole output. The zoom test takes the answer one step further, through
 * shell::startZoomPercent, with the size both fields' designs need.
 */
#include <CommandLine.h>
#include <Field1Windows.h>
#include <Field2Windows.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The command line is read before any window system is reached. The program itself is run with no
// display at all, as over ssh or in a script, or with one that is named but not running; the start decision
// is checked for the platforms and displays a desktop can have.
class tst_command_line : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once for each row.
    // Rename the two together, or QFETCH finds no columns.
    void program_answers_without_display_data();
    void program_answers_without_display();
    void start_follows_platform_and_display_data();
    void start_follows_platform_and_display();
    void zoom_option_data();
    void zoom_option();

private:
    // Lives as long as the test object, so the rows of program_answers_without_display share one
    // folder.
    QTemporaryDir runtimeDir_; // an XDG_RUNTIME_DIR with no Wayland socket in it
};

namespace {

// A pattern, not plain text: it asks for the options in this order and lets anything stand between
// them. It has no ending of its own, so its users append ".*" for the rest of the help.
const QString kUsage =
    QStringLiteral("Usage: [^\\n]* \\[options\\]\\n.*-h, --help.*-v, --version.*-platform");
// Plain text with full stops in it, so it has to go through QRegularExpression::escape before
// checkText may use it as a pattern.
const QString kNoDisplay = QStringLiteral(
    "arcwise: there is no display to show the windows on: set DISPLAY for X11 or WAYLAND_DISPLAY for "
    "Wayland, or choose another Qt platform with QT_QPA_PLATFORM.\n");
// Expected where a display is named but nothing answers there, while kNoDisplay is for settings
// that name none. Plain text too, to be escaped before use.
const QString kUnreachable = QStringLiteral(
    "arcwise: the display could not be reached to show the windows on: check DISPLAY for X11 or "
    "WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.\n");

// The whole text must match.
void checkText(const QString& text, const QString& pattern, const char* stream) {
    // Anchoring makes an empty pattern match only empty text, which is how a row demands that a
    // stream stays silent. The option lets ".*" run across line ends; without it, no pattern could
    // take in the many lines of the help.
    const QRegularExpression re(QRegularExpression::anchoredPattern(pattern),
                                QRegularExpression::DotMatchesEverythingOption);
    // A malformed pattern would otherwise show up only as a text that does not match.
    QVERIFY2(re.isValid(), qPrintable(re.errorString()));
    // On failure this returns from checkText alone: the test is marked as failed, but its caller
    // goes on to the next line.
    QVERIFY2(
        re.match(text).hasMatch(),
        qPrintable(QStringLiteral("%1 does not match /%2/:\n%3").arg(QLatin1String(stream), pattern, text)));
}

} // namespace

// Rows with status 0 expect text on standard output and a silent standard error; rows with status
// 1 expect the reverse. The display column holds NAME=value entries for the child's environment.
void tst_command_line::program_answers_without_display_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("display"); // the display settings the start finds
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    const QString version = QStringLiteral("Arcwise Version 4\\.0\\.0\\n");
    QTest::newRow("--help") << QStringList{"--help"} << QStringList{} << 0 << kUsage + ".*" << QString();
    QTest::newRow("-h") << QStringList{"-h"} << QStringList{} << 0 << kUsage + ".*" << QString();
    QTest::newRow("--version") << QStringList{"--version"} << QStringList{} << 0 << version << QString();
    QTest::newRow("-v") << QStringList{"-v"} << QStringList{} << 0 << version << QString();
    // Qt's options must be passed over together with their values: were "xcb" or "fusion" left
    // behind, it would count as a stray argument. The xcb platform has no display here, yet the
    // version is still answered with status 0.
    QTest::newRow("Qt's options before --version")
        << QStringList{"-platform", "xcb", "-style", "fusion", "-reverse", "--version"} << QStringList{} << 0
        << version << QString();
    // The message names the option without its dashes, then come an empty line and the usage, all
    // on standard error.
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << QStringList{} << 1 << QString()
                                    << "arcwise: Unknown option 'frobnicate'\\.\\n\\n" + kUsage + ".*";
    QTest::newRow("stray argument") << QStringList{"field1"} << QStringList{} << 1 << QString()
                                    << "arcwise: Unexpected argument 'field1'\\.\\n\\n" + kUsage + ".*";
    // The desktop's language, from LANGUAGE or from the locale, as a desktop sets them.
    QTest::newRow("stray argument, LANGUAGE=zh_CN")
        << QStringList{"field1"} << QStringList{"LANGUAGE=zh_CN"} << 1 << QString()
        << QStringLiteral("arcwise: 意外的参数“field1”。\\n.*");
    // This entry replaces the LANG=C.UTF-8 that the test sets first. The usage pattern holds
    // English words, so the rows in other languages check the first line and leave the rest to
    // ".*".
    QTest::newRow("stray argument, LANG=zh_CN.UTF-8")
        << QStringList{"field1"} << QStringList{"LANG=zh_CN.UTF-8"} << 1 << QString()
        << QStringLiteral("arcwise: 意外的参数“field1”。\\n.*");
    // LANGUAGE is a list in order of preference, so Japanese has to win over the English after it.
    QTest::newRow("stray argument, LANGUAGE=ja:en")
        << QStringList{"field1"} << QStringList{"LANGUAGE=ja:en"} << 1 << QString()
        << QStringLiteral("arcwise: 予期しない引数「field1」です。\\n.*");
    // LANG is still C.UTF-8 in this row, so the Arabic answer shows that LC_ALL outranks it.
    QTest::newRow("stray argument, LC_ALL=ar_EG.UTF-8")
        << QStringList{"field1"} << QStringList{"LC_ALL=ar_EG.UTF-8"} << 1 << QString()
        << QStringLiteral("arcwise: معامل غير متوقع «field1».\\n.*");
    // A regional variant with no file of its own reads its language's file; Chinese of Hong Kong
    // reads Taiwan's traditional characters, not the simplified file.
    QTest::newRow("stray argument, LANG=pt_PT.UTF-8")
        << QStringList{"field1"} << QStringList{"LANG=pt_PT.UTF-8"} << 1 << QString()
        << QStringLiteral("arcwise: Argumento inesperado “field1”\\.\\n.*");
    QTest::newRow("stray argument, LANGUAGE=es_MX:es")
        << QStringList{"field1"} << QStringList{"LANGUAGE=es_MX:es"} << 1 << QString()
        << QStringLiteral("arcwise: Argumento inesperado «field1»\\.\\n.*");
    // The spaces inside the quotation marks are no-break spaces, U+00A0; ordinary ones would not
    // match.
    QTest::newRow("stray argument, LANG=fr_CA.UTF-8")
        << QStringList{"field1"} << QStringList{"LANG=fr_CA.UTF-8"} << 1 << QString()
        << QStringLiteral("arcwise: Argument inattendu «\u00a0field1\u00a0»\\.\\n.*");
    // Falling back from nl_BE to plain Dutch has to come before the next entry of the list: the
    // answer is Dutch, not German.
    QTest::newRow("stray argument, LANGUAGE=nl_BE:de")
        << QStringList{"field1"} << QStringList{"LANGUAGE=nl_BE:de"} << 1 << QString()
        << QStringLiteral("arcwise: Onverwacht argument ‘field1’\\.\\n.*");
    QTest::newRow("stray argument, LANG=zh_TW.UTF-8")
        << QStringList{"field1"} << QStringList{"LANG=zh_TW.UTF-8"} << 1 << QString()
        << QStringLiteral("arcwise: 非預期的引數「field1」。\\n.*");
    QTest::newRow("stray argument, LANG=zh_HK.UTF-8")
        << QStringList{"field1"} << QStringList{"LANG=zh_HK.UTF-8"} << 1 << QString()
        << QStringLiteral("arcwise: 非預期的引數「field1」。\\n.*");
    // No display is set here either, yet the message is about the zoom: a bad value is reported
    // before the display is looked for.
    QTest::newRow("--zoom abc") << QStringList{"--zoom", "abc"} << QStringList{} << 1 << QString()
                                << "arcwise: The zoom 'abc' is neither a percentage nor \"fit\"\\.\\n\\n" +
                                       kUsage + ".*";
    QTest::newRow("--help names --zoom")
        << QStringList{"--help"} << QStringList{} << 0
        << "Usage: .*-v, --version.*--zoom <percent> .*Ctrl\\+Plus.*-platform.*" << QString();
#ifndef Q_OS_WIN
    // Windows has no display to be missing or unreachable: its desktop is always there.
    QTest::newRow("no display at all")
        << QStringList{} << QStringList{} << 1 << QString() << QRegularExpression::escape(kNoDisplay);
    // Choosing a platform is not enough: xcb still needs a display to connect to.
    QTest::newRow("-platform xcb, no display") << QStringList{"-platform", "xcb"} << QStringList{} << 1
                                               << QString() << QRegularExpression::escape(kNoDisplay);
    // Qt first says which display it tried; the program's sentence ends what is written, with no abort.
    QTest::newRow("X server not running") << QStringList{} << QStringList{"DISPLAY=:987"} << 1 << QString()
                                          << ".*" + QRegularExpression::escape(kUnreachable);
    // The named socket is looked for in XDG_RUNTIME_DIR, which is the empty runtimeDir_, so the
    // connection fails on a desktop that runs Wayland too.
    QTest::newRow("Wayland compositor not running")
        << QStringList{} << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=arcwise-nowhere"} << 1
        << QString() << ".*" + QRegularExpression::escape(kUnreachable);
#endif
}

// Builds the child's environment, waits for the child to end, then checks in turn how it ended,
// its exit code and its two streams, so that a crash is reported as a crash and not as a wrong
// text.
void tst_command_line::program_answers_without_display() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, display);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QVERIFY(runtimeDir_.isValid());
#ifdef Q_OS_WIN
    // Windows has no LANGUAGE, and Wine gives a Windows program the language of LANG alone.
    for (const QString& entry : display)
        if (entry.startsWith(QLatin1String("LANGUAGE=")) || entry.startsWith(QLatin1String("LC_ALL=")))
            QSKIP("a Linux desktop's way to choose the language");
#endif

    // The child keeps the rest of the environment it may need to run, but loses the variables
    // through which the desktop running the tests would choose its display, platform or language.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM",
                             "XDG_SESSION_TYPE", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    // Without WAYLAND_DISPLAY, Wayland looks for "wayland-0" in this folder, and the user's real
    // one may hold a live socket.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir_.path());
    // Gives the rows that set no language the English wording their patterns expect.
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    // Put in last, so a row's entry overrides the defaults above. The value is all that follows
    // the first '=', so it may contain further ones.
    for (const QString& entry : display)
        environment.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ARCWISE_PROGRAM), arguments);
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    // A program that opened its windows would not end by itself.
    if (!program.waitForFinished(120000)) {
        // The killed child is waited for before QFAIL leaves the function, since a QProcess should
        // not be destroyed while its process is running.
        program.kill();
        program.waitForFinished();
        QFAIL("the program did not end by itself");
    }
    // Brings both streams to one form, with bare line feeds, so that the same patterns serve on
    // each platform.
    const auto text = [](const QByteArray& bytes) {
#ifdef Q_OS_WIN
        // On Windows the answers are UTF-8, and their lines end with a carriage return and a line
        // feed, as on its console.
        QString text = QString::fromUtf8(bytes);
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
#else
        const QString text = QString::fromLocal8Bit(bytes);
#endif
        return text;
    };
    // Reading empties the buffer, so the text is kept for both the crash message and the
    // comparison at the end.
    const QString standardError = text(program.readAllStandardError());
    QVERIFY2(program.exitStatus() == QProcess::NormalExit, qPrintable(standardError)); // no abort, no core
    // Has a meaning only after the normal exit checked above.
    QCOMPARE(program.exitCode(), status);
    checkText(text(program.readAllStandardOutput()), out, "standard output");
    checkText(standardError, err, "standard error");
}

// No display server is needed for these rows: they check which settings count as a display, not
// whether one answers. DISPLAY=:0 is enough to open.
void tst_command_line::start_follows_platform_and_display_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<bool>("waylandSocket"); // "wayland-0" in XDG_RUNTIME_DIR, where Wayland looks by default
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("err");

    const QString noDisplay = QRegularExpression::escape(kNoDisplay);
    QTest::newRow("offscreen from QT_QPA_PLATFORM")
        << QStringList{} << QStringList{"QT_QPA_PLATFORM=offscreen"} << false << true << QString();
    QTest::newRow("-platform offscreen")
        << QStringList{"-platform", "offscreen"} << QStringList{} << false << true << QString();
    QTest::newRow("--platform offscreen")
        << QStringList{"--platform", "offscreen"} << QStringList{} << false << true << QString();
    // The option beats the variable: xcb is chosen and has no display. Had offscreen won, the
    // windows would open.
    QTest::newRow("-platform before QT_QPA_PLATFORM")
        << QStringList{"-platform", "xcb"} << QStringList{"QT_QPA_PLATFORM=offscreen"} << false << false
        << noDisplay;
    QTest::newRow("X11 display") << QStringList{} << QStringList{"DISPLAY=:0"} << false << true << QString();
    // The variable exists but is empty, so testing for its presence alone would give the wrong
    // answer.
    QTest::newRow("empty DISPLAY is none")
        << QStringList{} << QStringList{"DISPLAY="} << false << false << noDisplay;
    QTest::newRow("-display") << QStringList{"-display", ":0"} << QStringList{} << false << true << QString();
    QTest::newRow("Wayland display") << QStringList{} << QStringList{"WAYLAND_DISPLAY=wayland-1"} << false
                                     << true << QString();
    // A display counts only for the platform asked for: DISPLAY is no help to wayland.
    QTest::newRow("wayland asked, only X11 there")
        << QStringList{} << QStringList{"QT_QPA_PLATFORM=wayland", "DISPLAY=:0"} << false << false
        << noDisplay;
    QTest::newRow("wayland through its default socket")
        << QStringList{} << QStringList{"QT_QPA_PLATFORM=wayland"} << true << true << QString();
    // The list is tried in order: wayland has neither a display name nor a socket here, so xcb
    // decides, and DISPLAY serves it.
    QTest::newRow("wayland;xcb falls back to X11")
        << QStringList{} << QStringList{"QT_QPA_PLATFORM=wayland;xcb", "DISPLAY=:0"} << false << true
        << QString();
    QTest::newRow("Qt's own options let through")
        << QStringList{"-style", "fusion", "-reverse", "-qwindowgeometry", "640x480", "-session", "s1"}
        << QStringList{"DISPLAY=:0"} << false << true << QString();
    // DISPLAY is set, so the missing value alone stops the start.
    QTest::newRow("Qt option without its value")
        << QStringList{"-platform"} << QStringList{"DISPLAY=:0"} << false << false
        << "arcwise: Missing value after '-platform'\\.\\n\\n" + kUsage + ".*";
}

void tst_command_line::start_follows_platform_and_display() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(bool, waylandSocket);
    QFETCH(bool, opens);
    QFETCH(QString, err);

    // A new folder for each row, so that one row's socket cannot open the windows for the next.
    QTemporaryDir runtimeDir;
    QVERIFY(runtimeDir.isValid());
    // An ordinary empty file takes the socket's place, so the row passes only while finding the
    // name is enough and no connection is tried. The file stays after the QFile closes, until
    // runtimeDir is destroyed.
    if (waylandSocket) {
        QFile socket(runtimeDir.filePath(QStringLiteral("wayland-0")));
        QVERIFY(socket.open(QIODevice::WriteOnly));
    }
    // Starts empty, so readCommandLine is handed only this folder and the row's entries.
    QProcessEnvironment env;
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
    for (const QString& entry : environment)
        env.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));

    // The first element is the program's own path, as in argv; the options begin after it.
    const shell::StartAnswer answer =
        shell::readCommandLine(QStringList{QStringLiteral("/usr/bin/arcwise")} + arguments, env);
    QCOMPARE(answer.openWindows, opens);
    QCOMPARE(answer.exitStatus, opens ? 0 : 1);
    // No row here asks for help or the version, so this stream is silent whether the windows open
    // or not.
    QCOMPARE(answer.standardOutput, QString());
    checkText(answer.standardError, err, "standard error");
}

// Where opens is false, percent is only a filler: zoom_option returns before comparing it.
void tst_command_line::zoom_option_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QSize>("screen"); // the screen's available area, pixels
    QTest::addColumn<bool>("opens");
    QTest::addColumn<int>("percent");

    // Both fields' designs reach 14655 twips right (Field 1's "V-Dist.(m)" frame) and 9375 down (its
    // option frames): 977 x 625 pixels at 100 %. Below a title bar and a menu bar of 60 pixels together,
    // 1920 x 1080 leaves 1020 pixels of height: 150 % needs 938, 175 % needs 1094.
    const QSize fullHd(1920, 1080);
    QTest::newRow("none") << QStringList{} << fullHd << true << 100;
    QTest::newRow("--zoom 150") << QStringList{"--zoom", "150"} << fullHd << true << 150;
    QTest::newRow("--zoom 149 goes to 150") << QStringList{"--zoom", "149"} << fullHd << true << 150;
    QTest::newRow("--zoom=67") << QStringList{"--zoom=67"} << fullHd << true << 67;
    // A fraction is accepted as a number; 12.5 lies below the smallest step and is raised to it.
    QTest::newRow("--zoom 12.5 goes to 50") << QStringList{"--zoom", "12.5"} << fullHd << true << 50;
    QTest::newRow("--zoom 400 goes to 300") << QStringList{"--zoom", "400"} << fullHd << true << 300;
    QTest::newRow("the last --zoom counts")
        << QStringList{"--zoom", "200", "--zoom", "90"} << fullHd << true << 90;
    QTest::newRow("--zoom fit on 1920x1080") << QStringList{"--zoom", "fit"} << fullHd << true << 150;
    // 1280 pixels wide: 125 % needs 1222, 150 % needs 1466.
    QTest::newRow("--zoom fit on 1280x1024")
        << QStringList{"--zoom", "fit"} << QSize(1280, 1024) << true << 125;
    // 768 less the 60 of the bars leaves 708 pixels of height: 100 % needs 977 x 625 and fits, 125
    // % needs 1222 x 782 and does not.
    QTest::newRow("--zoom fit on 1024x768")
        << QStringList{"--zoom", "fit"} << QSize(1024, 768) << true << 100;
    QTest::newRow("--zoom abc") << QStringList{"--zoom", "abc"} << fullHd << false << 0;
    // Qt's own conversion to double accepts "nan", so a successful conversion is not enough to let
    // a value through.
    QTest::newRow("--zoom nan") << QStringList{"--zoom", "nan"} << fullHd << false << 0;
    // The word is matched with its case.
    QTest::newRow("--zoom Fit") << QStringList{"--zoom", "Fit"} << fullHd << false << 0;
    QTest::newRow("--zoom without a value") << QStringList{"--zoom"} << fullHd << false << 0;
}

void tst_command_line::zoom_option() {
    QFETCH(QStringList, arguments);
    QFETCH(QSize, screen);
    QFETCH(bool, opens);
    QFETCH(int, percent);

    // Offscreen needs no display, so a refusal in these rows can come only from the zoom.
    QProcessEnvironment env;
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const shell::StartAnswer answer =
        shell::readCommandLine(QStringList{QStringLiteral("/usr/bin/arcwise")} + arguments, env);
    QCOMPARE(answer.openWindows, opens);
    if (!opens) {
        QCOMPARE(answer.exitStatus, 1);
        // One loose pattern for both a bad and a missing value: a message that names the zoom, an
        // empty line, then the usage.
        checkText(answer.standardError, "arcwise: .*zoom.*\\n\\n" + kUsage + ".*", "standard error");
        return;
    }
    // QRect::right() is left + width - 1, so 1 is added to get the edge. The size is measured from
    // the origin, not from the rectangle's own corner. If a design grows, this check fails first
    // and tells that the figures in zoom_option_data need working out again.
    const QRect fields = field1::designExtent().united(field2::designExtent());
    QCOMPARE(QSize(fields.right() + 1, fields.bottom() + 1), QSize(14655, 9375));
    QCOMPARE(shell::startZoomPercent(answer.zoom, screen, 60, QSizeF(14655, 9375)), percent);
}

// Creates a QCoreApplication without a GUI, so the test itself runs where there is no display.
QTEST_GUILESS_MAIN(tst_command_line)
#include "tst_command_line.moc"
