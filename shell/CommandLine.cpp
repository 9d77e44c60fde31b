#include "CommandLine.h"

#include <Program.h>
#include <Translations.h>
#include <Twips.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace shell {

namespace {

// Qt's own options. QGuiApplication, QApplication and the X11 platform plugin read them and take
// them out of the arguments, so the program accepts them and leaves them to Qt. Those with a
// description are shown in the help.
struct QtOption {
    const char* name;
    const char* valueName;   // nullptr: a switch
    const char* description; // nullptr: accepted but not shown in the help
};

constexpr QtOption kQtOptions[] = {
    {"platform", "name",
     QT_TRANSLATE_NOOP("CommandLine",
                       "Show the windows through the Qt platform plugin <name>, such as xcb, wayland or "
                       "offscreen.")},
    {"reverse", nullptr, QT_TRANSLATE_NOOP("CommandLine", "Lay the windows out from right to left.")},
    {"style", "style", nullptr},
    {"stylesheet", "file", nullptr},
    {"widgetcount", nullptr, nullptr},
    {"platformpluginpath", "path", nullptr},
    {"platformtheme", "name", nullptr},
    {"plugin", "name", nullptr},
    {"qwindowgeometry", "geometry", nullptr},
    {"qwindowicon", "icon", nullptr},
    {"qwindowtitle", "title", nullptr},
    {"session", "id", nullptr},
    {"testability", nullptr, nullptr},
    // The X11 plugin's own.
    {"display", "display", nullptr},
    {"geometry", "geometry", nullptr},
    {"title", "title", nullptr},
    {"icon", "icon", nullptr},
    {"name", "name", nullptr},
};

class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    static StartAnswer read(const QStringList& arguments, const QProcessEnvironment& environment);
    // The sentence a display that cannot be reached ends the start with.
    static QString unreachableDisplay();

private:
    static bool displayReachable(const QString& platforms, bool displayOption,
                                 const QProcessEnvironment& environment);
};

bool isSet(const QProcessEnvironment& environment, const char* name) {
    return !environment.value(QString::fromLatin1(name)).isEmpty();
}

// An answer on the terminal, and the program ends.
StartAnswer ends(int status, const QString& out, const QString& err) { return {false, status, out, err}; }

// Whether one of the platforms asked for ("wayland;xcb" tries each in turn, "name:arguments" gives a
// plugin its arguments) has a display to reach. With none asked for, Qt takes X11 or, in a Wayland
// session, Wayland, so either will do. Platforms that need no display (offscreen, vnc, eglfs, ...) are
// left to Qt.
bool CommandLine::displayReachable(const QString& platforms, bool displayOption,
                                   const QProcessEnvironment& environment) {
    const bool x11 = displayOption || isSet(environment, "DISPLAY");
    // Without WAYLAND_DISPLAY the Wayland client library tries "wayland-0" in XDG_RUNTIME_DIR.
    const QString runtimeDir = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
    const bool wayland = isSet(environment, "WAYLAND_DISPLAY") || isSet(environment, "WAYLAND_SOCKET") ||
                         (!runtimeDir.isEmpty() && QFileInfo::exists(QDir(runtimeDir).filePath("wayland-0")));

    const QStringList names = platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (names.isEmpty())
        return x11 || wayland;
    for (const QString& entry : names) {
        const QString name = entry.section(QLatin1Char(':'), 0, 0).trimmed();
        if (name.startsWith(QLatin1String("xcb"))) {
            if (x11)
                return true;
        } else if (name.startsWith(QLatin1String("wayland"))) {
            if (wayland)
                return true;
        } else {
            return true;
        }
    }
    return false;
}

