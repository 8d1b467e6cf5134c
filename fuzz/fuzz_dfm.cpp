// The window-definition reader on any text, offscreen: a definition either loads or raises
// Exception; never a crash, a hang or another kind of failure. The form class registers the
// handler names the programs' definitions use, so that whole definitions load.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "DBGrids.h"
#include "DfmReader.h"
#include "Forms.h"

// Feeds arbitrary bytes to ReadFormDefinition as the text of a window definition.
// LLVMFuzzerInitialize must run once first to set up the application, since every input then
// builds a form. TForm1 registers its handlers in its constructor, before the reader looks for
// them by name. The handlers do nothing, so an input tests the reading and not any program's
// behaviour.
class TForm1 : public TForm {
 public:
  explicit TForm1(TComponent* owner) : TForm(owner) {
    static const char* const kNotify[] = {"FormCreate",
                                          "searchkeywordDblClick",
                                          "Button_UpdataClick",
                                          "Button_SearchClick",
                                          "Button_RefreshClick",
                                          "Button_CloseClick",
                                          "searchkeywordClick",
                                          "Image1Click",
                                          "Button_CopyClick",
                                          "Label3Click",
                                          "Button_WebClick",
                                          "Button1Click",
                                          "Button2Click",
                                          "searchkeywordEnter",
                                          "ListBox1Click",
                                          "Timer_YanShiGuanBiTimer",
                                          "ListBox_ClassNameClick",
                                          "Label9Click",
                                          "Label5Click",
                                          "Button_Get_DBClassNameClick",
                                          "searchkeywordChange",
                                          "Label8Click",
                                          "Label1Click",
                                          "Label14Click",
                                          "Label13Click",
                                          "Label12Click",
                                          "Label11Click",
                                          "Label10Click",
                                          "Button_PaiLieClick",
                                          "ComboBox_ClassChange"};
    // These names share the plain notify signature; the two registered after the loop take other
    // arguments, so they cannot join the list.
    for (const char* name : kNotify) RegisterHandler(name, [](TObject*) {});
    RegisterHandler("FormClose", [](TObject*, TCloseAction&) {});
    RegisterHandler("DBGrid1CellClick", [](TColumn*) {});
  }
};

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Qt picks its platform when the application is created, so this has to come before Initialize.
  // The last argument overrides a value already set, and no display is needed.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  Application->Initialize();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A new form for each input, so components left by one definition cannot affect the next and a
  // saved input fails again on its own.
  TForm1 form(nullptr);
  // Only Exception counts as a proper refusal; anything else thrown leaves the function and stops
  // the run as a finding.
  try {
    // The length is passed because the input has no terminating zero and may hold zero bytes
    // inside.
    ReadFormDefinition(&form, String(reinterpret_cast<const char*>(data), size), "Unit1.dfm");
  } catch (const Exception&) {
  }
  return 0;
}
