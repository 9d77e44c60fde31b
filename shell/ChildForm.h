#pragma once

#include "WindowId.h"

#include <QAction>
#include <QList>
#include <QRegion>
#include <QSize>
#include <QWidget>

namespace shell {

class MDIForm1;

// The content of one child window of the frame. A form is built from its design in its
// constructor; the frame runs Form_Load after building it and then shows it.
class ChildForm : public QWidget {
    Q_OBJECT
public:
    ChildForm(MDIForm1& frame, WindowId id);

    WindowId id() const { return id_; }

    // The form's own menu entries; empty means it has no menu bar and the frame's own shows.
    virtual QList<QAction*> menuEntries() const { return {}; }
    // Maximized forms fill the frame; the others open at their design client size.
    virtual bool opensMaximized() const { return true; }
    // The design client size in twips, for forms that do not open maximized.
    virtual QSize designClientSize() const { return {4680, 3195}; }
    // Load actions, run each time the window opens.
    virtual void Form_Load() {}
    // The frame tells a form which of its pixels were uncovered by a window going away or moving.
    virtual void uncovered(const QRegion& region) { Q_UNUSED(region); }
    // Lays the form out again from its design at the zoom now set; its drawing is erased.
    virtual void applyZoom();

protected:
    // Shows the window now, for load actions that draw on it.
    void Show();
    MDIForm1& frame() const { return frame_; }
    // A menu entry owned by this form.
    QAction* menuEntry(const char* name, const QString& caption);

private:
    MDIForm1& frame_;
    WindowId id_;
};

} // namespace shell