namespace {

// The name the program was started by, which its messages begin with; Windows' ".exe" is not part of it.
QString programName(const QString& path) {
    QString name = QFileInfo(path).fileName();
#ifdef Q_OS_WIN
    if (name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        name.chop(4);
#endif
    return name.isEmpty() ? QStringLiteral("arcwise") : name;
}

} // namespace

StartAnswer CommandLine::read(const QStringList& arguments, const QProcessEnvironment& environment) {
    const QString program = programName(arguments.value(0));
    const QString prefix = program + QStringLiteral(": ");

    QCommandLineParser parser;
    // Qt's options are words after one dash (-platform, -reverse); -h and -v stay single letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(tr("Arcwise, a laboratory for the flight of projectiles under gravity.\n"
                                        "Without options it opens its windows on the desktop."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  tr("Print this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     tr("Print the program's name and version and exit."));
    const QCommandLineOption zoom(
        QStringLiteral("zoom"),
        tr("Start at a zoom of <percent>, taken to the nearest of 50, 67, 75, 90, 100, 110, 125, 150, 175, "
           "200, 250 and 300, or with \"fit\" at the largest that shows both fields whole on the screen. "
           "Ctrl+Plus, Ctrl+Minus and Ctrl+0 change the zoom in every window."),
        QStringLiteral("percent"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(zoom);
    for (const QtOption& qt : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.valueName)
            option.setValueName(QString::fromLatin1(qt.valueName));
        if (qt.description)
            option.setDescription(tr(qt.description));
        else
            option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    const auto usageError = [&](const QString& error) {
        return ends(1, {}, prefix + error + QStringLiteral("\n\n") + parser.helpText());
    };
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (parser.isSet(help))
        return ends(0, parser.helpText(), {});
    if (parser.isSet(version)) {
        const QString title = QString::fromLatin1(lab::kApplicationTitle);
        return ends(0, title + QLatin1Char(' ') + lab::Program().versionLine() + QLatin1Char('\n'), {});
    }
    if (!parser.positionalArguments().isEmpty())
        return usageError(tr("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()));
    StartZoom startZoom;
    if (parser.isSet(zoom)) {
        const QString asked = parser.values(zoom).constLast();
        startZoom.asked = true;
        bool isNumber = false;
        const double percent = asked.trimmed().toDouble(&isNumber);
        if (asked == QLatin1String("fit"))
            startZoom.fit = true;
        else if (isNumber && std::isfinite(percent))
            startZoom.percent = lab::nearestZoomStep(percent);
        else
            return usageError(tr("The zoom '%1' is neither a percentage nor \"fit\".").arg(asked));
    }

    // -platform comes before QT_QPA_PLATFORM, as in Qt.
    const QStringList platformOption = parser.values(QStringLiteral("platform"));
    const QString platforms = platformOption.isEmpty() ? environment.value(QStringLiteral("QT_QPA_PLATFORM"))
                                                       : platformOption.constLast();
    if (!displayReachable(platforms, parser.isSet(QStringLiteral("display")), environment))
        return ends(
            1, {},
            prefix +
                tr("there is no display to show the windows on: set DISPLAY for X11 or "
                   "WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.") +
                QLatin1Char('\n'));
    return {true, 0, {}, {}, startZoom};
}

QString CommandLine::unreachableDisplay() {
    return tr("the display could not be reached to show the windows on: check DISPLAY for X11 or "
              "WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.");
}

// The sentence above in the desktop's language: answerCommandLine translates it while its translators
// are installed, since none are when WindowSystemStart is made.
QString unreachableSentence;

// What WindowSystemStart prints, made before Qt is reached, and the handler it stands in for.
QByteArray startFailure;
QtMessageHandler qtMessageHandler = nullptr;

void reportStartFailure(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        qtMessageHandler(type, context, message);
        return;
    }
    std::fwrite(startFailure.constData(), 1, static_cast<std::size_t>(startFailure.size()), stderr);
    std::fflush(stderr);
    // Nothing has been opened that needs closing; returning would abort.
    std::_Exit(1);
}

void write(const QString& text, std::FILE* stream) {
#ifdef Q_OS_WIN
    // Windows' local code page has no room for most of the languages: the answers go out as UTF-8.
    const QByteArray bytes = text.toUtf8();
#else
    const QByteArray bytes = text.toLocal8Bit();
#endif
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

} // namespace

WindowSystemStart::WindowSystemStart(const char* programPath) {
    const QString program = programName(QString::fromLocal8Bit(programPath));
    const QString sentence =
        unreachableSentence.isEmpty() ? CommandLine::unreachableDisplay() : unreachableSentence;
    startFailure = (program + QStringLiteral(": ") + sentence + QLatin1Char('\n')).toLocal8Bit();
    qtMessageHandler = qInstallMessageHandler(reportStartFailure);
}

WindowSystemStart::~WindowSystemStart() { qInstallMessageHandler(qtMessageHandler); }

StartAnswer readCommandLine(const QStringList& arguments, const QProcessEnvironment& environment) {
    return CommandLine::read(arguments, environment);
}

int startZoomPercent(const StartZoom& zoom, QSize available, int frameHeight, QSizeF designTwips) {
    if (!zoom.fit)
        return zoom.percent;
    return lab::fittingZoomStep(QSizeF(available.width(), available.height() - frameHeight), designTwips);
}

std::optional<int> answerCommandLine(int argc, char* argv[], StartZoom& zoom) {
    // QCoreApplication may take arguments of its own out of argv; QApplication must still see them all.
    std::vector<char*> copy(argv, argv + argc);
    copy.push_back(nullptr);
    int count = argc;
    QCoreApplication reader(count, copy.data());
    // The answers speak the desktop's language, as the windows do.
    lab::installTranslators(reader);
    const StartAnswer answer =
        readCommandLine(QCoreApplication::arguments(), QProcessEnvironment::systemEnvironment());
    write(answer.standardOutput, stdout);
    write(answer.standardError, stderr);
    if (answer.openWindows) {
        zoom = answer.zoom;
        unreachableSentence = CommandLine::unreachableDisplay();
        return std::nullopt;
    }
    return answer.exitStatus;
}

} // namespace shell
