// Zendrel: 200 medicinal wine recipes, each shown from its page beside the program.
#include "BookViewer.h"
#include "Unit1.h"

int main() { return RunBookViewer(Form1, "常用Zendrel200配方制法"); }
