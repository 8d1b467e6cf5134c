#include "Unit1.h"

#include "BookViewer.h"
#include "BuildSettings.h"

TForm1* Form1 = nullptr;
String ExeFileName;

TForm1::TForm1(TComponent* Owner) : TForm(Owner) {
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
  RegisterHandler("FormCreate", &TForm1::FormCreate);
  RegisterHandler("Button1Click", &TForm1::Button1Click);
  RegisterHandler("Button2Click", &TForm1::Button2Click);
  RegisterHandler("ListBox1Click", &TForm1::ListBox1Click);
}

void TForm1::FormCreate(TObject*) {
  ExeFileName = "Fennoch";
  SetCaption("Fennoch" + Edit_SoftVer->Text());
}

void TForm1::Button1Click(TObject*) { Close(); }

// Fennoch's update button opens the maker's site, not the update site.
void TForm1::Button2Click(TObject*) {
  OpenMakerLink(this, build_settings::kMakerHost, ExeFileName, Edit_SoftVer->Text());
}

void TForm1::ListBox1Click(TObject*) { JumpToEntry(ListBox1, Memo2); }
