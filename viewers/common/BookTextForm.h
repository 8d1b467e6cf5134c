// What the main windows of the two book-text viewers (Ilvarro, Fennoch) share: the introduction
// page, the book page with its list of headings, the status bar, the exit and update buttons and
// the hidden version text.
//
// A program's TForm1 derives from TBookTextForm. The base binds the shared components by their
// designer names and registers the shared handlers by name, so a program's Unit1.dfm can bind them:
//   Button1Click    closes the window
//   ListBox1Click   jumps to the chosen heading in the book text (JumpToEntry)
// The program's TForm1 registers its own FormCreate (its caption and product code), its
// Button2Click (where its update button leads) and binds and registers whatever else its window
// has (Ilvarro's brand label).
#pragma once

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"

class TBookTextForm : public TForm {
 public:
  explicit TBookTextForm(TComponent* Owner);

  TImage* Image1 = nullptr;
  TPageControl* PageControl1 = nullptr;
  TTabSheet* TabSheet1 = nullptr;
  TMemo* Memo1 = nullptr;
  TTabSheet* TabSheet2 = nullptr;
  TGroupBox* GroupBox1 = nullptr;
  TListBox* ListBox1 = nullptr;
  TGroupBox* GroupBox2 = nullptr;
  TMemo* Memo2 = nullptr;
  TStatusBar* StatusBar1 = nullptr;
  TButton* Button1 = nullptr;
  TButton* Button2 = nullptr;
  TEdit* Edit_SoftVer = nullptr;

  void Button1Click(TObject* Sender);
  void ListBox1Click(TObject* Sender);
};
