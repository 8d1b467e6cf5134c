// Where a program lives: its own folder, shared by the lookup programs and the book viewers.
#pragma once

#include "Forms.h"

// The folder of the running executable, without a trailing separator.
String ProgramFolder();
