#include "Unit1.h"

#include "BookViewer.h"
#include "BuildSettings.h"

TForm1* Form1 = nullptr;
String ExeFileName;

TForm1::TForm1(TComponent* Owner) : TBookTextForm(Owner) {
  RegisterHandler("FormCreate", &TForm1::FormCreate);
  RegisterHandler("Button2Click", &TForm1::Button2Click);
}

void TForm1::FormCreate(TObject*) {
  ExeFileName = "Fennoch";
  SetCaption("Fennoch" + Edit_SoftVer->Text());
}

// Fennoch's update button opens the maker's site, not the update site.
void TForm1::Button2Click(TObject*) {
  OpenMakerLink(this, build_settings::kMakerHost, ExeFileName, Edit_SoftVer->Text());
}
