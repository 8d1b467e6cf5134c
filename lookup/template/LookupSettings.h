// The table of constants that makes one of the eight database programs out of the shared window
// template (LookupForm.h). Each program's Unit1.cpp holds one such table; everything that differs
// between the programs and is not a handler of the program's own is a row here.
#pragma once

#include <utility>
#include <vector>

#include "System.h"

// A column layout of the record grid, applied right after every open of the record query.
enum class TGridLayout {
  Title,    // hide column 0, hide column 2, column 1 300 pixels wide
  Trevask,  // hide 0; 1 150 wide, 2 and 3 200 wide; hide 4 to 14
  PaiLie,   // Osmyra: a click on the invisible Button_PaiLie (hide 0 and 1, every column 100 wide)
};

// A search statement and the text of Varnel's mode box that selects it ("" when there is no box).
struct TSearchStatement {
  String mode{};
  String statement{};  // every comparison names the parameter place ":P"
};

// One "search text -> replacement" step of a rewrite chain; chains run in order.
using TRewrite = std::pair<String, String>;

struct LookupSettings {
  String productCode{};       // the word after "v=" in every web link
  String databaseResource{};  // resource of type "mdb" holding the database: "_", "ResBuild", "data"
  // The temporary copy's file suffix, beginning with a separator ("\\_Varnel.dll"); empty for the
  // programs that keep their database beside the program.
  String fileSuffix{};
  String captionSeparator{};                         // between the definition's caption and the version text
  String captionEnding{};                            // after the version text (" [免费版]")
  String firstQuery{};                               // the creation handler's first full query
  String listStatement{};                            // the refresh's full list
  std::vector<TSearchStatement> searchStatements{};  // one, or one a mode (Varnel)
  String reloadStatement{};                          // after a search that found nothing
  TGridLayout listLayout = TGridLayout::Title;
  TGridLayout searchLayout = TGridLayout::Title;
  std::vector<String> keywordStrips{};  // removed from the keyword in this order (Varnel)
  bool startupGuard = true;             // false: start-up failures reach the default error box
  bool versionPanel = false;            // the refresh also writes panel 1 (Mirrask, Tolvery)
  String webPath = "/?v=";              // Button_Web's path and query before the product code
};
