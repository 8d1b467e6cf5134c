// Zendrel's main window: the list of medicinal wine recipes beside the web view that shows the
// chosen recipe's page, and the link to the maker's update site.
#pragma once

#include "ComCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "WebBrowser.h"

class TForm1 : public TForm {
 public:
  explicit TForm1(TComponent* Owner);

  TPageControl* PageControl1 = nullptr;
  TTabSheet* TabSheet1 = nullptr;
  TListBox* ListBox1 = nullptr;
  TWebBrowser* WebBrowser1 = nullptr;
  TTabSheet* TabSheet2 = nullptr;
  TLabel* Label2 = nullptr;
  TButton* Button1 = nullptr;
  TButton* Button2 = nullptr;
  TEdit* Edit_SoftVer = nullptr;

  void FormCreate(TObject* Sender);
  void Button1Click(TObject* Sender);
  void Button2Click(TObject* Sender);
  // Shows the page of the chosen recipe: the program folder + "\txt\medic_wine" + its 1-based
  // list position + ".html".
  void ListBox1Click(TObject* Sender);
  // Refuses every new window the shown page asks for.
  void WebBrowser1NewWindow2(TObject* Sender, IDispatch*& ppDisp, bool& Cancel);
};

extern TForm1* Form1;
// The product code sent in the links; empty until FormCreate.
extern String ExeFileName;
