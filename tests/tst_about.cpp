/*
 * Tests the system-information launcher, the registry reader under it, and the help and About
 * windows. The launcher tests turn a table row into the contents of an in-memory platform, run the
 * code and compare what that platform recorded. The window tests put a whole frame on the same
 * kind of platform, open a window through the menu or by its id, and check texts, geometry,
 * grabbed pixels and recorded addresses. The fake is declared before the frame in each window
 * test, since the windows refer to it for as long as they live.
 */
#include "TestSupport.h"
#include "WindowTest.h"

#include <LinkLabel.h>
#include <MDIForm1.h>
#include <MakerTexts.h>
#include <Platform.h>
#include <ShellWindows.h>
#include <SysInfo.h>
#include <frmAbout.h>
#include <frmWelcome.h>
#include <frmhelp.h>

#include <QLabel>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTest>

#include <cstring>
#include <optional>

namespace pf = shell::platform;
using shell::MDIForm1;
using shell::WindowId;

namespace {

// The fake finds keys by exact, case-sensitive text, so these must match what the launcher asks
// for letter by letter.
const QString kToolKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString kLocationKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
const QString kUnavailable = QStringLiteral("System Information Is Unavailable At This Time");

struct Value {
    std::uint32_t type = pf::kRegSz;
    QByteArray data; // the bytes as the registry holds them, NUL included where there is one
};

// The ending NUL is part of the data and so counts towards its size: 1023 characters make a value
// of 1024 bytes.
Value sz(const QByteArray& text) { return {pf::kRegSz, text + '\0'}; }
// Spells the number out byte by byte, so the result does not depend on the machine's own byte
// order: 1234 is 0x4D2 and becomes D2 04 00 00.
Value dword(std::uint32_t n) {
    const char bytes[] = {char(n & 0xff), char(n >> 8 & 0xff), char(n >> 16 & 0xff),
                          char(n >> 24)}; // little-endian
    return {pf::kRegDword, QByteArray(bytes, 4)};
}

// A registry, program starter, file system and the rest, all in memory, recording what was asked of
// them. Keys and values live under HKEY_LOCAL_MACHINE only.
class FakePlatform : public pf::Platform {
public:
    // Key name, then value name, then value. A key with an empty inner map exists and can be
    // opened, but has no values to find.
    QMap<QString, QMap<QString, Value>> keys;
    long refuseOpen = pf::kSuccess; // a result other than success refuses every key
    QSet<QString> ordinaryFiles;
    QSet<QString> programs; // commands that start

    QStringList keysTried;
    QList<std::uint32_t> accessAsked;
    // Handles given out and not yet closed. Together with the two counters below it tells a
    // forgotten close from a doubled one.
    QSet<pf::KeyHandle> openHandles;
    int opens = 0;
    int closes = 0;
    // Closes of a handle that was not open at the time, whether closed before or never given out.
    int strayCloses = 0;
    QStringList started;
    QStringList startAttempts;
    QStringList messages;
    QStringList messageTitles;
    QStringList addresses;

    void openAddress(const std::string& address) override { addresses << QString::fromStdString(address); }

    // The attempt is noted before it can fail, so keysTried also lists lookups that were refused
    // or found no key. The opens counter moves on success alone, which lets it be compared with
    // the closes.
    long openKey(std::uint32_t root, const std::string& subKey, std::uint32_t, std::uint32_t access,
                 pf::KeyHandle& key) override {
        const QString name = QString::fromStdString(subKey);
        keysTried << name;
        accessAsked << access;
        if (refuseOpen != pf::kSuccess)
            return refuseOpen;
        if (root != pf::kHKeyLocalMachine || !keys.contains(name))
            return pf::kFileNotFound;
        // Handles run 101, 102, 103 and are not reused, so a second close of an old handle cannot
        // pass for the close of a newer one.
        key = pf::KeyHandle(100 + ++opens);
        openHandles.insert(key);
        handleKeys_.insert(key, name);
        return pf::kSuccess;
    }

    // On entry size is the room in the caller's buffer, on success the number of bytes copied. A
    // value that does not fit copies nothing and leaves the type alone, but reports the size
    // needed: 1025 bytes into a buffer of 1024 give kMoreData and a size of 1025.
    long queryValue(pf::KeyHandle key, const std::string& valueName, std::uint32_t& type, unsigned char* data,
                    std::uint32_t& size) override {
        if (!openHandles.contains(key))
            return pf::kInvalidHandle;
        const auto& values = keys[handleKeys_.value(key)];
        const QString name = QString::fromStdString(valueName);
        if (!values.contains(name))
            return pf::kFileNotFound;
        // Subscripting a const QMap returns a copy; binding it to a const reference keeps that
        // copy alive until the function ends.
        const Value& v = values[name];
        if (std::uint32_t(v.data.size()) > size) {
            size = std::uint32_t(v.data.size());
            return pf::kMoreData;
        }
        std::memcpy(data, v.data.constData(), size_t(v.data.size()));
        size = std::uint32_t(v.data.size());
        type = v.type;
        return pf::kSuccess;
    }

