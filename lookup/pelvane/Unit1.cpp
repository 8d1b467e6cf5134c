#include "Unit1.h"

#include "BuildSettings.h"

TForm1* Form1 = nullptr;

namespace {

const TOleUnitSteps kOleUnitSteps;

const LookupSettings kSettings = {
    .productCode = "Pelvane",
    .databaseResource = "_",
    .fileSuffix = "\\_.dll",
    .firstQuery = "Select * from data",
    .listStatement = "Select 编号,药名,药性 from data",
    .searchStatements = {{"", "Select * from data where 药名 like :P or 药性 like :P "}},
    .reloadStatement = "Select * from data",
    .startupGuard = false,
};

// Links open in a new window; links to the partner's site go to ours; the partner's credit goes.
std::vector<TRewrite> RecordRewrites() {
  const String newWindowLink = "<a target=\"_blank\" href=";
  const String makerRoot = String(build_settings::kMakerHost) + "/?v=Pelvane_data";
  const String credit = newWindowLink + "\"http://" + makerRoot +
                        "\" style=\"text-decoration: none\"><font color=\"000000\">" + build_settings::kPartnerName +
                        "</font></a>";
  return {{"【", "\r\n【"},
          {"#", ""},
          {"<br>", "\r\n"},
          {"<a href=", newWindowLink},
          {String(build_settings::kPartnerHost) + "/", makerRoot},
          {credit, ""}};
}

}  // namespace

TForm1::TForm1(TComponent* owner) : TLookupForm(owner, kSettings) {
  Bind("Memo_Info", Memo_Info);
  RegisterHandler("DBGrid1CellClick", &TForm1::DBGrid1CellClick);
}

void TForm1::DBGrid1CellClick(TColumn*) {
  // Field 2 is the last of the three listed columns and the highest read here.
  if (!HasField(2)) return;
  // Built once, at the first click that passes the check, then reused.
  static const std::vector<TRewrite> rewrites = RecordRewrites();
  Memo_Info->SetText(ApplyRewrites(FieldText(1) + "\r\n" + FieldText(2), rewrites));
}
