/*
 * Switches the application's look by finding a style sheet among the module's resources and
 * handing it to Qt, while remembering the active name.
 */
#include "Themes.h"

#include <QApplication>
#include <algorithm>
#include <cctype>

#include "Forms.h"
#include "Resources.h"
#include "VclQt.h"

namespace {
String gActiveStyle = "Windows";

String ResourceNameOf(const String& style) {
  String name;
  // Only spaces are dropped, so "Sky 2" gives "SKY2"; the unsigned cast keeps UTF-8 bytes from
  // reaching toupper as negative values.
  for (char c : style)
    if (c != ' ') name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}
}  // namespace

bool TStyleManager::TrySetStyle(const String& name, bool showErrorDialog) {
  Application->Initialize();
  const ResourceBlock* block = FindModuleResource(ResourceNameOf(name), "VCLSTYLE");
  if (!block) {
    if (showErrorDialog)
      ShowPlatformBox(TBoxKind::Error, "Style '" + name + "' not found.", Application->Title(), MB_OK | MB_ICONERROR,
                      false);
    return false;
  }
  QString sheet = QString::fromUtf8(reinterpret_cast<const char*>(block->data), static_cast<qsizetype>(block->size));
  qApp->setStyleSheet(sheet);
  // Reached only after a successful lookup, so a missing style leaves the previous name.
  gActiveStyle = name;
  return true;
}

String TStyleManager::ActiveStyleName() { return gActiveStyle; }
