#pragma once

#include "InstructionTexts.h"

#include <ChildForm.h>

class QLabel;

namespace instructions {

// Any of the instruction windows, shown from its design: labels of fixed text on white, and a
// menu bar that is the single entry "Exit".
class frmInstruction : public shell::ChildForm {
    Q_OBJECT
public:
    frmInstruction(shell::MDIForm1& frame, const InstructionDesign& design);

    QList<QAction*> menuEntries() const override { return {mnuExit}; }

    // Closes the window, then opens the field it stood in for, if any.
    void mnuExit_Click();

    QLabel* label(const char* name) const;

    void applyZoom() override;

    QAction* mnuExit;

private:
    // Grows the labels whose captions need more lines than their design boxes hold.
    void fitLabels();

    const InstructionDesign& design_;
};

// The height a label needs so that none of its wrapped lines is cut: its design height, or more
// where the font in use wraps the caption onto more lines than the box holds. Pixels.
int fittedHeight(const QLabel& label, int designHeight);

} // namespace instructions
