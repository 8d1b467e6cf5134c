// Helpers for driving a book viewer's window offscreen as a person would: clicking list
// entries and labels, pressing keys, reading what a memo shows, recording opened addresses.
#pragma once

#include <stdexcept>
#include <vector>

#include "Forms.h"
#include "StdCtrls.h"

// Records every address the program opens through the shell while it exists.
class OpenedAddresses {
 public:
  OpenedAddresses();
  ~OpenedAddresses();
  OpenedAddresses(const OpenedAddresses&) = delete;
  OpenedAddresses& operator=(const OpenedAddresses&) = delete;
  const std::vector<String>& List() const { return list_; }

 private:
  std::vector<String> list_;
};

// Shows `form` offscreen and lets it lay itself out.
void ShowOffscreen(TForm* form);

// A left mouse click on entry `index` of `list` (scrolled into view first).
void ClickListEntry(TListBox* list, int index);
// A left mouse click in the middle of `control`.
void ClickControl(TControl* control);
// A key press (Qt key code) to the control that has the focus in `control`.
void PressKey(TWinControl* control, int qtKey);

// The 0-based number of the line at the top of `memo`'s view (lines as the memo's Lines count
// them, whatever word wrap does to them on screen).
int TopLineInView(TMemo* memo);
// Whether the line `line` (0-based) is at least partly in `memo`'s view.
bool LineInView(TMemo* memo, int line);

// Whether `control`'s widget (or a part of it) has the keyboard focus.
bool HasFocus(TWinControl* control);

// The folder of the running test executable, without a trailing separator.
String TestProgramFolder();

// Where a component of a window stands: its parent's name and its bounds (-1: not checked).
struct Placement {
  const char* name;
  const char* parent;
  int left, top, width, height;
};
// Checks each placement against the components of `form` (test expectations, one per value).
void ExpectPlacements(TForm* form, const std::vector<Placement>& placements);

// Closes the main window the two ways a person can: its "退出" button or the window's close box.
enum class CloseWay { ExitButton, CloseBox };
void CloseMainWindow(TForm* form, TButton* exitButton, CloseWay way);
// "ExitButton" or "CloseBox", for test names.
const char* CloseWayName(CloseWay way);

// The row of a table of expected values whose `program` member is the program this test
// executable is built for (VIEWER_PROGRAM). Raises std::logic_error when the table has none.
template <class Row, size_t N>
const Row& ProgramRow(const Row (&rows)[N]) {
  for (const Row& row : rows)
    if (String(row.program) == VIEWER_PROGRAM) return row;
  throw std::logic_error(String("no expected values for ") + VIEWER_PROGRAM);
}
