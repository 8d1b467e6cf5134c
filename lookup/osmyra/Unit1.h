// Osmyra's main window: pictures of medicinal herbs, each record shown under bracketed headings
// beside its picture from the Images folder that the picture archive unpacks.
#pragma once

#include "LookupForm.h"

class TForm1 : public TLookupForm {
 public:
  explicit TForm1(TComponent* owner);

  TRichEdit* RichEdit1 = nullptr;
  TImage* Image2 = nullptr;

  void FormCreate(TObject* Sender);
  void Button_PaiLieClick(TObject* Sender);
  void DBGrid1CellClick(TColumn* Column);
  // Copies RichEdit1; registered in place of the template's Button_CopyClick.
  void Button_CopyClick(TObject* Sender);
};

extern TForm1* Form1;
