#pragma once

#include <ChildForm.h>
#include <PlotMenu.h>
#include <Program.h>
#include <Surface.h>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace field1 {

// Field 1: a projectile fired horizontally from the top of an elevation.
class frmField : public shell::ChildForm {
    Q_OBJECT
public:
    frmField(shell::MDIForm1& frame, lab::Program& program);

    QList<QAction*> menuEntries() const override { return {mnuEqua, mnuHelp, mnuExer, mnuExit}; }
    void Form_Load() override;
    void uncovered(const QRegion& region) override { surface->eraseDrawing(region); }

    void cmdStart_Click();
    void Command1_Click(); // Clear
    void Command3_Click(); // Reset
    void Command2_Click(); // Answers
    void Command4_Click(); // New Problem
    void HScroll1_Change();
    void VScroll1_Change();
    void VScroll2_Change();

    lab::Surface* surface;
    // Copy and save of the plot as a picture and a table.
    lab::PlotMenu* plotMenu;

    QPushButton* cmdStart;
    QPushButton* Command3;
    QPushButton* Command1;
    QPushButton* Command4;
    QPushButton* Command2;

    QLineEdit* Text5; // flight time T, seconds
    QLineEdit* Text4; // Y magnifier M, twips per metre
    QLineEdit* Text3; // velocity v, metres per second
    QLineEdit* Text8; // second whose answers are wanted
    QLineEdit* Text1; // horizontal scale reading
    QLineEdit* Text2; // vertical scale reading
    QLineEdit* Text6; // horizontal answer
    QLineEdit* Text7; // vertical answer

    QGroupBox* Frame1;
    QGroupBox* Frame2;
    QGroupBox* Frame3;
    QGroupBox* Frame4;
    QRadioButton* Option1; // Vertical Only
    QRadioButton* Option2; // Horizontal Only
    QRadioButton* Option3; // Horizontal and Vertical
    QRadioButton* Option7; // None
    QRadioButton* Option6; // Time

    QScrollBar* HScroll1;
    QScrollBar* VScroll1;
    QScrollBar* VScroll2;

    lab::LineControl* Line1;
    lab::LineControl* Line2;
    lab::LineControl* Line3; // floor
    lab::LineControl* Line6; // horizontal crosshair
    lab::LineControl* Line7; // vertical crosshair
    lab::LineControl* Line4;
    lab::LineControl* Line8;
    lab::LineControl* Line11;
    lab::LineControl* Line5;
    lab::LineControl* Line10;

    QAction* mnuEqua;
    QAction* mnuHelp;
    QAction* mnuExer;
    QAction* mnuExit;

private:
    void drawLaunchMarker(double radius);
    // The answers' distances for time slot k, as a screen reader says them: every digit the
    // answer boxes show, or for a dot of the plot the short form a listener can follow.
    enum class Digits { Every, Spoken };
    QString distances(double k, Digits digits) const;

    lab::Program& program_;
};

} // namespace field1