    // Reports success even for a handle that is not open; such a close shows up in strayCloses
    // alone. The handle's name stays in handleKeys_, which does no harm because queryValue asks
    // openHandles first.
    long closeKey(pf::KeyHandle key) override {
        ++closes;
        if (!openHandles.remove(key))
            ++strayCloses;
        return pf::kSuccess;
    }

    // A command starts just when its whole text is in programs, compared case-sensitively. An
    // empty command therefore fails unless a test lists it.
    bool startProgram(const std::string& command) override {
        const QString c = QString::fromStdString(command);
        startAttempts << c;
        if (!programs.contains(c))
            return false;
        started << c;
        return true;
    }

    bool isOrdinaryFile(const std::string& path) override {
        return ordinaryFiles.contains(QString::fromStdString(path));
    }

    void showMessage(const std::string& text, const std::string& title) override {
        messages << QString::fromStdString(text);
        messageTitles << QString::fromStdString(title);
    }

private:
    QHash<pf::KeyHandle, QString> handleKeys_;
};

// Every key opened was closed exactly once, and none was asked for more than reading.
#define VERIFY_KEYS_CLOSED(fake)                                                                             \
    do {                                                                                                     \
        QVERIFY2((fake).openHandles.isEmpty(), "a registry key was left open");                              \
        QCOMPARE((fake).strayCloses, 0);                                                                     \
        QCOMPARE((fake).closes, (fake).opens);                                                               \
        for (std::uint32_t access : std::as_const((fake).accessAsked))                                       \
            QCOMPARE(access, pf::kKeyRead);                                                                  \
    } while (false)

// One state of the machine for the launcher. The rows below fill it by position, so the order of
// the fields is part of the tables: a new field belongs at the end, with a default.
struct Scenario {
    std::optional<Value> toolPath;       // lookup 1's "PATH"
    std::optional<Value> locationFolder; // lookup 2's "MSINFO"
    bool keysExist = true;
    long refuseOpen = pf::kSuccess;
    QStringList files;
    QStringList programs;

    void apply(FakePlatform& fake) const {
        if (keysExist) {
            // The subscript alone is enough: QMap inserts an empty entry for a missing key, which
            // here means a registry key without values.
            fake.keys[kToolKey];
            fake.keys[kLocationKey];
        }
        // Inserting a value creates its key as well, whatever keysExist says. A row about missing
        // keys must therefore leave both values out.
        if (toolPath)
            fake.keys[kToolKey].insert(QStringLiteral("PATH"), *toolPath);
        if (locationFolder)
            fake.keys[kLocationKey].insert(QStringLiteral("MSINFO"), *locationFolder);
        fake.refuseOpen = refuseOpen;
        fake.ordinaryFiles = QSet<QString>(files.begin(), files.end());
        fake.programs = QSet<QString>(programs.begin(), programs.end());
    }
};

// The frame with the shell's windows, on the given platform or the real one.
struct Frame {
    explicit Frame(pf::Platform* platform = nullptr) {
        // With this empty function in place, ending the program from the frame leaves the test
        // process running.
        frame.endProgram = [] {};
        if (platform)
            shell::registerWindows(frame, *platform);
        else
            shell::registerWindows(frame);
        frame.showMaximized();
        // The offscreen screen does not maximize windows; give the frame the screen as a desktop would.
        frame.setGeometry(frame.screen()->availableGeometry());
        // Loading comes after the windows are registered and the frame has its size, because
        // start-up already opens the welcome window.
        frame.Form_Load();
    }
    QMdiSubWindow* subOf(WindowId id) const {
        QWidget* form = frame.form(id);
        return testsupport::frameWindowOf(form);
    }
    // Pending deletions are carried out first; a closed window that is still waiting for its
    // deletion would otherwise be counted.
    int subWindows() const {
        testsupport::settle();
        return frame.findChild<QMdiArea*>()->subWindowList().size();
    }
    // Must stay above the frame: members are built in order of declaration and destroyed in
    // reverse, and the frame is constructed from the program.
    lab::Program program;
    MDIForm1 frame{program};
};

// Captions in the order of the menu bar, so comparing the list checks the order as well as the
// entries.
QStringList menuCaptions(MDIForm1& frame) {
    QStringList captions;
    for (QAction* a : frame.menuBar()->actions())
        captions << a->text();
    return captions;
}

// Nearly pure blue. White fails on its red and green, and so does a smoothed edge halfway between
// blue and white, such as (128, 128, 255).
bool strongBlue(QRgb p) { return qBlue(p) >= 200 && qRed(p) <= 80 && qGreen(p) <= 80; }

} // namespace

