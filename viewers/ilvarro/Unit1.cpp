/*
 * Registers the window's handlers by name in the constructor, then sets the product code and the
 * caption in FormCreate. Both link handlers send that code with the version text and differ only
 * in the host they open.
 */
#include "Unit1.h"

#include "BookViewer.h"
#include "BuildSettings.h"

TForm1* Form1 = nullptr;
String ExeFileName;

TForm1::TForm1(TComponent* Owner) : TBookTextForm(Owner) {
  Bind("Label1", Label1);
  RegisterHandler("FormCreate", &TForm1::FormCreate);
  RegisterHandler("Button2Click", &TForm1::Button2Click);
  RegisterHandler("Label1Click", &TForm1::Label1Click);
}

void TForm1::FormCreate(TObject*) {
  ExeFileName = "Ilvarro";
  SetCaption("Ilvarro" + Edit_SoftVer->Text());
}

void TForm1::Button2Click(TObject*) {
  OpenMakerLink(this, build_settings::kUpdateHost, ExeFileName, Edit_SoftVer->Text());
}

void TForm1::Label1Click(TObject*) {
  OpenMakerLink(this, build_settings::kMakerHost, ExeFileName, Edit_SoftVer->Text());
}
