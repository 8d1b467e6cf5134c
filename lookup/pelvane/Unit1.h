// Pelvane's main window: herbal medicines from a classical herbal.
#pragma once

#include "LookupForm.h"

class TForm1 : public TLookupForm {
 public:
  explicit TForm1(TComponent* owner);

  void DBGrid1CellClick(TColumn* Column);
};

extern TForm1* Form1;