// The test tables hold their cells as QVariant, which takes a type of our own only once it is
// declared as a metatype. The declarations must stand at global scope and ahead of the first use
// in a column or a fetch.
Q_DECLARE_METATYPE(Scenario)
Q_DECLARE_METATYPE(std::optional<Value>)

class AboutTest : public testsupport::WindowTest {
    Q_OBJECT
private slots:
    // Qt Test runs a slot ending in _data first, to fill the table, and then calls the slot of the
    // same name without the ending once for each row.
    void launcher_data();
    void launcher();
    void getKeyValue_data();
    void getKeyValue();

    void helpWindowDesign();
    void linkLabelFitsItsCaptionOnOneLine_data();
    void linkLabelFitsItsCaptionOnOneLine();
    void onlyTheLinkIsBlueAndUnderlined();
    void clickOpensTheCaptionShownEveryTime();

    void aboutOpensInPlaceOfTheWelcomeWindow();
    void aboutKeys_data();
    void aboutKeys();
    void okBringsTheWelcomeWindowBackEmpty();
    void aboutAgainDoesNothing();
    void aboutSeparatorAndLogo();
    void aboutLinkOpensTheHomePage();
};

// ---- the launcher -------------------------------------------------------------------------------

void AboutTest::launcher_data() {
    // The first column is the state of the machine, the other three what must come of it. The rule
    // behind the rows: the second lookup is tried only when the first yields no value. A first
    // value that was read but cannot be started goes straight to the message.
    QTest::addColumn<Scenario>("scenario");
    QTest::addColumn<QStringList>("started");
    QTest::addColumn<bool>("message");
    QTest::addColumn<bool>("lookup2Tried");

    const QString tool = QStringLiteral("C:\\Program Files\\Common Files\\MSInfo\\msinfo32.exe");
    const QString folder = QStringLiteral("C:\\Program Files\\Common Files\\MSInfo");
    // The second lookup yields a folder, and the launcher adds the file name itself. The capitals
    // matter, as the fake compares text exactly.
    const QString inFolder = folder + QStringLiteral("\\MSINFO32.EXE");
    const Value goodFolder = sz(folder.toLatin1());
    const QByteArray full(1024, 'C');   // fills the buffer, no NUL
    const QByteArray longer(1025, 'C'); // does not fit

    QTest::newRow("lookup 1 found and started")
        << Scenario{sz(tool.toLatin1()), goodFolder, true, 0, {inFolder}, {tool, inFolder}}
        << QStringList{tool} << false << false;
    // The second lookup would have succeeded here, with both the file and the program present, so
    // a launcher that fell back after a failed start would be caught.
    QTest::newRow("lookup 1 names no program: message, lookup 2 not tried")
        << Scenario{sz("C:\\Gone\\msinfo32.exe"), goodFolder, true, 0, {inFolder}, {inFolder}}
        << QStringList{} << true << false;
    QTest::newRow("lookup 1 missing, lookup 2 folder holds the tool")
        << Scenario{{}, goodFolder, true, 0, {inFolder}, {inFolder}} << QStringList{inFolder} << false
        << true;
    QTest::newRow("neither value") << Scenario{{}, {}, true, 0, {}, {}} << QStringList{} << true << true;
    QTest::newRow("neither key") << Scenario{{}, {}, false, 0, {}, {}} << QStringList{} << true << true;
    // The refusal applies to both keys, so the good values behind them are never read. The second
    // key still counts as tried, because attempts are noted before they are refused.
    QTest::newRow("keys refuse to open")
        << Scenario{sz(tool.toLatin1()), goodFolder, true, 5, {inFolder}, {tool, inFolder}} << QStringList{}
        << true << true;
    // The program would start if asked, so it is the missing file alone that must stop the
    // launcher. The next row turns this round: the file exists but does not start.
    QTest::newRow("lookup 2 folder without the file")
        << Scenario{{}, goodFolder, true, 0, {}, {inFolder}} << QStringList{} << true << true;
    QTest::newRow("lookup 2 file there but it will not start")
        << Scenario{{}, goodFolder, true, 0, {inFolder}, {}} << QStringList{} << true << true;
    // Reading a value of this type succeeds but leaves the caller's text as it was. The launcher's
    // path is still empty then, and starting an empty command fails, with no fallback.
    QTest::newRow("lookup 1 of another type: empty path fails to start")
        << Scenario{Value{pf::kRegExpandSz, tool.toLatin1() + '\0'},
                    goodFolder,
                    true,
                    0,
                    {inFolder},
                    {inFolder}}
        << QStringList{} << true << false;
    // The number is read successfully as the text "1234". That counts as a found path, so the
    // launcher tries to start it and does not go on to the second lookup.
    QTest::newRow("lookup 1 a number: its decimal text is no program")
        << Scenario{dword(1234), goodFolder, true, 0, {inFolder}, {inFolder}} << QStringList{} << true
        << false;
    // The value fits the buffer to the last byte, but the reader raises an error when it finds no
    // NUL. The launcher answers with the message instead of falling back, unlike the 1025-byte row
    // further down, where the read merely fails.
    QTest::newRow("lookup 1 fills 1024 bytes without NUL: message at once")
        << Scenario{Value{pf::kRegSz, full}, goodFolder, true, 0, {inFolder}, {inFolder}} << QStringList{}
        << true << false;
    QTest::newRow("lookup 2 fills 1024 bytes without NUL")
        << Scenario{{}, Value{pf::kRegSz, full}, true, 0, {}, {}} << QStringList{} << true << true;
    // One byte more than the buffer holds makes the query fail with kMoreData. To the launcher
    // that is the same as a missing value, so the second lookup runs and starts the tool.
    QTest::newRow("lookup 1 longer than the buffer falls back to lookup 2")
        << Scenario{Value{pf::kRegSz, longer}, goodFolder, true, 0, {inFolder}, {inFolder}}
        << QStringList{inFolder} << false << true;
    QTest::newRow("lookup 2 longer than the buffer")
        << Scenario{{}, Value{pf::kRegSz, longer}, true, 0, {}, {}} << QStringList{} << true << true;
    // 1023 characters and the NUL make exactly 1024 bytes, the longest path that can be read. The
    // path must reach startProgram uncut, since the fake knows only the full text.
    const QString longest(1023, QLatin1Char('p'));
    QTest::newRow("lookup 1 of 1023 bytes and its NUL just fits")
        << Scenario{sz(longest.toLatin1()), {}, true, 0, {}, {longest}} << QStringList{longest} << false
        << false;
}

