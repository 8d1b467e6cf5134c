// Quenlow: medicinal wines.
#include "Forms.h"
#include "Themes.h"
#include "Unit1.h"

// The style is set before CreateForm, so the main window is built under it.
int main() {
  Application->Initialize();
  Application->SetTitle("Quenlow");
  TStyleManager::TrySetStyle("Iceberg Classico");
  Application->CreateForm(Form1);
  Application->Run();
  return 0;
}
