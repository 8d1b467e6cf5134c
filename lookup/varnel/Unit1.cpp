/*
 * Configures the shared lookup form with two search modes and keyword clean-up, and shows a
 * clicked record as deciphered text with a picture. The start composes the caption inside the step
 * that StartWithTemporaryCopy is given.
 */
#include "Unit1.h"

#include "BuildSettings.h"
#include "SysUtils.h"

TForm1* Form1 = nullptr;
String SoftTitle;

namespace {

const TOleUnitSteps kOleUnitSteps;

const LookupSettings kSettings = {
    .productCode = "Varnel",
    .databaseResource = "_",
    .fileSuffix = "\\_Varnel.dll",
    .firstQuery = "Select * from data",
    .listStatement = "Select 编号,标题,内容1,内容2,图片 from data",
    .searchStatements = {{"精确", "Select * from data where 标题 like :P "},
                         {"模糊", "Select * from data where 标题 like :P or 内容1 like :P "}},
    .reloadStatement = "Select * from data",
    .keywordStrips = {"穴", "*", " "},
};

}  // namespace

TForm1::TForm1(TComponent* owner) : TLookupForm(owner, kSettings) {
  Bind("ComboBox1", ComboBox1);
  Bind("WebBrowser1", WebBrowser1);
  Bind("Memo_Info", Memo_Info);
  RegisterHandler("FormCreate", &TForm1::FormCreate);
  RegisterHandler("DBGrid1CellClick", &TForm1::DBGrid1CellClick);
}

void TForm1::FormCreate(TObject*) {
  StartWithTemporaryCopy([this] {
    SoftTitle = "Varnel";
    SetCaption(SoftTitle + " " + Edit_SoftVer->Text());
  });
}

void TForm1::DBGrid1CellClick(TColumn*) {
  if (!HasField(4)) return;
  // Only the lower-case mark is removed: "<BR>" and "<br/>" stay in the text.
  const String text = ApplyRewrites(DecipheredField(3, build_settings::kKeyVarnel), {{"<br>", ""}});
  const String picture = ExtractFilePath(Application->ExeName()) + "images/" + FieldText(4);
  // If the record names no picture, or one that is not on disk, the browser keeps showing the last
  // one. The text is replaced in either case.
  if (FileExists(picture)) WebBrowser1->Navigate(picture);
  Memo_Info->SetText(text);
  FocusUnderHourglass(WebBrowser1);
}