void AboutTest::launcher() {
    QFETCH(Scenario, scenario);
    QFETCH(QStringList, started);
    QFETCH(bool, message);
    QFETCH(bool, lookup2Tried);

    FakePlatform fake;
    scenario.apply(fake);
    // The name passed here must come back as the title of the message box.
    shell::StartSysInfo(fake, QStringLiteral("Arcwise"));

    // Comparing whole lists also rules out a second start or a second message.
    QCOMPARE(fake.started, started);
    QCOMPARE(fake.messages, message ? QStringList{kUnavailable} : QStringList{});
    if (message)
        QCOMPARE(fake.messageTitles, QStringList{QStringLiteral("Arcwise")});
    // Holds in every row, even when the keys refuse to open or do not exist, because the fake
    // records the attempt before it answers.
    QCOMPARE(fake.keysTried.first(), kToolKey);
    QCOMPARE(fake.keysTried.contains(kLocationKey), lookup2Tried);
    VERIFY_KEYS_CLOSED(fake);
}

// The rows cover three outcomes. A successful read returns true, a failed one returns false and
// empties the text, and a value that fills the buffer without a NUL raises an error and leaves the
// text untouched.
void AboutTest::getKeyValue_data() {
    QTest::addColumn<bool>("keyExists");
    QTest::addColumn<std::optional<Value>>("value");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("keyVal");
    QTest::addColumn<bool>("raises");

    const QString in = QStringLiteral("before");
    // The length is given because the constructor would otherwise stop at the first NUL. The 9
    // bytes are four characters, the NUL and four more that must not appear in the result.
    QTest::newRow("string up to its first NUL")
        << true << std::optional<Value>(Value{pf::kRegSz, QByteArray("C:\\x\0junk", 9)}) << true
        << QStringLiteral("C:\\x") << false;
    QTest::newRow("empty string") << true << std::optional<Value>(sz("")) << true << QString() << false;
    // Stored as 78 56 34 12; reading the bytes in the wrong order would give a different number.
    QTest::newRow("number as its decimal text")
        << true << std::optional<Value>(dword(0x12345678)) << true << QStringLiteral("305419896") << false;
    // Read as a signed number, these four bytes would come out as -1.
    QTest::newRow("number with the top bit set is unsigned")
        << true << std::optional<Value>(dword(0xFFFFFFFFu)) << true << QStringLiteral("4294967295") << false;
    QTest::newRow("number zero") << true << std::optional<Value>(dword(0)) << true << QStringLiteral("0")
                                 << false;
    // The length of 11 takes in the literal's own closing NUL after its ten visible characters.
    // The text comes back unexpanded and unread, yet the call counts as a success.
    QTest::newRow("other type leaves the text passed in")
        << true << std::optional<Value>(Value{pf::kRegExpandSz, QByteArray("%WinDir%\\x", 11)}) << true << in
        << false;
    QTest::newRow("no such value empties it")
        << true << std::optional<Value>() << false << QString() << false;
    QTest::newRow("no such key empties it") << false << std::optional<Value>() << false << QString() << false;
    QTest::newRow("1025 bytes do not fit: false and empty")
        << true << std::optional<Value>(Value{pf::kRegSz, QByteArray(1025, 'x')}) << false << QString()
        << false;
    // The false in the result column is not returned by the call: it is the starting value of the
    // test's variable, which the raised error leaves unassigned.
    QTest::newRow("1024 bytes without NUL raise")
        << true << std::optional<Value>(Value{pf::kRegSz, QByteArray(1024, 'x')}) << false << in << true;
}

