// The platform layer on systems other than Windows. Web addresses open through Qt's desktop
// services, programs start detached from an argument list (never through a shell), and a small
// stand-in registry tells the system-information launcher where a desktop information tool lives.

#include "Platform.h"
#include "QtMessageBox.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <cstring>
#include <set>

namespace shell::platform {

namespace {

QString fromAnsi(const std::string& text) {
    return QString::fromLocal8Bit(text.data(), qsizetype(text.size()));
}

// The one key the stand-in registry holds, where the launcher looks first for the tool's command.
constexpr char kToolKey[] = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr char kToolValue[] = "PATH";

// Desktop programs that show what the computer is made of, the closest to a system-information
// tool, in order of preference: HardInfo (a system profiler), the KDE Info Center, and GNOME's
// System Monitor. The first one found on the PATH is the tool.
const QStringList kInformationTools{QStringLiteral("hardinfo"), QStringLiteral("kinfocenter"),
                                    QStringLiteral("gnome-system-monitor")};

QString informationTool() {
    for (const QString& name : kInformationTools) {
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

class QtPlatform final : public Platform {
public:
    void openAddress(const std::string& address) override {
        QDesktopServices::openUrl(QUrl(fromAnsi(address), QUrl::TolerantMode));
    }

    // The stand-in registry: one key, whose "PATH" value holds the full path of the information tool
    // found on the PATH at the moment of the query, and only while there is one. Names are matched
    // without regard to case, as the registry matches them.
    long openKey(std::uint32_t root, const std::string& subKey, std::uint32_t options, std::uint32_t access,
                 KeyHandle& key) override {
        Q_UNUSED(options);
        Q_UNUSED(access);
        key = {};
        if (root != kHKeyLocalMachine ||
            fromAnsi(subKey).compare(QLatin1String(kToolKey), Qt::CaseInsensitive) != 0)
            return kFileNotFound;
        key = nextHandle_++;
        open_.insert(key);
        return kSuccess;
    }

    long queryValue(KeyHandle key, const std::string& valueName, std::uint32_t& type, unsigned char* data,
                    std::uint32_t& size) override {
        if (!open_.contains(key))
            return kInvalidHandle;
        if (fromAnsi(valueName).compare(QLatin1String(kToolValue), Qt::CaseInsensitive) != 0)
            return kFileNotFound;
        const QString tool = informationTool();
        if (tool.isEmpty())
            return kFileNotFound;
        QByteArray bytes = tool.toLocal8Bit();
        bytes.append('\0');
        if (std::uint32_t(bytes.size()) > size) {
            size = std::uint32_t(bytes.size());
            return kMoreData;
        }
        std::memcpy(data, bytes.constData(), size_t(bytes.size()));
        size = std::uint32_t(bytes.size());
        type = kRegSz;
        return kSuccess;
    }

    long closeKey(KeyHandle key) override { return open_.erase(key) ? kSuccess : kInvalidHandle; }

    bool startProgram(const std::string& command) override {
        // The command is the program's full path; it is handed over as one argument of its own, so
        // blanks or shell characters in it mean nothing.
        const QString program = fromAnsi(command);
        if (program.isEmpty())
            return false;
        return QProcess::startDetached(program, QStringList());
    }

    bool isOrdinaryFile(const std::string& path) override {
        // Hidden files are those whose name starts with a dot; there are no system files here.
        const QFileInfo info(fromAnsi(path));
        return info.exists() && info.isFile() && !info.isHidden();
    }

    void showMessage(const std::string& text, const std::string& title) override {
        showQtMessage(fromAnsi(text), fromAnsi(title));
    }

private:
    KeyHandle nextHandle_ = 1;
    std::set<KeyHandle> open_;
};

} // namespace

std::unique_ptr<Platform> makePlatform() { return std::make_unique<QtPlatform>(); }

} // namespace shell::platform
