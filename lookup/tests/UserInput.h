// Driving a lookup window as a person does, offscreen, through Qt's test events: clicks,
// keystrokes, the wheel, a choice from a combo box's list. Every helper shows the control's
// window first when it is not shown yet, and lets posted events run afterwards.
#pragma once

#include "ComCtrls.h"
#include "Controls.h"
#include "DBGrids.h"
#include "Forms.h"
#include "StdCtrls.h"

// Shows `form` offscreen, makes it the active window and lets it lay itself out.
void ShowWindow(TForm* form);

// A left click, or a double click, in the middle of `control`.
void ClickOn(TControl* control);
void DoubleClickOn(TControl* control);

// Types `text` key by key into the text field of `box` (an edit, or an editable combo box), at
// its caret, after giving it the focus as a person tabbing into it would.
void TypeInto(TWinControl* box, const String& text);
// Gives `box` the focus, selects its whole text (Ctrl+A) and types `text` over it; an empty
// `text` deletes the selection.
void ReplaceText(TWinControl* box, const String& text);
// Presses Enter in `control` (it keeps or gets the focus); the key travels on to the window.
void PressEnter(TWinControl* control);

// Chooses entry `index` of `box`'s list: opens the list (F4), moves to the entry with the
// arrow keys and takes it with Enter.
void ChooseEntry(TComboBox* box, int index);

// A left click on the cell of grid row `row` (0-based, data rows only) in its first visible
// column.
void ClickGridRow(TDBGrid* grid, int row);
// One notch of the wheel over the grid's cells (`delta` as the wheel reports it, 120 a notch
// away from the user). True when the grid consumed the wheel (nothing else handled it).
bool TurnWheel(TDBGrid* grid, int delta);

// A left click on tab `index` of `pages`, which shows that page.
void ClickTab(TPageControl* pages, int index);

// A left click on entry `index` of `list` (scrolled into view first).
void ClickListEntry(TListBox* list, int index);
