// Fennoch's main window: the introduction, the book text beside its list of volumes, and the
// link to the maker's site behind the update button.
#pragma once

#include "BookTextForm.h"

class TForm1 : public TBookTextForm {
 public:
  explicit TForm1(TComponent* Owner);

  void FormCreate(TObject* Sender);
  void Button2Click(TObject* Sender);
};

extern TForm1* Form1;
// The product code sent in the links; empty until FormCreate.
extern String ExeFileName;
