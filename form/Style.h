#pragma once

#include <QPalette>

class QStyle;

namespace lab {

// The program's widget style: Fusion, the same on every desktop, with its standard icons drawn
// once and kept (every child window's frame asks for the same few), and frames drawn with their
// border through the middle of the caption's line, the caption breaking it.
QStyle* makeStyle();

// The colours of the standard light scheme, which the windows' fixed backgrounds were chosen
// against: every role is set, so no colour of a desktop scheme, dark or light, reaches a window
// that carries it.
QPalette designPalette();

// Where a frame's caption and border lie, in the frame's own pixels: the caption starts a little
// way in at the top, and the border's top edge runs through the middle of the caption's line.
struct FrameGeometry {
    int captionLeft;
    int borderTop;
};
FrameGeometry frameGeometry(int captionLineHeight);

} // namespace lab
