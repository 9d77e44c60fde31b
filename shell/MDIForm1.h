#pragma once

#include "ChildForm.h"
#include "WindowId.h"

#include <Program.h>

#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <vector>

class QMdiArea;
class QMdiSubWindow;

namespace shell {

// The frame: the main window whose client area holds every other window. It owns the window
// rules: each child exists at most once, opening builds it afresh from its design, opening an open
// one does nothing, closing destroys it, and the menu bar follows the active child.
class MDIForm1 : public QMainWindow, public lab::ZoomHolder {
    Q_OBJECT
public:
    using Factory = std::function<ChildForm*(MDIForm1&)>;

    explicit MDIForm1(lab::Program& program);
    ~MDIForm1() override;

    lab::Program& program() const { return program_; }
    // The program's zoom, which every window in the frame is laid out at.
    const lab::Zoom& zoom() const override { return program_.zoom; }

    void registerWindow(WindowId id, Factory factory);

    // Builds, loads, shows and activates a closed window; does nothing for an open one or an id
    // with no registered window.
    void open(WindowId id);
    // Destroys an open window; does nothing for a closed one.
    void close(WindowId id);
    using QMainWindow::close;
    bool isOpen(WindowId id) const { return forms_.contains(id); }
    ChildForm* form(WindowId id) const { return forms_.value(id); }
    template <class F> F* formAs(WindowId id) const { return qobject_cast<F*>(form(id)); }
    // The active child, or none.
    ChildForm* activeForm() const;
    // Makes an open child the active one, as the window system's next-window command would.
    void activate(WindowId id);
    // Shows a form that is being loaded (its load actions draw on it).
    void showForm(ChildForm* form);

    // Start-up: sets the application title, opens the welcome window and writes its version line.
    void Form_Load();
    // Takes the keyboard to the first entry of the menu bar (F10).
    void focusMenuBar();
    // Zooms the whole program to the step nearest `percent` (Ctrl+Plus, Ctrl+Minus, Ctrl+0): every
    // open window is laid out again from its design at the new size, and its drawing is erased.
    void setZoom(int percent);
    // "Exit": ends the program at once, whatever is open.
    void mnuExit_Click();

    QAction* mnuHelp1 = nullptr;
    QAction* mnuField1 = nullptr;
    QAction* mnufield2 = nullptr;
    QAction* mnuAbout = nullptr;
    QAction* mnuExit = nullptr;

    // How the program ends; the platform's end by default (ProgramEnd.h), tests may watch it.
    std::function<void()> endProgram;
    // Told the zoom a user chose with the zoom keys, after it is set; main remembers it.
    std::function<void(int)> zoomChosen;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void subWindowActivated(QMdiSubWindow* window);
    // Puts the keyboard into the window in front where it is neither there nor on the menu bar.
    void keepKeyboardIn(QMdiSubWindow* window);
    void updateMenus();
    // Gives the keyboard back from the menu bar after a choice or Esc.
    void leaveMenuBar();
    void closeAll();
    QMdiSubWindow* subWindowOf(const ChildForm* form) const;
    void tellUncovered(const QRegion& areaRegion, const ChildForm* except);
    // Fixes a design-sized form at its design size at the zoom, and its shown window around it.
    void fitDesignSize(ChildForm* form, QMdiSubWindow* sub);
    void zoomMenuBar();

    lab::Program& program_;
    QMdiArea* mdiArea_;
    QHash<WindowId, Factory> factories_;
    QHash<WindowId, ChildForm*> forms_;
    QHash<QMdiSubWindow*, QRect> lastGeometry_;
    // Open children, least recently active first.
    std::vector<WindowId> history_;
    QList<QAction*> ownMenu_;
    // What had the keyboard when F10 took it to the menu bar.
    QPointer<QWidget> keyboardBeforeMenuBar_;
    bool closingChild_ = false;
    bool wasMinimized_ = false;
};

} // namespace shell
