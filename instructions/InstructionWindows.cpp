/*
 * Connects the table of instruction designs to the frame by giving it, for each design's id, a
 * factory that builds the matching window.
 */
#include "InstructionWindows.h"

#include "InstructionTexts.h"
#include "frmInstruction.h"

#include <MDIForm1.h>

namespace instructions {

// No window is built here; a frmInstruction comes into being only when a factory is called, with
// the frame passed to that call as its owner.
void registerWindows(shell::MDIForm1& frame) {
    // The loop variable must stay a reference: each factory captures it by reference and so refers
    // to the element in the static array, which outlives the loop. A copy per iteration would be
    // gone by the time a factory used it.
    for (const InstructionDesign& design : instructionDesigns())
        frame.registerWindow(design.id,
                             [&design](shell::MDIForm1& f) { return new frmInstruction(f, design); });
}

} // namespace instructions
