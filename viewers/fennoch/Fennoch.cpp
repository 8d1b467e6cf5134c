// Fennoch: a classical book on food therapy, its introduction and its text by volumes.
#include "BookViewer.h"
#include "Unit1.h"

int main() { return RunBookViewer(Form1, nullptr); }