void AboutTest::getKeyValue() {
    QFETCH(bool, keyExists);
    QFETCH(std::optional<Value>, value);
    QFETCH(bool, result);
    QFETCH(QString, keyVal);
    QFETCH(bool, raises);

    FakePlatform fake;
    const QString key = QStringLiteral("SOFTWARE\\Pellmore\\Test");
    // Creates the key without values, for the row where the key exists but the value does not.
    if (keyExists)
        fake.keys[key];
    if (value)
        fake.keys[key].insert(QStringLiteral("V"), *value);

    // Starts out non-empty so that a text that was emptied can be told from one that was left
    // alone. It must equal the text the table uses for an untouched result.
    QString KeyVal = QStringLiteral("before");
    bool gave = false;
    bool raised = false;
    try {
        gave = shell::GetKeyValue(fake, pf::kHKeyLocalMachine, key, QStringLiteral("V"), KeyVal);
    } catch (const shell::KeyValueError&) {
        raised = true;
    }
    QCOMPARE(raised, raises);
    QCOMPARE(gave, result);
    QCOMPARE(KeyVal, keyVal);
    // One successful open if the key exists, none otherwise: the key is not opened a second time
    // for the same value.
    QCOMPARE(fake.opens, keyExists ? 1 : 0);
    // Also reached after a raised error, so the key must be closed on that path too.
    VERIFY_KEYS_CLOSED(fake);
}

// ---- the general information window and its link -------------------------------------------------

void AboutTest::helpWindowDesign() {
    FakePlatform fake;
    Frame f(&fake);
    f.frame.mnuHelp1->trigger();
    auto* help = f.frame.formAs<shell::frmhelp>(WindowId::frmhelp);
    QVERIFY(help);
    QCOMPARE(f.frame.activeForm(), help);
    QCOMPARE(help->windowTitle(), QStringLiteral("Help 1 -- General Information"));
    QVERIFY(testsupport::frameWindowOf(help)->isMaximized());
    // While this window is active its own single entry stands in place of the main menu, which is
    // back once the window has closed.
    QCOMPARE(menuCaptions(f.frame), QStringList{QStringLiteral("Exit")});
    QCOMPARE(help->Label1->text(), QString());
    QCOMPARE(help->Label3->text(), QStringLiteral("3. Other software is available at:  "));
    QCOMPARE(help->Label6->text(), shell::maker::name());
    QCOMPARE(help->Label9->text(), shell::maker::phone());
    QCOMPARE(help->lblLink->text(), shell::maker::catalogueAddress());
    // Only the two ends of the address are pinned down, so the host between them may change
    // without breaking the test.
    QVERIFY(help->lblLink->text().startsWith(QStringLiteral("http://")));
    QVERIFY(help->lblLink->text().endsWith(QStringLiteral("/pellmore/educat.php")));
    // The point lies in the corner, left of and above the first label at pixel 48, 24, so it shows
    // the window's own background and not a label's.
    QCOMPARE(testsupport::grab(help).pixelColor(5, 5), QColor(255, 255, 255));
    // Item 2 wraps inside its box rather than running past it.
    QVERIFY(help->Label2->wordWrap());

    f.frame.menuBar()->actions().first()->trigger(); // Exit
    QVERIFY(!f.frame.isOpen(WindowId::frmhelp));
    QCOMPARE(menuCaptions(f.frame), (QStringList{"Help", "Field 1", "Field 2", "About", "Exit"}));
}

void AboutTest::linkLabelFitsItsCaptionOnOneLine_data() {
    QTest::addColumn<QString>("caption");
    QTest::newRow("the configured address") << shell::maker::catalogueAddress();
    QTest::newRow("a short host") << QStringLiteral("http://p.example/pellmore/educat.php");
    // The 120 wide letters make the box run past the edge of the window; it must still take its
    // full width and not be cut or wrapped.
    QTest::newRow("a host longer than the window is wide")
        << QStringLiteral("http://") + QString(120, QLatin1Char('w')) +
               QStringLiteral(".pellmore.example/pellmore/educat.php");
    // Blanks are where a wrapping label would break the line, so this caption fails if word wrap
    // is on.
    QTest::newRow("blanks that could wrap")
        << QStringLiteral("http://a b c d e f g h i j k l m n o p.example/");
}

