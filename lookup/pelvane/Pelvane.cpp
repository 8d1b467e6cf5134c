// Pelvane: herbal medicines from a classical herbal.
#include "Forms.h"
#include "ProgramEntry.h"
#include "Themes.h"
#include "Unit1.h"

void RunProgram() {
  Application->Initialize();
  TStyleManager::TrySetStyle("Iceberg Classico");
  Application->SetTitle("Pelvane");
  Application->CreateForm(Form1);
  Application->Run();
}
