// Quenlow: medicinal wines.
#include "Forms.h"
#include "ProgramEntry.h"
#include "Themes.h"
#include "Unit1.h"

void RunProgram() {
  Application->Initialize();
  Application->SetTitle("Quenlow");
  TStyleManager::TrySetStyle("Iceberg Classico");
  Application->CreateForm(Form1);
  Application->Run();
}
