// Varnel: acupoint reference.
#include "Forms.h"
#include "ProgramEntry.h"
#include "Themes.h"
#include "Unit1.h"

// The style comes before the title, so windows restyled here still see the default title.
void RunProgram() {
  Application->Initialize();
  TStyleManager::TrySetStyle("Iceberg Classico");
  Application->SetTitle("Varnel");
  Application->CreateForm(Form1);
  Application->Run();
}
