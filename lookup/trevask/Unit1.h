// Trevask's main window: prescriptions, each shown under bracketed headings.
#pragma once

#include "LookupForm.h"

class TForm1 : public TLookupForm {
 public:
  explicit TForm1(TComponent* owner);

  void DBGrid1CellClick(TColumn* Column);
};

extern TForm1* Form1;
