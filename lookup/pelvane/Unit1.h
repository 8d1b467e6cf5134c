// Pelvane's main window: herbal medicines from a classical herbal.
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
