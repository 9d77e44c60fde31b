#include <CommandLine.h>
#include <Field1Windows.h>
#include <Field2Windows.h>
#include <Fonts.h>
#include <InstructionWindows.h>
#include <MDIForm1.h>
#include <PlatformAnnouncements.h>
#include <Program.h>
#include <ShellWindows.h>
#include <SoundDevice.h>
#include <Style.h>
#include <Translations.h>
#include <Twips.h>
#include <ZoomSetting.h>

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QStyle>

#include <optional>

int main(int argc, char* argv[]) {
    // Read before QApplication exists: --help and --version need no display, and without one
    // QApplication would abort.
    shell::StartZoom zoom;
    if (const std::optional<int> status = shell::answerCommandLine(argc, argv, zoom))
        return *status;

    std::optional<shell::WindowSystemStart> start(std::in_place, argv[0]);
    QApplication app(argc, argv);
    start.reset();
    lab::installTranslators(app);
    // Lets a desktop shell tie the window to its installed entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.pellmore.Arcwise"));
    QApplication::setStyle(lab::makeStyle());
    lab::installFontSubstitutions();

    // The user's settings, in the desktop's usual place for them, under the names the sound switch
    // keeps its own in; the application keeps its own name, by which screen readers find it.
    QSettings settings(QSettings::UserScope, QLatin1String(lab::kOrganizationName),
                       QLatin1String(lab::kApplicationTitle));
    zoom = shell::openingZoom(zoom, settings);

    // Zoom "fit" shows both fields whole inside the frame: the screen's available area less the
    // frame's title bar and menu bar. A menu bar is made to be measured only then.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const auto frameHeight = [] {
        QMenuBar menuBar;
        menuBar.addAction(QStringLiteral("Help"));
        return QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight) + menuBar.sizeHint().height();
    };
    const QRect fields = field1::designExtent().united(field2::designExtent());
    lab::Program program;
    program.zoom.setPercent(shell::startZoomPercent(
        zoom, screen ? screen->availableGeometry().size() : QSize(), zoom.fit ? frameHeight() : 0,
        QSizeF(fields.right() + 1, fields.bottom() + 1)));
    // Opened on the first tone, closed after the windows.
    lab::SoundDevice soundDevice;
    program.sound.setOutput(&soundDevice);
    shell::MDIForm1 frame(program);
    // Screen readers hear the announcements the system's way where it has one (UI Automation).
    shell::PlatformAnnouncements announcements(frame);
    shell::rememberZoomChoices(frame, settings);
    shell::registerWindows(frame);
    field1::registerWindows(frame);
    field2::registerWindows(frame);
    instructions::registerWindows(frame);

    // Its load actions open the welcome window inside it before it first shows.
    frame.Form_Load();
    frame.showMaximized();
    return QApplication::exec();
}
