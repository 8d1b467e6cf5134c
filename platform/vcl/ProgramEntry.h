// The entry of a program. Each program defines its start-up routine `RunProgram` in its own
// <Program>.cpp; the process entry `main` (ProgramMain.cpp, library program_main, linked into
// every program) only calls it. A test links the program's file without program_main and runs
// the routine itself, with the program's real window class.
#pragma once

// The program's start-up routine: initialises the application, selects the style, sets the
// title, creates the main window and runs the message loop until the main window closes.
void RunProgram();
