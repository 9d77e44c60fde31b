#include "ChildForm.h"

#include "MDIForm1.h"

#include <FormBuilder.h>
#include <Style.h>

namespace shell {

ChildForm::ChildForm(MDIForm1& frame, WindowId id) : frame_(frame), id_(id) {
    // The design's backgrounds are fixed; its text and control colours are the standard scheme's,
    // whatever scheme the desktop uses, so that every text reads on its background.
    setPalette(lab::designPalette());
}

void ChildForm::applyZoom() { lab::FormBuilder::applyZoom(this); }

void ChildForm::Show() { frame_.showForm(this); }

QAction* ChildForm::menuEntry(const char* name, const QString& caption) {
    auto* action = new QAction(caption, this);
    action->setObjectName(QLatin1String(name));
    return action;
}

} // namespace shell
