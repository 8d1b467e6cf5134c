// Visual styles. A style is a Qt style sheet carried in the program's resources:
// type "VCLSTYLE", name = the style's name upper-cased without blanks ("Iceberg Classico" ->
// "ICEBERGCLASSICO"), UTF-8 text.
#pragma once

#include "System.h"

class TStyleManager {
 public:
  // Applies the named style to the whole application. When the resource is missing (or is not
  // text), shows the manager's error box if `showErrorDialog` (caption the application title,
  // text "Style '<name>' not found.") and returns false; the look stays as it was.
  static bool TrySetStyle(const String& name, bool showErrorDialog = true);
  // The name of the style in use ("Windows" before any style is set).
  static String ActiveStyleName();
};
