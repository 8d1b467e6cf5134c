/*
 * Fits the shared lookup window to one program with a settings table, a category box that searches
 * for the chosen word, and a grid click that shows the record's text with line breaks before its
 * bracketed headings. The base class keeps a reference to the table, so the table stays at
 * namespace level.
 */
#include "Unit1.h"

TForm1* Form1 = nullptr;

namespace {

const LookupSettings kSettings = {
    .productCode = "Sarnith",
    .databaseResource = "ResBuild",
    .fileSuffix = "\\ResBuild.dll",
    .captionSeparator = " ",
    .firstQuery = "Select * from data",
    .listStatement = "Select 编号,标题,内容 from data",
    .searchStatements = {{"", "Select * from data where 标题 like :P or 内容 like :P "}},
    .reloadStatement = "Select * from data",
};

}  // namespace

TForm1::TForm1(TComponent* owner) : TLookupForm(owner, kSettings) {
  Bind("ComboBox_Class", ComboBox_Class);
  Bind("Memo_Info", Memo_Info);
  RegisterHandler("ComboBox_ClassChange", &TForm1::ComboBox_ClassChange);
  RegisterHandler("DBGrid1CellClick", &TForm1::DBGrid1CellClick);
}

void TForm1::ComboBox_ClassChange(TObject*) {
  const String word = ComboBox_Class->Text();
  // The entry 分类查看 is treated as a prompt, not as a search word, so choosing it leaves the list
  // unchanged.
  if (!word.empty() && word != "分类查看") SearchFor(word);
}

void TForm1::DBGrid1CellClick(TColumn*) {
  if (!HasField(2)) return;
  Memo_Info->SetText(ApplyRewrites(FieldText(2), {{"【", "\r\n【"}, {"#", ""}}));
}
