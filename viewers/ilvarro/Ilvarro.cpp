// Ilvarro: a classical prescription book, its introduction and its text by chapters.
#include "BookViewer.h"
#include "ProgramEntry.h"
#include "Unit1.h"

void RunProgram() { RunBookViewer(Form1, nullptr); }
