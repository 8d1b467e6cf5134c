// What the tests of the six lookup programs share: the table of what each program's window must
// show and do, and a fixture that starts the program's real window offscreen with message boxes
// and opened addresses recorded.
//
// Each test executable holds one program (its TForm1); TCM_LOOKUP_PROGRAM names it, and
// ThisProgram() is its row of the table. The records are those of lookup/tests/fixtures/.
#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "SearchFields.h"
#include "SysUtils.h"
#include "TestHooks.h"
#include "Unit1.h"

// A visible grid column after a layout: field name and width in pixels.
using TShownColumn = std::pair<String, int>;

struct TProgramCase {
  String name;
  String caption;
  int clientWidth;
  int clientHeight;
  int tabCount;
  std::vector<int> panelWidths;
  String searchPrompt;  // the search box's text at start
  String copyFile;      // the temporary copy's name in the temporary folder
  int recordCount;
  std::vector<TShownColumn> listColumns;
  std::vector<TShownColumn> searchColumns;
  String hitKeyword;
  int hitCount;
  String missKeyword;
  bool guarded;
  bool clickEmptiesBox;
  bool enterMakesDefault;
  // Link control -> the address its click opens with the version text "9.9 测试".
  std::vector<std::pair<String, String>> links;
  // The fields each search compares (Varnel: one row a mode), in the record table.
  std::vector<TSearchedFields> searched;
  // A statement whose records have one field fewer than the grid click reads.
  String tooFewFields;
};

const TProgramCase& ThisProgram();

// The program's window, created as its start-up routine creates it, before every test.
class LookupWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Selects the program's style and creates the window (runs FormCreate) into Form1.
  void StartWindow();
  // Closes the window by its close path and destroys it.
  void CloseWindow();

  // The visible columns of the grid, in order, with their widths.
  std::vector<TShownColumn> ShownColumns() const;
  String Panel(int index) const { return Form1->StatusBar1->Panels(index)->Text(); }
  // Types `text` over the search box's text and clicks "搜索".
  void Search(const String& text);
  // Clicks a data cell of row `recNo` (1-based) of the grid.
  void ClickRecord(int recNo);
  // Presses the copy button "复制".
  void PressCopy();
  // The messages shown so far (text only).
  std::vector<String> Messages() const;

 public:
  // The temporary folder the program writes its copy into.
  static String TempFolder();
  // The folder of the test executable (the program's folder), with its trailing separator.
  static String ProgramFolder();

 protected:
  TMessageBoxRecorder boxes;
  std::vector<String> opened;
};
