#pragma once

#include "ChildForm.h"

class QLabel;

namespace shell {

// The welcome window: a display with no actions of its own.
class frmWelcome : public ChildForm {
    Q_OBJECT
public:
    explicit frmWelcome(MDIForm1& frame);

    void applyZoom() override;

    QLabel* Label3;   // "Arcwise"
    QLabel* Picture1; // the logo
    QLabel* Label5;   // the version line, written by start-up only
    QLabel* Label4;   // copyright notice
    QLabel* Label1;   // "Pellmore Software"
};

} // namespace shell
