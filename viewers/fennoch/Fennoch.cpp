// Fennoch: a classical book on food therapy, its introduction and its text by volumes.
#include "BookViewer.h"
#include "ProgramEntry.h"
#include "Unit1.h"

void RunProgram() { RunBookViewer(Form1, nullptr); }
