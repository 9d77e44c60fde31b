// The platform layer of Windows, run on Windows or under Wine: the registry read against keys this
// test writes, the program starter and the shell's link opening with a small program of ours that
// leaves a note when it runs, the file test, and the message box read from its own dialog.

#include <Platform.h>
#include <SysInfo.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace pf = shell::platform;

namespace {

// The test's own key under HKEY_CURRENT_USER, which needs no administrator rights; one per process,
// so that runs side by side do not meet.
QString testKey() {
    return QStringLiteral("Software\\Pellmore\\Arcwise platform test %1").arg(GetCurrentProcessId());
}
constexpr std::uint32_t kHKeyCurrentUser = 0x80000001u;

std::string native(const QString& path) { return QDir::toNativeSeparators(path).toLocal8Bit().toStdString(); }

struct RegistryValue {
    DWORD type = REG_NONE;
    QByteArray data; // as the registry holds it, NUL included where there is one
};

RegistryValue text(const QByteArray& s, DWORD type = REG_SZ) { return {type, s + '\0'}; }

RegistryValue number(std::uint32_t n) {
    return {REG_DWORD, QByteArray(reinterpret_cast<const char*>(&n), sizeof n)}; // little-endian, as x86
}

// The program built beside this test: it writes its command line to "<its own path>.started".
QString helperProgram() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("platform_test_helper.exe"));
}

// What a message box showed, read from its dialog by another thread while it is open.
struct SeenBox {
    bool found = false;
    std::string text;
    std::vector<std::string> buttons; // the visible ones
    int icons = 0;                    // icon controls that hold an icon
};

BOOL CALLBACK readChild(HWND child, LPARAM param) {
    auto* seen = reinterpret_cast<SeenBox*>(param);
    if (!IsWindowVisible(child))
        return TRUE;
    char className[64] = {};
    GetClassNameA(child, className, sizeof className);
    char caption[256] = {};
    GetWindowTextA(child, caption, sizeof caption);
    const LONG style = GetWindowLongA(child, GWL_STYLE);
    if (lstrcmpiA(className, "Button") == 0)
        seen->buttons.emplace_back(caption);
    else if (lstrcmpiA(className, "Static") == 0 && (style & SS_TYPEMASK) == SS_ICON) {
        // Wine keeps an empty icon control in every box; Windows makes one only for an icon.
        DWORD_PTR icon = 0;
        if (SendMessageTimeoutA(child, STM_GETICON, 0, 0, SMTO_ABORTIFHUNG, 5000, &icon) && icon)
            ++seen->icons;
    }
    return TRUE;
}

} // namespace

Q_DECLARE_METATYPE(RegistryValue)

class PlatformWin32Test : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void registryRead_data();
    void registryRead();
    void registryReadFromTheMachineKeys();
    void starterRunsAProgramWhosePathHasBlanks();
    void linkOpensThroughTheShell();
    void fileTest_data();
    void fileTest();
    void messageBoxShowsTheTextTitleAndOkOnly();

private:
    HKEY key_ = nullptr;
};

void PlatformWin32Test::init() {
    QCOMPARE(RegCreateKeyExA(HKEY_CURRENT_USER, testKey().toLocal8Bit().constData(), 0, nullptr, 0,
                             KEY_ALL_ACCESS, nullptr, &key_, nullptr),
             LONG(ERROR_SUCCESS));
}

void PlatformWin32Test::cleanup() {
    RegCloseKey(key_);
    key_ = nullptr;
    RegDeleteTreeA(HKEY_CURRENT_USER, testKey().toLocal8Bit().constData());
    RegDeleteTreeA(HKEY_CLASSES_ROOT, "arcwise-platform-test");
}

