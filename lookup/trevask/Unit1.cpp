/*
 * Configures the shared lookup form through a settings table and shows a clicked record as text
 * under headings. A click builds the headed text from kHeadings, then rewrites its marks and puts
 * it into the memo.
 */
#include "Unit1.h"

#include "BuildSettings.h"

TForm1* Form1 = nullptr;

namespace {

const TOleUnitSteps kOleUnitSteps;

const LookupSettings kSettings = {
    .productCode = "Trevask",
    .databaseResource = "_",
    .fileSuffix = "\\_Trevask.dll",
    .firstQuery = "Select * from data",
    .listStatement = "Select 编号,方名,出处,分类,组成,方诀,功用,主治,用法,禁忌,方解,化裁,附方,附注,文献 from data",
    .searchStatements = {{"", "Select * from data where 方名 like :P or 功用 like :P or 主治 like :P "}},
    .reloadStatement = "Select * from data",
    .listLayout = TGridLayout::Trevask,
};

// The numbers are field indexes counted from 0 in the order of listStatement: 编号 is 0, 组成 is 4, 文献
// is 14.
const std::vector<THeading> kHeadings = {
    {"【方名】", 1, false},  {"【出处】", 2, false},  {"【分类】", 3, false},  {"【组成】", 4, true},
    {"【方诀】", 5, false},  {"【功用】", 6, false},  {"【主治】", 7, false},  {"【用法】", 8, false},
    {"【禁忌】", 9, false},  {"【方解】", 10, false}, {"【化裁】", 11, false}, {"【附方】", 12, false},
    {"【附注】", 13, false}, {"【文献】", 14, false},
};

}  // namespace

TForm1::TForm1(TComponent* owner) : TLookupForm(owner, kSettings) {
  Bind("Memo_Info", Memo_Info);
  RegisterHandler("DBGrid1CellClick", &TForm1::DBGrid1CellClick);
}

void TForm1::DBGrid1CellClick(TColumn*) {
  // 14 is the highest index in kHeadings, so this one check covers every heading.
  if (!HasField(14)) return;
  Memo_Info->SetText(ApplyRewrites(HeadedText(kHeadings, build_settings::kKeyTrevask),
                                   {{"【", "\r\n【"}, {"#", ""}, {"<br>", "\r\n"}}));
}
