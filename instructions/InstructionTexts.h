#pragma once

#include <WindowId.h>

#include <optional>
#include <span>

namespace instructions {

// One label of an instruction window: its name, its box in twips within the window's client area,
// and its caption, written in English and marked for translation in its window's context.
struct LabelRow {
    const char* name;
    int left;
    int top;
    int width;
    int height;
    const char* caption;
};

// An instruction window: a title, labels of fixed text, and an "Exit" that closes the window and,
// for some, then opens the field it belongs to.
struct InstructionDesign {
    shell::WindowId id;
    // The translation context of the window's title and captions.
    const char* context;
    const char* title;
    std::span<const LabelRow> labels;
    std::optional<shell::WindowId> openAfterExit;
};

// The six instruction windows of the two fields.
std::span<const InstructionDesign> instructionDesigns();

} // namespace instructions
