#pragma once

class QStyle;

namespace lab {

// The program's widget style: Fusion, the same on every desktop, with its standard icons drawn
// once and kept (every child window's frame asks for the same few).
QStyle* makeStyle();

} // namespace lab
