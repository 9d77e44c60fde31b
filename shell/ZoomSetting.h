#pragma once

#include "CommandLine.h"

class QSettings;

namespace shell {

class MDIForm1;

// The zoom a user chose with the keys is kept in the user's settings under "zoom" and is where the
// next start opens, so that a classroom computer set to 150 % once stays there.

// The zoom a start opens at: what --zoom asks for, when given, for this run only; otherwise the
// step remembered in `settings`, or 100 % when none is.
StartZoom openingZoom(const StartZoom& asked, const QSettings& settings);

// Remembers in `settings` every zoom chosen in `frame` with the zoom keys (Ctrl+0 included).
void rememberZoomChoices(MDIForm1& frame, QSettings& settings);

} // namespace shell
