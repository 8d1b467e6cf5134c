// Sarnith: folk remedies.
#include "Forms.h"
#include "ProgramEntry.h"
#include "Themes.h"
#include "Unit1.h"

void RunProgram() {
  Application->Initialize();
  TStyleManager::TrySetStyle("Iceberg Classico");
  Application->SetTitle("Sarnith");
  Application->CreateForm(Form1);
  Application->Run();
}