void PlatformWin32Test::registryRead_data() {
    QTest::addColumn<RegistryValue>("written"); // REG_NONE: no value written
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("keyVal");
    QTest::addColumn<bool>("raises");

    const QByteArray path = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\msinfo32.exe";
    QTest::newRow("a path with blanks") << text(path) << true << QString::fromLatin1(path) << false;
    QTest::newRow("an empty string") << text("") << true << QString() << false;
    QTest::newRow("a number as its decimal text") << number(4000000000u) << true << QStringLiteral("4000000000")
                                                  << false;
    // Other types are read but leave the text as it came.
    QTest::newRow("an expandable string") << text("%ProgramFiles%\\x", REG_EXPAND_SZ) << true
                                          << QStringLiteral("before") << false;
    QTest::newRow("no such value") << RegistryValue{} << false << QString() << false;
    // The buffer holds 1024 bytes: 1023 characters and their NUL fit, one more does not.
    QTest::newRow("1023 characters") << text(QByteArray(1023, 'a')) << true << QString(1023, QLatin1Char('a'))
                                     << false;
    QTest::newRow("1024 characters") << text(QByteArray(1024, 'a')) << false << QString() << false;
    QTest::newRow("1024 bytes without a NUL") << RegistryValue{REG_BINARY, QByteArray(1024, 'b')} << true
                                              << QString() << true;
}

void PlatformWin32Test::registryRead() {
    QFETCH(RegistryValue, written);
    QFETCH(bool, read);
    QFETCH(QString, keyVal);
    QFETCH(bool, raises);

    if (written.type != REG_NONE)
        QCOMPARE(RegSetValueExA(key_, "Value", 0, written.type,
                                reinterpret_cast<const BYTE*>(written.data.constData()), DWORD(written.data.size())),
                 LONG(ERROR_SUCCESS));

    auto platform = pf::makePlatform();
    QString KeyVal = QStringLiteral("before");
    bool gave = false;
    bool raised = false;
    try {
        gave = shell::GetKeyValue(*platform, kHKeyCurrentUser, testKey(), QStringLiteral("Value"), KeyVal);
    } catch (const shell::KeyValueError&) {
        raised = true;
    }
    QCOMPARE(raised, raises);
    if (!raises) {
        QCOMPARE(gave, read);
        QCOMPARE(KeyVal, keyVal);
    }
    // A key that is not there reads as nothing, whatever was written beside it.
    QString other = QStringLiteral("before");
    QVERIFY(!shell::GetKeyValue(*platform, kHKeyCurrentUser, testKey() + QStringLiteral("\\none"),
                                QStringLiteral("Value"), other));
    QVERIFY(other.isEmpty());
}

void PlatformWin32Test::registryReadFromTheMachineKeys() {
    // HKEY_LOCAL_MACHINE, where the launcher looks, read through the same calls: every Windows names
    // its version there ("6.1", "10.0", ...).
    auto platform = pf::makePlatform();
    QString version;
    QVERIFY(shell::GetKeyValue(*platform, pf::kHKeyLocalMachine,
                               QStringLiteral("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion"),
                               QStringLiteral("CurrentVersion"), version));
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d+\\.\\d+$")).match(version).hasMatch(), qPrintable(version));
}

void PlatformWin32Test::starterRunsAProgramWhosePathHasBlanks() {
    // A folder name that a command line would split at its blank, with a semicolon and a quote.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString dir = root.filePath(QStringLiteral("sys info; x 'y'"));
    QVERIFY(QDir().mkpath(dir));
    const QString program = dir + QStringLiteral("/tool.exe");
    QVERIFY(QFile::copy(helperProgram(), program));

    auto platform = pf::makePlatform();
    QVERIFY(platform->startProgram(native(program)));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(program + QStringLiteral(".started")), 30000);
    QVERIFY(!platform->startProgram(native(root.filePath(QStringLiteral("none.exe")))));
    QVERIFY(!platform->startProgram(std::string()));
}

