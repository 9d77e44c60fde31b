#include "SysInfo.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace shell {

namespace {

using platform::kHKeyLocalMachine;

// Where the tool is looked for, in this order. The first value is its command; the second a folder
// that holds it.
const QString kToolKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString kToolValue = QStringLiteral("PATH");
const QString kLocationKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
const QString kLocationValue = QStringLiteral("MSINFO");
const QString kToolFile = QStringLiteral("\\MSINFO32.EXE");

constexpr std::uint32_t kBufferSize = 1024;

std::string toAnsi(const QString& text) { return text.toLocal8Bit().toStdString(); }

class StartFailed : public std::runtime_error {
public:
    StartFailed() : std::runtime_error("the program could not be started") {}
};

void start(platform::ProgramStarter& starter, const QString& command) {
    if (!starter.startProgram(toAnsi(command)))
        throw StartFailed();
}

} // namespace

bool GetKeyValue(platform::Registry& registry, std::uint32_t KeyRoot, const QString& KeyName,
                 const QString& SubKeyRef, QString& KeyVal) {
    // Read rights are all a look-up needs; asking for more fails for anyone who is not an
    // administrator.
    platform::KeyHandle hKey{};
    if (registry.openKey(KeyRoot, toAnsi(KeyName), 0, platform::kKeyRead, hKey) != platform::kSuccess) {
        KeyVal.clear();
        return false;
    }
    // Closes the key however this ends, the error below included.
    struct KeyCloser {
        platform::Registry& registry;
        platform::KeyHandle key;
        ~KeyCloser() { registry.closeKey(key); }
    } closer{registry, hKey};

    std::array<unsigned char, kBufferSize> buffer{};
    std::uint32_t size = kBufferSize;
    std::uint32_t type = 0;
    if (registry.queryValue(hKey, toAnsi(SubKeyRef), type, buffer.data(), size) != platform::kSuccess) {
        KeyVal.clear();
        return false;
    }

    // The whole buffer is read as text up to its first NUL; a buffer without one is an error.
    const auto nul = std::find(buffer.begin(), buffer.end(), 0);
    if (nul == buffer.end())
        throw KeyValueError("registry value fills its buffer without a terminating NUL");
    const QString text =
        QString::fromLocal8Bit(reinterpret_cast<const char*>(buffer.data()), nul - buffer.begin());

    switch (type) {
    case platform::kRegSz:
        KeyVal = text;
        break;
    case platform::kRegDword: {
        const std::uint32_t number = std::uint32_t(buffer[0]) | std::uint32_t(buffer[1]) << 8 |
                                     std::uint32_t(buffer[2]) << 16 | std::uint32_t(buffer[3]) << 24;
        KeyVal = QString::number(number);
        break;
    }
    default:
        break; // KeyVal stays as it came
    }
    return true;
}

void StartSysInfo(platform::Platform& platform, const QString& title) {
    // Any failure on the way, an unreadable value or a tool that will not start, ends in the message.
    try {
        QString SysInfoPath;
        if (GetKeyValue(platform, kHKeyLocalMachine, kToolKey, kToolValue, SysInfoPath)) {
            // Started as it stands, without a test first; once this value was read, the second
            // look-up is never tried.
            start(platform, SysInfoPath);
            return;
        }
        if (GetKeyValue(platform, kHKeyLocalMachine, kLocationKey, kLocationValue, SysInfoPath)) {
            if (platform.isOrdinaryFile(toAnsi(SysInfoPath + kToolFile))) {
                SysInfoPath += kToolFile;
                start(platform, SysInfoPath);
                return;
            }
        }
    } catch (const std::exception&) {
    }
    platform.showMessage(toAnsi(QCoreApplication::translate("shell::SysInfo", kSysInfoUnavailable)),
                         toAnsi(title));
}

} // namespace shell
