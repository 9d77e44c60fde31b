#pragma once

#include "ChildForm.h"
#include "LinkLabel.h"
#include "Platform.h"

#include <Program.h>

class QLabel;
class QPushButton;

namespace shell {

// The About window: title, version, the maker's lines, a link to the maker's home page and the
// system-information launcher. While it is open it takes the welcome window's place.
class frmAbout : public ChildForm {
    Q_OBJECT
public:
    frmAbout(MDIForm1& frame, lab::Program& program, platform::Platform& platform);

    bool opensMaximized() const override { return false; }
    QSize designClientSize() const override { return {5865, 4125}; }
    void Form_Load() override;
    void applyZoom() override;

    void cmdOK_Click();
    void cmdSysInfo_Click();
    void lblLink_Click();

    QLabel* picIcon;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblDescription;
    LinkLabel* lblLink;
    QLabel* lblDisclaimer;
    QPushButton* cmdOK;
    QPushButton* cmdSysInfo;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showIcon();

    lab::Program& program_;
    platform::Platform& platform_;
};

} // namespace shell
