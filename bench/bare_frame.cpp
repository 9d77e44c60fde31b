// The floor for the program's start: a bare Qt main window with a menu bar of five entries and one
// MDI child, shown maximized, built against the same Qt.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow frame;
    for (const char* entry : {"Help", "Field 1", "Field 2", "About", "Exit"})
        frame.menuBar()->addAction(QString::fromLatin1(entry));
    auto* area = new QMdiArea;
    frame.setCentralWidget(area);
    QMdiSubWindow* child = area->addSubWindow(new QLabel(QStringLiteral("Welcome")));
    child->showMaximized();
    frame.showMaximized();
    return QApplication::exec();
}
