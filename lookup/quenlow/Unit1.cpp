/*
 * Fits the shared lookup window to one program with a settings table, six quick-search labels and
 * a grid click that shows the record's text. The constructor passes the table up, then binds the
 * pane and registers the handlers by name for the form definition to find. A label click ends in
 * the same search path as a typed keyword.
 */
#include "Unit1.h"

TForm1* Form1 = nullptr;

namespace {

// TLookupForm keeps a reference to this table, so it must live as long as the window, as a
// namespace-level constant does.
const LookupSettings kSettings = {
    .productCode = "Quenlow",
    .databaseResource = "_",
    .fileSuffix = "\\Quenlow.dll",
    .captionSeparator = " ",
    .firstQuery = "Select * from data",
    .listStatement = "Select 编号,标题,内容 from data",
    .searchStatements = {{"", "Select * from data where 标题 like :P or 内容 like :P "}},
    .reloadStatement = "Select * from data",
    .webPath = "/Class.asp?ID=120&v=",
};

}  // namespace

TForm1::TForm1(TComponent* owner) : TLookupForm(owner, kSettings) {
  Bind("Memo_Info", Memo_Info);
  RegisterHandler("Label9Click", &TForm1::Label9Click);
  RegisterHandler("Label10Click", &TForm1::Label10Click);
  RegisterHandler("Label11Click", &TForm1::Label11Click);
  RegisterHandler("Label12Click", &TForm1::Label12Click);
  RegisterHandler("Label13Click", &TForm1::Label13Click);
  RegisterHandler("Label14Click", &TForm1::Label14Click);
  RegisterHandler("DBGrid1CellClick", &TForm1::DBGrid1CellClick);
}

void TForm1::Label9Click(TObject*) { SearchFor("风湿"); }
void TForm1::Label10Click(TObject*) { SearchFor("跌打"); }
void TForm1::Label11Click(TObject*) { SearchFor("活血"); }
void TForm1::Label12Click(TObject*) { SearchFor("阳痿"); }
void TForm1::Label13Click(TObject*) { SearchFor("气血"); }
void TForm1::Label14Click(TObject*) { SearchFor("清热"); }

void TForm1::DBGrid1CellClick(TColumn*) {
  if (!HasField(2)) return;
  // The rewrites run in order: "甲<br>【乙】#" loses its <br>, gets CR LF before "【" and then loses
  // the "#".
  Memo_Info->SetText(
      ApplyRewrites(FieldText(2), {{"<br>", ""}, {"【", "\r\n【"}, {"#", ""}, {"Corvath", "\r\n\r\n   Corvath"}}));
}