void PlatformWin32Test::linkOpensThroughTheShell() {
    // An address scheme of the test's own, whose open command is the helper program: the shell hands
    // it the address as the browser would get it. Registered among the machine's classes, where Wine
    // looks (it does not read the user's own), which takes an administrator on Windows.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString program = root.filePath(QStringLiteral("browser.exe"));
    QVERIFY(QFile::copy(helperProgram(), program));
    HKEY scheme = nullptr;
    if (RegCreateKeyExA(HKEY_CLASSES_ROOT, "arcwise-platform-test", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &scheme,
                        nullptr) != ERROR_SUCCESS)
        QSKIP("registering an address scheme takes an administrator");
    RegSetValueExA(scheme, "URL Protocol", 0, REG_SZ, reinterpret_cast<const BYTE*>(""), 1);
    const QByteArray command = "\"" + QByteArray::fromStdString(native(program)) + "\" \"%1\"";
    QCOMPARE(RegSetKeyValueA(scheme, "shell\\open\\command", nullptr, REG_SZ, command.constData(),
                             DWORD(command.size() + 1)),
             LONG(ERROR_SUCCESS));
    RegCloseKey(scheme);

    auto platform = pf::makePlatform();
    platform->openAddress("arcwise-platform-test://www.pellmore.example/");
    QFile note(program + QStringLiteral(".started"));
    QTRY_VERIFY_WITH_TIMEOUT(note.exists() && note.size() > 0, 30000);
    QVERIFY(note.open(QIODevice::ReadOnly));
    QVERIFY2(note.readAll().contains("arcwise-platform-test://www.pellmore.example/"), "the address was not handed on");
}

void PlatformWin32Test::fileTest_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("ordinary");
    QTest::newRow("ordinary file") << QStringLiteral("MSINFO32.EXE") << true;
    QTest::newRow("folder") << QStringLiteral("folder") << false;
    QTest::newRow("hidden file") << QStringLiteral("hidden.exe") << false;
    QTest::newRow("system file") << QStringLiteral("system.exe") << false;
    QTest::newRow("missing") << QStringLiteral("missing.exe") << false;
}

void PlatformWin32Test::fileTest() {
    QFETCH(QString, name);
    QFETCH(bool, ordinary);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    for (const char* file : {"MSINFO32.EXE", "hidden.exe", "system.exe"}) {
        QFile f(root.filePath(QLatin1String(file)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QVERIFY(SetFileAttributesA(native(root.filePath(QStringLiteral("hidden.exe"))).c_str(), FILE_ATTRIBUTE_HIDDEN));
    QVERIFY(SetFileAttributesA(native(root.filePath(QStringLiteral("system.exe"))).c_str(), FILE_ATTRIBUTE_SYSTEM));
    QVERIFY(QDir(root.path()).mkdir(QStringLiteral("folder")));
    auto platform = pf::makePlatform();
    QCOMPARE(platform->isOrdinaryFile(native(root.filePath(name))), ordinary);
}

void PlatformWin32Test::messageBoxShowsTheTextTitleAndOkOnly() {
    const std::string title = "Arcwise " + std::to_string(GetCurrentProcessId());
    const std::string message = "System Information Is Unavailable At This Time";
    SeenBox seen;
    // The box is modal and runs its own loop: another thread finds it by its title, reads it and
    // presses OK. It gives up after a minute, and the box then stays until the test times out.
    std::thread reader([&] {
        for (int tries = 0; tries < 600; ++tries) {
            if (HWND box = FindWindowA("#32770", title.c_str())) {
                seen.found = true;
                char text[512] = {};
                GetDlgItemTextA(box, 0xFFFF, text, sizeof text); // the text's control in every message box
                seen.text = text;
                EnumChildWindows(box, readChild, reinterpret_cast<LPARAM>(&seen));
                PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    auto platform = pf::makePlatform();
    platform->showMessage(message, title);
    reader.join();

    QVERIFY(seen.found);
    QCOMPARE(QString::fromStdString(seen.text), QString::fromStdString(message));
    QCOMPARE(seen.buttons.size(), size_t(1));
    QCOMPARE(QString::fromStdString(seen.buttons.front()).remove(QLatin1Char('&')), QStringLiteral("OK"));
    QCOMPARE(seen.icons, 0);
}

QTEST_GUILESS_MAIN(PlatformWin32Test)
#include "tst_platform_win32.moc"
