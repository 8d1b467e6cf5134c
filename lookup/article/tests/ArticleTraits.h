// What the shared article browser tests expect of the program they are built into (Mirrask or
// Tolvery): one table each, in lookup/<program>/tests/Traits.cpp.
#pragma once

#include <vector>

#include "System.h"

struct ArticleTraits {
  String title;                  // the definition's caption and the product code
  String version;                // Edit_SoftVer's text in the definition
  std::vector<int> panelWidths;  // the status bar's panels
  String keyField;               // Article's first field
  String updateMessage;          // shown before the update page
  // The page text of the fixture article "感冒", whose deciphered text is
  // "【病因】#外感风寒#【治法】解表", after the program's rewrites.
  String rewrittenCold;
  // Whether the program rewrites the page text at all ("【" on a new line, "#" removed).
  bool rewritesMarks;
  // The program's own link controls, clicked by name, with the host each opens.
  struct Link {
    String control;
    String host;
  };
  std::vector<Link> links;
};

extern const ArticleTraits kProgram;
