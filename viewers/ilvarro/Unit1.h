// Ilvarro's main window: the introduction, the book text beside its list of chapters, and the
// links to the maker's sites (the update button and the brand label).
#pragma once

#include "BookTextForm.h"

class TForm1 : public TBookTextForm {
 public:
  explicit TForm1(TComponent* Owner);

  TLabel* Label1 = nullptr;

  void FormCreate(TObject* Sender);
  void Button2Click(TObject* Sender);
  void Label1Click(TObject* Sender);
};

extern TForm1* Form1;
// The product code sent in the links; empty until FormCreate.
extern String ExeFileName;
