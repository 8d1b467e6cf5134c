// Ilvarro's main window: the introduction, the book text beside its list of chapters, and the
// links to the maker's sites.
#pragma once

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"

class TForm1 : public TForm {
 public:
  explicit TForm1(TComponent* Owner);

  TImage* Image1 = nullptr;
  TPageControl* PageControl1 = nullptr;
  TTabSheet* TabSheet1 = nullptr;
  TMemo* Memo1 = nullptr;
  TTabSheet* TabSheet2 = nullptr;
  TGroupBox* GroupBox1 = nullptr;
  TListBox* ListBox1 = nullptr;
  TGroupBox* GroupBox2 = nullptr;
  TMemo* Memo2 = nullptr;
  TLabel* Label1 = nullptr;
  TStatusBar* StatusBar1 = nullptr;
  TButton* Button1 = nullptr;
  TButton* Button2 = nullptr;
  TEdit* Edit_SoftVer = nullptr;

  void FormCreate(TObject* Sender);
  void Button1Click(TObject* Sender);
  void Button2Click(TObject* Sender);
  void Label1Click(TObject* Sender);
  void ListBox1Click(TObject* Sender);
};

extern TForm1* Form1;
// The product code sent in the links; empty until FormCreate.
extern String ExeFileName;
