// Tolvery: the medical term article browser.
#include "Forms.h"
#include "ProgramEntry.h"
#include "Themes.h"
#include "Unit1.h"

void RunProgram() {
  Application->Initialize();
  TStyleManager::TrySetStyle("Iceberg Classico");
  Application->SetTitle("Tolvery");
  Application->CreateForm(Form1);
  Application->Run();
}
