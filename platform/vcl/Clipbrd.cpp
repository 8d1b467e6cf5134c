/*
 * Reads, writes and clears the clipboard through Qt, calling Application->Initialize() before each
 * access because Qt's clipboard needs an existing QApplication.
 */
#include "Clipbrd.h"

#include <QApplication>
#include <QClipboard>

#include "Forms.h"
#include "VclQt.h"

String TClipboard::AsText() const {
  Application->Initialize();
  return FromQString(QApplication::clipboard()->text());
}

void TClipboard::SetAsText(const String& text) {
  Application->Initialize();
  QApplication::clipboard()->setText(ToQString(text));
}

void TClipboard::Clear() {
  Application->Initialize();
  QApplication::clipboard()->clear();
}

TClipboard* Clipboard() {
  static TClipboard clipboard;
  return &clipboard;
}
