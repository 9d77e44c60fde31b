#pragma once

// The page's mirror of the program's accessibility (AccessibilityWeb.cpp): Qt for the web draws into
// a canvas and tells the browser nothing of its controls, so the mirror keeps hidden elements of the
// page in step with the program's accessible objects, for the browser's screen readers.

#include <string>

namespace shell::platform {

// Starts the mirror, over the canvas the program draws in, once; nothing where the address asks for
// the program without it (?a11y=off, for the benchmarks). True while the mirror runs.
bool startWebAccessibility();

// Hands `text` (UTF-8) to the page's live region, which screen readers speak without the focus
// moving.
void announceOnPage(const char* text);

// The mirror's pass run now, which the page otherwise runs once the browser has drawn its frame:
// what the program did since the last pass reaches the page. For the tests, which hold the browser's
// own turn until they are done.
void runWebAccessibilityPass();

// What differs between the page's mirror and a whole walk of the accessible objects as they are now
// (after the pending changes have reached the page); empty where nothing does. For the tests.
std::string webAccessibilityDrift();

} // namespace shell::platform
