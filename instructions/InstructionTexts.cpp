/*
 * Holds the wording and layout of the instruction windows as constant tables, one table of labels
 * per window, and gathers them into a single list of designs. registerWindows() walks that list,
 * and frmInstruction builds a window from the design it is given. Each label's name must be unique
 * in its table, since frmInstruction finds the widget by it, and the number after "Label" sets the
 * stacking: in kTheory1, Label8 starts at 5040 while Label7 reaches to 3840 + 1335 = 5175, so the
 * boxes overlap and the higher number keeps the raised "2" on top. Heights are minimums, because
 * fitLabels() may grow a box but never moves it.
 */
#include "InstructionTexts.h"

#include <QtGlobal>

namespace instructions {

using shell::WindowId;

namespace {

// Each window's labels, from top to bottom: name, left, top, width, height (twips) and caption.
// Under English the captions are shown exactly as written here, doubled and trailing blanks and
// all. The exponent labels' "2" is no word and is not translated.

// Field 1's information window.
const LabelRow kHelp2[] = {
    {"Label1", 480, 0, 9135, 1455,
     QT_TRANSLATE_NOOP(
         "instructions::frmHelp2",
         "1. Field 1 represents a projectile fired in the horizontal position from the top of an "
         "elevation. Its motion in the horizontal direction is determined only by its horizontal "
         "velocity. Its  motion in the vertical direction is determined by the law of gravity. "
         "The combination of these two motions produce its trajectory.")},
    {"Label2", 480, 1560, 9375, 1095,
     QT_TRANSLATE_NOOP("instructions::frmHelp2",
                       "2.Movememt of the horizontal and vertical red lines is controlled by the two slides. "
                       "The position of the projectile is displayed. You can determine the accuracty of your "
                       "measurement by clicking on the Answer button")},
    {"Label3", 480, 2760, 9495, 975,
     QT_TRANSLATE_NOOP(
         "instructions::frmHelp2",
         "3.The Start/Plot button is used to display the position of the projectile. You may plot "
         "the horizontal motion only, the vertical motion only, or the combination of the "
         "horizontal and vertical motions.")},
    {"Label6", 480, 4080, 8175, 855,
     QT_TRANSLATE_NOOP(
         "instructions::frmHelp2",
         "4. If the plot is erased while you are moving the red lines, it can be re-plotted using "
         "the Plot button. ")},
    {"Label7", 480, 5040, 9255, 735,
     QT_TRANSLATE_NOOP(
         "instructions::frmHelp2",
         "5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset "
         "button to return to the original values of the instructional sample.")},
    {"Label4", 480, 6000, 9375, 1095,
     QT_TRANSLATE_NOOP("instructions::frmHelp2",
                       "6. To determine the exact  position Answer, use the interval option and plot the "
                       "projectile. Enter the interval value in the Time Interval space and then click the "
                       "Answer button to see the results.")},
    {"Label5", 480, 7320, 9015, 735,
     QT_TRANSLATE_NOOP("instructions::frmHelp2",
                       "7. The floor position (black line) can be adjusted using the far right slide.")},
};

// Field 1's equations window.
// The exponent labels Label8 and Label12 each hold a "2" at the right end of their formula
// label and a little higher, so that the formula reads as a square.
const LabelRow kTheory1[] = {
    {"Label1", 480, 360, 9015, 1095,
     QT_TRANSLATE_NOOP(
         "instructions::frmTheory1",
         "1. The horizontal position of the projectile is determined by the horizontal velocity. "
         "The equation of motion is:  ")},
    {"Label2", 3840, 1440, 975, 375, QT_TRANSLATE_NOOP("instructions::frmTheory1", "x = vt")},
    {"Label3", 2400, 2040, 3375, 375,
     QT_TRANSLATE_NOOP("instructions::frmTheory1", "x = the horizontal distance")},
    {"Label4", 2400, 2520, 3255, 375,
     QT_TRANSLATE_NOOP("instructions::frmTheory1", "v = the horizontal velocity")},
    {"Label5", 2400, 3000, 1215, 375, QT_TRANSLATE_NOOP("instructions::frmTheory1", "t = time")},
    {"Label6", 600, 3600, 9015, 855,
     QT_TRANSLATE_NOOP(
         "instructions::frmTheory1",
         "2. The vertical position of the projectile is determine by the vertical velocity. This "
         "in turn is determined soley by the force of gravity. The equation of motion is:")},
    {"Label8", 5040, 4440, 255, 255, "2"},
    //: A formula: keep its width, since a raised "2" stands where it ends.
    {"Label7", 3840, 4560, 1335, 375, QT_TRANSLATE_NOOP("instructions::frmTheory1", "y = 1/2 gt")},
    {"Label9", 2640, 5160, 3135, 375,
     QT_TRANSLATE_NOOP("instructions::frmTheory1", "y = the vertical distance")},
    {"Label12", 4320, 5520, 255, 255, "2"},
    //: A formula: keep its width, since a raised "2" stands where it ends.
    {"Label10", 2640, 5640, 1695, 375, QT_TRANSLATE_NOOP("instructions::frmTheory1", "g = 9.8 m/sec")},
    {"Label11", 2640, 6240, 1095, 255, QT_TRANSLATE_NOOP("instructions::frmTheory1", "t = time")},
    {"Label13", 720, 7080, 8535, 615,
     QT_TRANSLATE_NOOP("instructions::frmTheory1",
                       "3. The combination of these two motions produces the equation of the path of flight "
                       "which is a parabolic function.")},
};

// Field 1's exercises window.
const LabelRow kHelp4[] = {
    {"Label1", 1080, 360, 7935, 615,
     QT_TRANSLATE_NOOP(
         "instructions::frmHelp4",
         "1. Click the New Problem button when you have mastered the use of the various tools on "
         "Field 1. This will give you a new projectile")},
    {"Label2", 1080, 1200, 7815, 1095,
     QT_TRANSLATE_NOOP(
         "instructions::frmHelp4",
         "2. Adjust the time and Y-Magnifier so that the trajectory fills the whole field. Raise "
         "or lower the floor so that the last position of the projectile shows the projectile "
         "resting on the floor.")},
    {"Label11", 1080, 2400, 7695, 975,
     QT_TRANSLATE_NOOP(
         "instructions::frmHelp4",
         "3. Select one picture of the motion. Move the horizontal and vertical Red lines until "
         "they intersect the picture at the center.")},
    {"Label3", 1080, 3360, 8415, 735,
     QT_TRANSLATE_NOOP("instructions::frmHelp4",
                       "4. Determine the time interval and put that value in the Time Interval box.")},
    {"Label4", 1080, 4200, 8535, 1095,
     QT_TRANSLATE_NOOP(
         "instructions::frmHelp4",
         "5. Click the Answer button to see the exact location of the projectile for the selected "
         "time interval.")},
};

// Field 2's information window.
const LabelRow kHelp5[] = {
    {"Label1", 480, 240, 9135, 1455,
     QT_TRANSLATE_NOOP("instructions::frmHelp5",
                       "1. Field 2 represents a projectile fired at an angle. Its motion in the horizontal "
                       "direction is determined only by its horizontal velocity. Its motion in the vertical "
                       "direction is determined by the law of gravity. The combination of these two motions "
                       "produce its trajectory.")},
    {"Label2", 480, 1560, 9375, 1095,
     QT_TRANSLATE_NOOP("instructions::frmHelp5",
                       "2.Movememt of the horizontal and vertical red lines is controlled by the two slides. "
                       "The position of the projectile is displayed. You can determine the accuracty of your "
                       "measurement by clicking on the Answer button")},
    {"Label3", 480, 2640, 9495, 975,
     QT_TRANSLATE_NOOP("instructions::frmHelp5",
                       "3.The Start/Plot  button is used to display the position of the projectile. You may "
                       "plot the horizontal motion only, the vertical motion only, or the combination of the "
                       "horizontal and vertical motions.")},
    {"Label6", 480, 3720, 8175, 735,
     QT_TRANSLATE_NOOP("instructions::frmHelp5",
                       "4. If the graph is erased while you are moving the red lines, it can be re-plotted "
                       "using the Start/Plot button. ")},
    {"Label7", 480, 4560, 9255, 735,
     QT_TRANSLATE_NOOP(
         "instructions::frmHelp5",
         "5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset "
         "button to return to the original values of the sample.")},
    {"Label4", 480, 5400, 9375, 975,
     QT_TRANSLATE_NOOP("instructions::frmHelp5",
                       "6. To determine the exact  position values, use the interval option and plot the "
                       "projectile. Enter  the interval value in the Time Interval space and then click the "
                       "Answer button to see the results.")},
    {"Label5", 480, 6480, 9375, 735,
     QT_TRANSLATE_NOOP("instructions::frmHelp5",
                       "7. The horizontal and vertical amplifiers can be used to adjust the position of the "
                       "trajectory on the screen. ")},
};

// Field 2's equations window.
// Label8 holds the "2" of "gt" squared on the formula's own line; Label12 the raised "2" of
// metres per second squared.
const LabelRow kThe2[] = {
    {"Label1", 480, 120, 9015, 615,
     QT_TRANSLATE_NOOP(
         "instructions::frmthe2",
         "1. The horizontal position of the projectile is determined by the horizontal velocity. "
         "The equation of motion is:  ")},
    {"Label2", 3840, 840, 1695, 375, QT_TRANSLATE_NOOP("instructions::frmthe2", "x = (vcosA)t")},
    {"Label3", 2400, 1200, 3375, 375,
     QT_TRANSLATE_NOOP("instructions::frmthe2", "x = the horizontal distance")},
    {"Label4", 2400, 1440, 5775, 375,
     QT_TRANSLATE_NOOP("instructions::frmthe2", "v = the velocity  at which the projectile is fired")},
    {"Label17", 1800, 1800, 4335, 255,
     QT_TRANSLATE_NOOP("instructions::frmthe2", "vcosA = the horizontal velocity")},
    {"Label14", 2400, 2160, 6255, 375,
     QT_TRANSLATE_NOOP("instructions::frmthe2", "A = the initial angle of elevation of the projectile")},
    {"Label5", 2400, 2520, 1215, 375, QT_TRANSLATE_NOOP("instructions::frmthe2", "t = time")},
    {"Label6", 600, 2880, 10215, 855,
     QT_TRANSLATE_NOOP(
         "instructions::frmthe2",
         "2. The vertical position of the projectile is determine by the vertical velocity. This "
         "in turn is determined  by the initial vertical velocity and force of gravity. The "
         "equation of motion is:")},
    //: A formula: keep its width, since a raised "2" stands where it ends.
    {"Label7", 3840, 3840, 2415, 375, QT_TRANSLATE_NOOP("instructions::frmthe2", "y = (vsinA)t -1/2 gt")},
    {"Label8", 6120, 3840, 255, 255, "2"},
    {"Label9", 2640, 4320, 3135, 375,
     QT_TRANSLATE_NOOP("instructions::frmthe2", "y = the vertical distance")},
    {"Label16", 2640, 4800, 5775, 375,
     QT_TRANSLATE_NOOP("instructions::frmthe2", "v = the velocity  at which the projectile is fired")},
    {"Label18", 2160, 5280, 4335, 375,
     QT_TRANSLATE_NOOP("instructions::frmthe2", "vsinA = the initial vertical  velocity")},
    {"Label12", 4320, 5640, 255, 255, "2"},
    //: A formula: keep its width, since a raised "2" stands where it ends.
    {"Label10", 2640, 5760, 1695, 375, QT_TRANSLATE_NOOP("instructions::frmthe2", "g = 9.8 m/sec")},
    {"Label15", 2640, 6240, 6615, 375,
     QT_TRANSLATE_NOOP("instructions::frmthe2", "A = the initial angle of elevation of the projectile")},
    {"Label11", 2640, 6600, 1095, 255, QT_TRANSLATE_NOOP("instructions::frmthe2", "t = time")},
    {"Label13", 720, 6960, 8535, 615,
     QT_TRANSLATE_NOOP("instructions::frmthe2",
                       "3. The combination of these two motions produces the equation of the path of flight "
                       "which is a parabolic function.")},
};

// Field 2's exercises window.
const LabelRow kHelp6[] = {
    {"Label1", 1080, 360, 7935, 615,
     QT_TRANSLATE_NOOP(
         "instructions::frmHelp6",
         "1. Click the New Problem button when you have mastered the use of the various tools on "
         "Field 2. This will give you a new projectile")},
    {"Label2", 1080, 1200, 7815, 735,
     QT_TRANSLATE_NOOP(
         "instructions::frmHelp6",
         "2. Adjust the time  intervals and XY-Magnifier so that the trajectory fills the whole "
         "field. ")},
    {"Label11", 1080, 2040, 7695, 735,
     QT_TRANSLATE_NOOP(
         "instructions::frmHelp6",
         "3.Select a picture of the trajectory. Move the horizontal and vertical Red lines until "
         "they intersect the picture at the center")},
    {"Label3", 1080, 2880, 8415, 735,
     QT_TRANSLATE_NOOP("instructions::frmHelp6",
                       "4. Determine the time interval and enter that value in the Time Interval box.")},
    {"Label4", 1080, 3600, 8535, 735,
     QT_TRANSLATE_NOOP(
         "instructions::frmHelp6",
         "5. Click the Answer button to see the exact location of the projectile for the selected "
         "time interval.")},
    {"Label5", 2520, 4560, 5655, 975,
     QT_TRANSLATE_NOOP(
         "instructions::frmHelp6",
         "Note: You may have to use decimal values such as 0.15 or 0.2 for the XY Magnifiers when "
         "the velocity values are very large.")},
};

} // namespace

// The context in each design must be the same string as in the QT_TRANSLATE_NOOP marks of its
// title and its label table. The macro only marks a text for the translation tools; the lookup is
// made under design.context when the window is built, and a text not found there is shown in
// English. A design added to the array is registered without any change to registerWindows(),
// which loops over the result. The last member is what mnuExit_Click() opens once its own window
// is closed: frmHelp2 goes on to frmField, while frmHelp4, with std::nullopt, just closes.
std::span<const InstructionDesign> instructionDesigns() {
    // Field 1's information and equations windows stand in for Field 1 while they are shown, so
    // their Exit opens it again; Field 2's equations window opens Field 2 again, which changes
    // nothing unless Field 2 was closed meanwhile.
    static const InstructionDesign designs[] = {
        {WindowId::frmHelp2, "instructions::frmHelp2",
         QT_TRANSLATE_NOOP("instructions::frmHelp2", "Help 2 - Field 1 Information"), kHelp2,
         WindowId::frmField},
        // Spelled so on purpose: the window's own title, unlike the menu entry that opens it.
        {WindowId::frmTheory1, "instructions::frmTheory1",
         QT_TRANSLATE_NOOP("instructions::frmTheory1", "Projectile Euqations"), kTheory1, WindowId::frmField},
        {WindowId::frmHelp4, "instructions::frmHelp4",
         QT_TRANSLATE_NOOP("instructions::frmHelp4", "Help Exercises"), kHelp4, std::nullopt},
        {WindowId::frmHelp5, "instructions::frmHelp5",
         QT_TRANSLATE_NOOP("instructions::frmHelp5", "Help5 - Field 2 Information"), kHelp5, std::nullopt},
        {WindowId::frmthe2, "instructions::frmthe2",
         QT_TRANSLATE_NOOP("instructions::frmthe2", "Projectile Equations"), kThe2, WindowId::frmField2},
        {WindowId::frmHelp6, "instructions::frmHelp6",
         QT_TRANSLATE_NOOP("instructions::frmHelp6", "Help Exercises"), kHelp6, std::nullopt},
    };
    // The span is a view of the static array and copies nothing. The array has to be static: the
    // factories made in registerWindows() refer to its elements, and each frmInstruction keeps a
    // reference in design_, from which it reads the labels again at every zoom and openAfterExit
    // on Exit. With an ordinary local array those references would dangle as soon as this function
    // returned. The label tables behind the inner spans are at namespace scope, so they last as
    // long. The array is set up on the first call, and later calls give the same elements.
    return designs;
}

} // namespace instructions
