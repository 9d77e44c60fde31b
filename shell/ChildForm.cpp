#include "ChildForm.h"

#include "MDIForm1.h"

namespace shell {

ChildForm::ChildForm(MDIForm1& frame, WindowId id) : frame_(frame), id_(id) {}

void ChildForm::Show() { frame_.showForm(this); }

QAction* ChildForm::menuEntry(const char* name, const QString& caption) {
    auto* action = new QAction(caption, this);
    action->setObjectName(QLatin1String(name));
    return action;
}

} // namespace shell
