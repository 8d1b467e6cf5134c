// Osmyra: pictures of medicinal herbs.
#include "Forms.h"
#include "ProgramEntry.h"
#include "Themes.h"
#include "Unit1.h"

void RunProgram() {
  Application->Initialize();
  TStyleManager::TrySetStyle("Iceberg Classico");
  Application->SetTitle("Osmyra");
  Application->CreateForm(Form1);
  Application->Run();
}
