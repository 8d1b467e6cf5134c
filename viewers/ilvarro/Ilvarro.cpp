// Ilvarro: a classical prescription book, its introduction and its text by chapters.
#include "BookViewer.h"
#include "Unit1.h"

int main() { return RunBookViewer(Form1, nullptr); }
