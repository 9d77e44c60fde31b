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

namespace field2 {

// Field 2: a projectile fired from the ground at an angle of elevation.
class frmField2 : public shell::ChildForm {
    Q_OBJECT
public:
    frmField2(shell::MDIForm1& frame, lab::Program& program);

    QList<QAction*> menuEntries() const override { return {mnuThe2, mnuHelp, mnuExe, mnuExit}; }
    void Form_Load() override;
    void uncovered(const QRegion& region) override { surface->eraseDrawing(region); }

    void Command1_Click(); // Start/Plot
    void Command3_Click(); // Clear
    void Command2_Click(); // Reset
    void Command4_Click(); // New Problem
    void Command5_Click(); // Answer
    void HScroll1_Change();
    void VScroll1_Change();
    void mnuThe2_Click();
    void mnuHelp_Click();
    void mnuExe_Click();
    void mnuExit_Click();

    lab::Surface* surface;
    // Copy and save of the plot as a picture and a table.
    lab::PlotMenu* plotMenu;

    QPushButton* Command1;
    QPushButton* Command3;
    QPushButton* Command2;
    QPushButton* Command4;
    QPushButton* Command5;

    QLineEdit* Text1;  // launch angle A, degrees
    QLineEdit* Text2;  // launch velocity v, metres per second
    QLineEdit* Text3;  // number of time intervals n
    QLineEdit* Text6;  // the time interval a plot shows
    QLineEdit* Text4;  // horizontal magnifier H, twips per metre
    QLineEdit* Text5;  // vertical magnifier V, twips per metre
    QLineEdit* Text11; // interval whose answers are wanted
    QLineEdit* Text7;  // horizontal reading of the vertical red line, metres
    QLineEdit* Text8;  // vertical reading of the horizontal red line, metres
    QLineEdit* Text9;  // horizontal answer
    QLineEdit* Text10; // vertical answer

    QGroupBox* Frame1;
    QGroupBox* Frame2;
    QGroupBox* Frame3;
    QGroupBox* Frame4;
    QGroupBox* Frame5;
    QGroupBox* Frame6;
    QRadioButton* Option1; // None
    QRadioButton* Option2; // Interval Only
    QRadioButton* Option3; // Time Only
    QRadioButton* Option4; // Time/Interval
    QRadioButton* Option7; // Vertical Only
    QRadioButton* Option5; // Horizontal and Vertical
    QRadioButton* Option6; // Horizontal Only

    QScrollBar* HScroll1;
    QScrollBar* VScroll1;

    lab::LineControl* Line1; // ground
    lab::LineControl* Line2; // vertical red crosshair
    lab::LineControl* Line3; // horizontal red crosshair

    QAction* mnuThe2;
    QAction* mnuHelp;
    QAction* mnuExe;
    QAction* mnuExit;

private:
    void drawLaunchMarker();
    // The answers' distances for interval slot i, as a screen reader says them: every digit the
    // answer boxes show, or for a dot of the plot the short form a listener can follow.
    enum class Digits { Every, Spoken };
    QString distances(double i, Digits digits) const;

    lab::Program& program_;
};

} // namespace field2
