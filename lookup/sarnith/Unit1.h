// Sarnith's main window: folk remedies, with a box of category words to search by.
#pragma once

#include "LookupForm.h"

class TForm1 : public TLookupForm {
 public:
  explicit TForm1(TComponent* owner);

  TComboBox* ComboBox_Class = nullptr;

  void ComboBox_ClassChange(TObject* Sender);
  void DBGrid1CellClick(TColumn* Column);
};

extern TForm1* Form1;
