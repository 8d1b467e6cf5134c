// What each of the eight lookup windows shows before anyone touches it, as one table a program:
// the frame (border, border icons, position on the screen, no DPI scaling, client size), the
// fixed texts (tabs, buttons, labels, the search box, the version field, combo entries, the
// release notes) and the control sizes that the window definition fixes.
#pragma once

#include "Forms.h"

// Checks `form` (the program's main window, TCM_LOOKUP_PROGRAM, just created) against its row.
void ExpectWindowDefinition(TForm* form);
