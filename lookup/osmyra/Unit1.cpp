#include "Unit1.h"

#include "BuildSettings.h"
#include "PictureArchive.h"
#include "SysUtils.h"

TForm1* Form1 = nullptr;

namespace {

const TOleUnitSteps kOleUnitSteps;

const LookupSettings kSettings = {
    .productCode = "Osmyra",
    .databaseResource = "_",
    .fileSuffix = "\\_Quenlow.dll",
    .firstQuery = "Select * from db",
    .listStatement = "Select 编号,图像,中药名,中药分类,拼音,别名,药部,性味,归经,功能,用法,禁忌 from db",
    .searchStatements = {{"",
                          "Select 编号,图像,中药名,中药分类,拼音,别名,药部,性味,归经,功能,用法,禁忌 from db "
                          "where 中药名 like :P  or 别名 like :P or 功能 like :P or 中药分类 like :P "}},
    .reloadStatement = "Select * from db",
    .listLayout = TGridLayout::PaiLie,
    .searchLayout = TGridLayout::PaiLie,
};

// The numbers are zero-based column positions in listStatement: 中药名 is 2 and 禁忌, the last, is 11.
// Reordering the columns means renumbering here and in DBGrid1CellClick.
const std::vector<THeading> kHeadings = {
    {"【药名】", 2, false}, {"【分类】", 3, false}, {"【拼音】", 4, false}, {"【别名】", 5, false},
    {"【药部】", 6, false}, {"【性味】", 7, false}, {"【归经】", 8, false}, {"【功用】", 9, true},
    {"【用法】", 10, true}, {"【禁忌】", 11, true},
};

}  // namespace

TForm1::TForm1(TComponent* owner) : TLookupForm(owner, kSettings) {
  Bind("Button_PaiLie", Button_PaiLie);
  Bind("RichEdit1", RichEdit1);
  Bind("Image2", Image2);
  RegisterHandler("FormCreate", &TForm1::FormCreate);
  RegisterHandler("Button_PaiLieClick", &TForm1::Button_PaiLieClick);
  RegisterHandler("DBGrid1CellClick", &TForm1::DBGrid1CellClick);
  RegisterHandler("Button_CopyClick", &TForm1::Button_CopyClick);
}

void TForm1::FormCreate(TObject*) {
  StartWithTemporaryCopy({}, [] {
    const String P = ExtractFilePath(Application->ExeName());
    // Only the folder's presence is tested, not its contents, so a partly filled folder would stop
    // a new installation.
    if (!DirectoryExists(P + "Images")) InstallPictureArchive("Images", P);
  });
}

void TForm1::Button_PaiLieClick(TObject*) { ApplyPaiLieLayout(); }

void TForm1::DBGrid1CellClick(TColumn*) {
  // Field 11 is the highest one read below, so this check covers the others too.
  if (!HasField(11)) return;
  // Column 1 holds the picture's number: 300 leads to pic300.jpg.
  Image2->Picture()->LoadFromFile(ExtractFilePath(Application->ExeName()) + "/Images/pic" + FieldText(1) + ".jpg");
  RichEdit1->SetText(ApplyRewrites(HeadedText(kHeadings, build_settings::kKeyOsmyra), {{"#", ""}, {"<br>", "\r\n"}}));
}

void TForm1::Button_CopyClick(TObject*) { CopyPaneText(RichEdit1); }
