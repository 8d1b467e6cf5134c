// Zendrel: 200 medicinal wine recipes, each shown from its page beside the program.
#include "BookViewer.h"
#include "ProgramEntry.h"
#include "Unit1.h"

void RunProgram() { RunBookViewer(Form1, "常用Zendrel200配方制法"); }