void AboutTest::linkLabelFitsItsCaptionOnOneLine() {
    QFETCH(QString, caption);
    FakePlatform fake;
    Frame f(&fake);
    f.frame.open(WindowId::frmhelp);
    auto* help = f.frame.formAs<shell::frmhelp>(WindowId::frmhelp);
    help->lblLink->setText(caption);

    const QFontMetrics metrics(help->lblLink->font());
    // Read straight after the caption is set, with no event loop in between, so the label has to
    // resize itself at once.
    const QRect box = help->lblLink->geometry();
    // 5040 and 1800 twips are 336 and 120 pixels.
    QCOMPARE(box.topLeft(), QPoint(336, 120));
    QVERIFY2(
        box.width() >= metrics.horizontalAdvance(caption),
        qPrintable(
            QStringLiteral("box %1 wide, text %2").arg(box.width()).arg(metrics.horizontalAdvance(caption))));
    // The upper limit: a box that is merely wide enough would pass the check above, but the label
    // must hug its caption to within 4 pixels.
    QVERIFY(box.width() <= metrics.boundingRect(caption).width() + 4);
    QVERIFY(box.height() >= metrics.height());
    QVERIFY2(box.height() < 2 * metrics.lineSpacing(), "the caption is on more than one line");
    // The last character is drawn: blue reaches the right end of the box.
    const QImage img = testsupport::grab(help->lblLink);
    // Stays -1 if no blue is found, which fails the check below. The test for blue is looser than
    // strongBlue, so that the smoothed edge of the last letter counts too.
    int rightmostBlue = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qBlue(img.pixel(x, y)) > 200 && qRed(img.pixel(x, y)) < 200)
                rightmostBlue = std::max(rightmostBlue, x);
    // In a box 300 pixels wide the last blue column must be 294 or later, leaving at most 5 blank
    // columns at the right.
    QVERIFY(rightmostBlue >= img.width() - 6);
}

