// The page's own texts, in English, each by its key; the page shows them in the program's language
// from the translations the build writes beside them (arcwise-translations.js). lupdate reads this
// file with the program's sources, so that the texts are translated in translations/*.ts, in the
// context WebPage, with the program's own. A text is added or removed here alone; the page shows a
// text where an element has its key in data-text.
"use strict";

function QT_TRANSLATE_NOOP(context, text) {
  return text;
}

var arcwisePageTexts = {
  title: QT_TRANSLATE_NOOP("WebPage", "Arcwise"),
  help: QT_TRANSLATE_NOOP("WebPage", "F10 takes the keyboard to the menu bar; where the browser keeps F10 for itself, press Alt+M. Browser zoom (Ctrl+Plus) makes the laboratory larger."),
  readers: QT_TRANSLATE_NOOP("WebPage", "With a screen reader, keep its focus (forms) mode on in the laboratory: Tab and Shift+Tab move between the controls, the arrow keys choose among options and step along the plot's dots, P plays the flight and M turns its sound off or on."),
  loading: QT_TRANSLATE_NOOP("WebPage", "Loading Arcwise\u2026"),
  progress: QT_TRANSLATE_NOOP("WebPage", "Loaded: %1 %"),
  starting: QT_TRANSLATE_NOOP("WebPage", "Starting Arcwise\u2026"),
  unsupportedTitle: QT_TRANSLATE_NOOP("WebPage", "This browser cannot run Arcwise"),
  unsupported: QT_TRANSLATE_NOOP("WebPage", "Arcwise in the browser needs WebAssembly and WebGL. Please use a recent Chrome, Edge, Firefox or Safari with hardware acceleration allowed, or install the desktop program for Linux or Windows."),
  failedTitle: QT_TRANSLATE_NOOP("WebPage", "Arcwise stopped"),
  failed: QT_TRANSLATE_NOOP("WebPage", "The program stopped: %1"),
  ended: QT_TRANSLATE_NOOP("WebPage", "Arcwise has ended"),
  again: QT_TRANSLATE_NOOP("WebPage", "Start Arcwise again"),
};
