// Trevask's main window: prescriptions, each shown under bracketed headings.
#pragma once

#include "LookupForm.h"

class TForm1 : public TLookupForm {
 public:
  explicit TForm1(TComponent* owner);

  TMemo* Memo_Info = nullptr;

  void DBGrid1CellClick(TColumn* Column);
  void Button_CopyClick(TObject* Sender);
};

extern TForm1* Form1;
