# Loaded by Orca from its settings folder when it starts. The screen-reader tests read Orca's debug
# file while Orca runs, so every line is written out as soon as Orca writes it.
import orca.debug

if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
