#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

namespace shell {

// What a start asks for: the windows, or an answer on the terminal and an exit status.
struct StartAnswer {
    bool openWindows = false;
    int exitStatus = 0;
    QString standardOutput;
    QString standardError;
};

// Reads the arguments (the program's path first) and the environment before any window system is
// reached. --help and --version answer; an unknown option, a stray argument or a start with no display
// to show the windows on ends with an error. Qt's own options (-platform, -style, -reverse, ...) are
// let through for QApplication, which reads them itself.
StartAnswer readCommandLine(const QStringList& arguments, const QProcessEnvironment& environment);

// For main, before QApplication exists: reads argv with readCommandLine and prints the answer. Returns
// the exit status when the program ends here, nothing when it goes on to open its windows.
std::optional<int> answerCommandLine(int argc, char* argv[]);

// Held while QApplication reaches the window system. A display that is named but cannot be reached (an
// X server or Wayland compositor that is not running) makes Qt give up with a fatal message and abort;
// while this lives, the program says so in one sentence instead and ends with status 1. Qt's other
// messages pass through as before.
class WindowSystemStart {
public:
    explicit WindowSystemStart(const char* programPath);
    ~WindowSystemStart();
    WindowSystemStart(const WindowSystemStart&) = delete;
    WindowSystemStart& operator=(const WindowSystemStart&) = delete;
};

} // namespace shell
