/*
 * Binds the window's components to the pointer members and registers its handlers by name, all in
 * the constructor, so this is done before a derived class's constructor body runs. The handlers
 * close the window or pass the list and Memo2 to JumpToEntry.
 */
#include "BookTextForm.h"

#include "BookViewer.h"

TBookTextForm::TBookTextForm(TComponent* Owner) : TForm(Owner) {
  Bind("Image1", Image1);
  Bind("PageControl1", PageControl1);
  Bind("TabSheet1", TabSheet1);
  Bind("Memo1", Memo1);
  Bind("TabSheet2", TabSheet2);
  Bind("GroupBox1", GroupBox1);
  Bind("ListBox1", ListBox1);
  Bind("GroupBox2", GroupBox2);
  Bind("Memo2", Memo2);
  Bind("StatusBar1", StatusBar1);
  Bind("Button1", Button1);
  Bind("Button2", Button2);
  Bind("Edit_SoftVer", Edit_SoftVer);
  RegisterHandler("Button1Click", &TBookTextForm::Button1Click);
  RegisterHandler("ListBox1Click", &TBookTextForm::ListBox1Click);
}

void TBookTextForm::Button1Click(TObject*) { Close(); }

void TBookTextForm::ListBox1Click(TObject*) { JumpToEntry(ListBox1, Memo2); }