void AboutTest::onlyTheLinkIsBlueAndUnderlined() {
    FakePlatform fake;
    Frame f(&fake);
    f.frame.open(WindowId::frmhelp);
    auto* help = f.frame.formAs<shell::frmhelp>(WindowId::frmhelp);

    QVERIFY(help->lblLink->font().underline());
    QVERIFY(help->lblLink->font().bold());
    QCOMPARE(help->lblLink->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    for (QLabel* plain : {help->Label1, help->Label2, help->Label3, help->Label4, help->Label5}) {
        QVERIFY2(!plain->font().underline() && plain->font().bold() && !plain->font().italic(),
                 qPrintable(plain->objectName()));
    }
    for (QLabel* contact : {help->Label6, help->Label7, help->Label8, help->Label9}) {
        QVERIFY2(!contact->font().underline() && contact->font().bold() && contact->font().italic(),
                 qPrintable(contact->objectName()));
    }
    // The link keeps the ordinary arrow, and neither Tab nor a click gives it the focus.
    QCOMPARE(help->lblLink->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(help->lblLink->focusPolicy(), Qt::NoFocus);

    // On screen: blue only inside the link's box, and a blue underline running along most of it.
    const QImage img = testsupport::grab(help);
    const QRect link = help->lblLink->geometry();
    int blueOutside = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (!link.contains(x, y) && strongBlue(img.pixel(x, y)))
                ++blueOutside;
    // This check and the next work on the painted window, so they also catch a font or colour that
    // is set correctly but drawn otherwise.
    QCOMPARE(blueOutside, 0);
    int longestRun = 0;
    for (int y = link.top(); y <= link.bottom(); ++y) {
        int run = 0;
        for (int x = link.left(); x <= link.right(); ++x) {
            // Counts neighbouring blue pixels in a row and starts again at any other pixel.
            // Letters have gaps between them, so only an underline gives a long run: for a link
            // 300 pixels wide it must reach 270.
            run = strongBlue(img.pixel(x, y)) ? run + 1 : 0;
            longestRun = std::max(longestRun, run);
        }
    }
    QVERIFY2(longestRun >= link.width() * 9 / 10, qPrintable(QString::number(longestRun)));
}

void AboutTest::clickOpensTheCaptionShownEveryTime() {
    FakePlatform fake;
    Frame f(&fake);
    f.frame.open(WindowId::frmhelp);
    auto* help = f.frame.formAs<shell::frmhelp>(WindowId::frmhelp);
    const QString address = help->lblLink->text();

    QTest::mouseClick(help->lblLink, Qt::LeftButton);
    QTest::mouseClick(help->lblLink, Qt::LeftButton);
    // Two clicks, two entries: the second click on the same address is not swallowed.
    QCOMPARE(fake.addresses, (QStringList{address, address}));
    // The click reads the caption at that moment.
    help->lblLink->setText(QStringLiteral("http://changed.example/pellmore/educat.php"));
    QTest::mouseClick(help->lblLink, Qt::LeftButton);
    QCOMPARE(fake.addresses.last(), QStringLiteral("http://changed.example/pellmore/educat.php"));
    // Other buttons and the other labels open nothing, and nothing else happens.
    QTest::mouseClick(help->lblLink, Qt::RightButton);
    QTest::mouseClick(help->Label3, Qt::LeftButton);
    QTest::mouseClick(help->Label6, Qt::LeftButton);
    // Still the two first clicks and the one on the changed caption.
    QCOMPARE(fake.addresses.size(), 3);
    QVERIFY(fake.messages.isEmpty());
    // The link does not take on another colour once it has been clicked.
    QCOMPARE(help->lblLink->palette().color(QPalette::WindowText), QColor(0, 0, 255));
}

// ---- the About window -----------------------------------------------------------------------------

void AboutTest::aboutOpensInPlaceOfTheWelcomeWindow() {
    FakePlatform fake;
    Frame f(&fake);
    QVERIFY(f.frame.isOpen(WindowId::frmWelcome));
    f.frame.mnuAbout->trigger();
    auto* about = f.frame.formAs<shell::frmAbout>(WindowId::frmAbout);
    QVERIFY(about);
    QVERIFY(!f.frame.isOpen(WindowId::frmWelcome));
    QCOMPARE(f.frame.activeForm(), about);
    QCOMPARE(about->windowTitle(), QStringLiteral("About Arcwise"));
    QCOMPARE(f.subOf(WindowId::frmAbout)->windowTitle(), QStringLiteral("About Arcwise"));
    QCOMPARE(about->lblTitle->text(), QStringLiteral("Arcwise"));
    QCOMPARE(about->lblVersion->text(), QStringLiteral("Version 4.0.0"));
    const QString crlf = QStringLiteral("\r\n");
    QCOMPARE(about->lblDescription->text(), shell::maker::copyrightNotice() + crlf + crlf +
                                                QStringLiteral("PELLMORE") + crlf + shell::maker::street() +
                                                crlf + shell::maker::town());
    QCOMPARE(about->lblDisclaimer->text(), shell::maker::distributionNotice());
    QCOMPARE(about->lblLink->text(), shell::maker::homePage());
    QCOMPARE(about->lblLink->pos(), QPoint(104, 160)); // 1560, 2400 twips
    QVERIFY(about->lblLink->font().underline());
    QCOMPARE(about->cmdSysInfo->text(), QStringLiteral("&System Info..."));
    // At its design size, 5865 x 4125 twips, not maximized; the main menu stays.
    QVERIFY(!f.subOf(WindowId::frmAbout)->isMaximized());
    QCOMPARE(about->size(), QSize(391, 275));
    QCOMPARE(menuCaptions(f.frame), (QStringList{"Help", "Field 1", "Field 2", "About", "Exit"}));
    // OK has the focus, System Info comes next.
    QVERIFY(QTest::qWaitForWindowActive(&f.frame));
    // Qt reports no focus widget while none of its windows is active, hence the wait before this
    // check.
    QCOMPARE(QApplication::focusWidget(), about->cmdOK);
    QCOMPARE(about->cmdOK->nextInFocusChain(), about->cmdSysInfo);
}

void AboutTest::aboutKeys_data() {
    // The last column decides two things at once: a key either closes the window without a
    // message, or presses System Info, which shows the message and leaves the window open.
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("closes");

    QTest::newRow("Enter on OK") << "cmdOK" << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
    QTest::newRow("keypad Enter on OK") << "cmdOK" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
    QTest::newRow("Esc on OK") << "cmdOK" << int(Qt::Key_Escape) << int(Qt::NoModifier) << true;
    // Esc acts as OK whichever button has the focus, while Enter in the next row presses the
    // focused button.
    QTest::newRow("Esc on System Info is still OK")
        << "cmdSysInfo" << int(Qt::Key_Escape) << int(Qt::NoModifier) << true;
    QTest::newRow("Enter on System Info presses it")
        << "cmdSysInfo" << int(Qt::Key_Return) << int(Qt::NoModifier) << false;
    QTest::newRow("Alt+S from OK presses System Info")
        << "cmdOK" << int(Qt::Key_S) << int(Qt::AltModifier) << false;
}

void AboutTest::aboutKeys() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, closes);

    FakePlatform fake; // no registry at all: System Info ends in its message
    Frame f(&fake);
    f.frame.open(WindowId::frmAbout);
    QVERIFY(QTest::qWaitForWindowActive(&f.frame));
    auto* about = f.frame.formAs<shell::frmAbout>(WindowId::frmAbout);
    QPushButton* button = focus == QLatin1String("cmdOK") ? about->cmdOK : about->cmdSysInfo;
    button->setFocus();
    // Makes sure the key below goes to the intended button, as keyClick is sent to whatever has
    // the focus.
    QCOMPARE(QApplication::focusWidget(), button);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    // An access key animates its button's click, which lands a moment later.
    QTRY_COMPARE(fake.messages, closes ? QStringList{} : QStringList{kUnavailable});
    // For a key that closes, the wait above ends at once because the message list is empty from
    // the start. The window must therefore be closed by the time keyClick returns.
    QCOMPARE(f.frame.isOpen(WindowId::frmAbout), !closes);
    QCOMPARE(f.frame.isOpen(WindowId::frmWelcome), closes);
    if (!closes) {
        QCOMPARE(fake.messageTitles, QStringList{QStringLiteral("Arcwise")});
        QCOMPARE(f.frame.activeForm(), about); // and it stays usable
    }
}

