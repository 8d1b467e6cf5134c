// Tolvery: the medical term article browser.
#include "Forms.h"
#include "Themes.h"
#include "Unit1.h"

int main() {
  Application->Initialize();
  TStyleManager::TrySetStyle("Iceberg Classico");
  Application->SetTitle("Tolvery");
  Application->CreateForm(Form1);
  Application->Run();
  return 0;
}
