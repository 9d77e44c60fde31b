#pragma once

#include "ChildForm.h"
#include "LinkLabel.h"
#include "Platform.h"

class QLabel;

namespace shell {

// The general information window: five numbered lines, the maker's contact lines and a link to the
// maker's catalogue page.
class frmhelp : public ChildForm {
    Q_OBJECT
public:
    frmhelp(MDIForm1& frame, platform::WebBrowser& browser);

    QList<QAction*> menuEntries() const override { return {mnuExit}; }
    QSize designClientSize() const override { return {4680, 5370}; }
    void Form_Load() override;

    void lblLink_Click();

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    LinkLabel* lblLink;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6; // the contact lines
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;

    QAction* mnuExit;

private:
    platform::WebBrowser& browser_;
};

} // namespace shell
