// Varnel's main window: acupoints, searched by title alone or by title and text, shown with
// their picture from the images folder beside the program.
#pragma once

#include "LookupForm.h"
#include "WebBrowser.h"

class TForm1 : public TLookupForm {
 public:
  explicit TForm1(TComponent* owner);

  TWebBrowser* WebBrowser1 = nullptr;

  void FormCreate(TObject* Sender);
  void DBGrid1CellClick(TColumn* Column);
};

extern TForm1* Form1;
// The title the caption is composed from.
extern String SoftTitle;