void AboutTest::okBringsTheWelcomeWindowBackEmpty() {
    FakePlatform fake;
    Frame f(&fake);
    // The version is there after start-up; the check further down expects it to be missing from
    // the welcome window that OK brings back.
    QCOMPARE(f.frame.formAs<shell::frmWelcome>(WindowId::frmWelcome)->Label5->text(),
             QStringLiteral("Version 4.0.0"));
    f.frame.mnuAbout->trigger();
    QTest::mouseClick(f.frame.formAs<shell::frmAbout>(WindowId::frmAbout)->cmdOK, Qt::LeftButton);

    QVERIFY(!f.frame.isOpen(WindowId::frmAbout));
    auto* welcome = f.frame.formAs<shell::frmWelcome>(WindowId::frmWelcome);
    QVERIFY(welcome);
    QCOMPARE(f.frame.activeForm(), welcome);
    QVERIFY(f.subOf(WindowId::frmWelcome)->isMaximized());
    QCOMPARE(welcome->Label5->text(), QString());
    // The welcome window alone: the About window is really gone, not just hidden.
    QCOMPARE(f.subWindows(), 1);
}

void AboutTest::aboutAgainDoesNothing() {
    FakePlatform fake;
    Frame f(&fake);
    f.frame.mnuAbout->trigger();
    auto* about = f.frame.formAs<shell::frmAbout>(WindowId::frmAbout);
    // A mark to recognise the window by. A window built anew or loaded again would show its
    // version here, even if the new object happened to have the same address.
    about->lblVersion->setText(QStringLiteral("changed"));
    const QPoint where = f.subOf(WindowId::frmAbout)->pos();
    f.frame.mnuAbout->trigger();
    QCOMPARE(f.frame.formAs<shell::frmAbout>(WindowId::frmAbout), about);
    QCOMPARE(about->lblVersion->text(), QStringLiteral("changed"));
    QCOMPARE(f.subOf(WindowId::frmAbout)->pos(), where);
    QVERIFY(!f.frame.isOpen(WindowId::frmWelcome));
    QCOMPARE(f.subWindows(), 1);
}

void AboutTest::aboutSeparatorAndLogo() {
    FakePlatform fake;
    Frame f(&fake);
    f.frame.open(WindowId::frmAbout);
    auto* about = f.frame.formAs<shell::frmAbout>(WindowId::frmAbout);
    const QImage img = testsupport::grab(about);
    // The separator at 2760 twips (pixel row 184): grey over white, from 225 and 240 twips on.
    QCOMPARE(img.pixelColor(200, 184), QColor(128, 128, 128));
    QCOMPARE(img.pixelColor(200, 185), QColor(255, 255, 255));
    QCOMPARE(img.pixelColor(15, 184), QColor(128, 128, 128));
    QCOMPARE(img.pixelColor(15, 185), about->palette().color(QPalette::Window));
    QCOMPARE(img.pixelColor(16, 185), QColor(255, 255, 255));
    // Together with the row below the separator this fixes its thickness at exactly two pixels.
    QCOMPARE(img.pixelColor(200, 183), about->palette().color(QPalette::Window));
    QCOMPARE(img.pixelColor(200, 186), about->palette().color(QPalette::Window));
    // The small logo, in a box of its own size plus the border, at 120, 240 twips.
    QCOMPARE(about->picIcon->pixmap().size(), QSize(83, 71));
    // 120 and 240 twips are 8 and 16 pixels. The border adds 2 pixels on each side, so the picture
    // of 83 by 71 needs a box of 87 by 75.
    QCOMPARE(about->picIcon->geometry(), QRect(8, 16, 87, 75));
}

void AboutTest::aboutLinkOpensTheHomePage() {
    FakePlatform fake;
    Frame f(&fake);
    f.frame.open(WindowId::frmAbout);
    auto* about = f.frame.formAs<shell::frmAbout>(WindowId::frmAbout);
    QTest::mouseClick(about->lblLink, Qt::LeftButton);
    QCOMPARE(fake.addresses, QStringList{shell::maker::homePage()});
    // Following the link does not count as OK: the window stays open.
    QVERIFY(f.frame.isOpen(WindowId::frmAbout));
}

// The test class is defined in a source file rather than a header, so the code moc generates for
// it has to be included after the class, as the next line does.
QTEST_MAIN(AboutTest)
#include "tst_about.moc"
