#pragma once

#include <QProcessEnvironment>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>

namespace shell {

// The zoom a start asks for with --zoom: a step in percent, or the largest that fits the screen.
struct StartZoom {
    int percent = 100;
    bool fit = false;
    // Whether --zoom was given: it then overrides the zoom the user chose last, for this run.
    bool asked = false;
};

// What a start asks for: the windows, or an answer on the terminal and an exit status.
struct StartAnswer {
    bool openWindows = false;
    int exitStatus = 0;
    QString standardOutput;
    QString standardError;
    StartZoom zoom;
};

// The zoom to start at: the step asked for, or for "fit" the largest step at which a design of
// `designTwips` fits a screen's available area of `available` pixels, less the frame's title and menu
// bars, `frameHeight` pixels together.
int startZoomPercent(const StartZoom& zoom, QSize available, int frameHeight, QSizeF designTwips);

// Reads the arguments (the program's path first) and the environment before any window system is
// reached. --help and --version answer; an unknown option, a stray argument or a start with no display
// to show the windows on ends with an error. Qt's own options (-platform, -style, -reverse, ...) are
// let through for QApplication, which reads them itself.
StartAnswer readCommandLine(const QStringList& arguments, const QProcessEnvironment& environment);

// For main, before QApplication exists: reads argv with readCommandLine and prints the answer. Returns
// the exit status when the program ends here, nothing when it goes on to open its windows at `zoom`.
std::optional<int> answerCommandLine(int argc, char* argv[], StartZoom& zoom);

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
