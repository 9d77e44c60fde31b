// The bare Qt Widgets page the web benchmark weighs Arcwise against: a main window with a menu bar of
// five menus and one MDI child, in the welcome window's cyan so that the benchmark sees it painted
// as it sees Arcwise's welcome.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPalette>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    for (const char* name : {"Help", "Field 1", "Field 2", "About", "Exit"})
        window.menuBar()->addMenu(QString::fromLatin1(name));
    auto* area = new QMdiArea(&window);
    window.setCentralWidget(area);
    auto* child = new QWidget;
    child->setAutoFillBackground(true);
    QPalette palette = child->palette();
    palette.setColor(QPalette::Window, QColor(192, 255, 255));
    child->setPalette(palette);
    area->addSubWindow(child)->showMaximized();
    window.showMaximized();
    return QApplication::exec();
}
