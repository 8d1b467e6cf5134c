// Quenlow's main window: medicinal wines, with six quick-search words.
#pragma once

#include "LookupForm.h"

class TForm1 : public TLookupForm {
 public:
  explicit TForm1(TComponent* owner);

  void Label9Click(TObject* Sender);
  void Label10Click(TObject* Sender);
  void Label11Click(TObject* Sender);
  void Label12Click(TObject* Sender);
  void Label13Click(TObject* Sender);
  void Label14Click(TObject* Sender);
  void DBGrid1CellClick(TColumn* Column);
};

extern TForm1* Form1;
