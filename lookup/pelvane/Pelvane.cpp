// Pelvane: herbal medicines from a classical herbal.
#include "Forms.h"
#include "Themes.h"
#include "Unit1.h"

int main() {
  Application->Initialize();
  TStyleManager::TrySetStyle("Iceberg Classico");
  Application->SetTitle("Pelvane");
  Application->CreateForm(Form1);
  Application->Run();
  return 0;
}
