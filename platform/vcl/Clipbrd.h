// The system clipboard, as text.
#pragma once

#include "System.h"

class TClipboard : public TObject {
 public:
  String AsText() const;
  void SetAsText(const String& text);  // CR LF line breaks are kept as the text has them
  void Clear();
};

// The program's one clipboard object.
TClipboard* Clipboard();
