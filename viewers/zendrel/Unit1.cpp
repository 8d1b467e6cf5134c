/*
 * Ties the window definition's components and events to this form by name, then answers the
 * clicks. A chosen list row becomes the path of a numbered page for the web view, while the
 * version box feeds both the caption and the update link.
 */
#include "Unit1.h"

#include "BookViewer.h"
#include "BuildSettings.h"
#include "SysUtils.h"

TForm1* Form1 = nullptr;
String ExeFileName;

TForm1::TForm1(TComponent* Owner) : TForm(Owner) {
  Bind("PageControl1", PageControl1);
  Bind("TabSheet1", TabSheet1);
  Bind("ListBox1", ListBox1);
  Bind("WebBrowser1", WebBrowser1);
  Bind("TabSheet2", TabSheet2);
  Bind("Label2", Label2);
  Bind("Button1", Button1);
  Bind("Button2", Button2);
  // FormCreate reads this box, so it must be bound before that handler runs.
  Bind("Edit_SoftVer", Edit_SoftVer);
  RegisterHandler("FormCreate", &TForm1::FormCreate);
  RegisterHandler("Button1Click", &TForm1::Button1Click);
  RegisterHandler("Button2Click", &TForm1::Button2Click);
  RegisterHandler("ListBox1Click", &TForm1::ListBox1Click);
  RegisterHandler("WebBrowser1NewWindow2", &TForm1::WebBrowser1NewWindow2);
}

void TForm1::FormCreate(TObject*) {
  ExeFileName = "Zendrel200";
  SetCaption("常用Zendrel200配方制法" + Edit_SoftVer->Text());
}

void TForm1::Button1Click(TObject*) { Close(); }

void TForm1::Button2Click(TObject*) {
  OpenMakerLink(this, build_settings::kUpdateHost, ExeFileName, Edit_SoftVer->Text());
}

void TForm1::ListBox1Click(TObject*) {
  // With no row chosen, -1 + 1 would ask for medic_wine0.html, but pages are numbered from 1.
  if (ListBox1->ItemIndex() == -1) return;
  WebBrowser1->SetSilent(true);
  // Only position links row and page (index 0 opens medic_wine1.html), so reordering the list
  // alone would show wrong recipes.
  WebBrowser1->Navigate(ProgramFolder() + "\\txt\\medic_wine" + IntToStr(ListBox1->ItemIndex() + 1) + ".html");
}

void TForm1::WebBrowser1NewWindow2(TObject*, IDispatch*&, bool& Cancel) { Cancel = true; }
