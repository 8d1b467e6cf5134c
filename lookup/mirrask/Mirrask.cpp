// Mirrask: the disease article browser.
#include "Forms.h"
#include "ProgramEntry.h"
#include "Themes.h"
#include "Unit1.h"

void RunProgram() {
  Application->Initialize();
  TStyleManager::TrySetStyle("Iceberg Classico");
  Application->SetTitle("Mirrask");
  Application->CreateForm(Form1);
  Application->Run();
}
