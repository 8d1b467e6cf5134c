// Text steps of the record display that several lookup programs share: chains of rewrites and
// the bracketed heading form of Osmyra and Trevask (deciphering is in DecipheredText.h).
#pragma once

#include <vector>

#include "LookupSettings.h"
#include "System.h"

// Applies each rewrite of `chain` in order, each replacing every occurrence of its search text
// (exact letter case, one pass from the left, inserted text not scanned again).
String ApplyRewrites(String text, const std::vector<TRewrite>& chain);

// One line of a headed record text: the heading, then the field at `position`.
struct THeading {
  String heading;
  int position;
  bool deciphered;
};

// The closing line that follows the headed lines: "【推荐】Corvath http://" + maker host + "/".
String RecommendationLine();
