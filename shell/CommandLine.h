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

} // namespace shell
