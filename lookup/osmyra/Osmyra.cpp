// Osmyra: pictures of medicinal herbs.
#include "Forms.h"
#include "Themes.h"
#include "Unit1.h"

// The form is created before Run enters the message loop, which then handles its events.
int main() {
  Application->Initialize();
  TStyleManager::TrySetStyle("Iceberg Classico");
  Application->SetTitle("Osmyra");
  Application->CreateForm(Form1);
  Application->Run();
  return 0;
}
