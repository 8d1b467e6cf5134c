#include "LookupTestSupport.h"

#include <cstdlib>

#include "BuildSettings.h"
#include "SysUtils.h"
#include "Themes.h"
#include "UserInput.h"
#include "Windows.h"

namespace {

String Maker(const String& pathAndQuery) {
  return "http://" + String(build_settings::kMakerHost) + pathAndQuery + "9.9 测试";
}
String Update(const String& code) {
  return "http://" + String(build_settings::kUpdateHost) + "/?v=" + code + "9.9 测试";
}

const std::vector<TProgramCase>& Programs() {
  static const std::vector<TProgramCase> programs = {
      {.name = "Varnel",
       .caption = "Varnel 1.4",
       .clientWidth = 665,
       .clientHeight = 656,
       .tabCount = 2,
       .panelWidths = {300, 150},
       .searchPrompt = "",
       .copyFile = "_Varnel.dll",
       .recordCount = 4,
       .listColumns = {{"标题", 300}, {"内容2", kDefaultColumnWidth}, {"图片", kDefaultColumnWidth}},
       .searchColumns = {{"标题", 300}, {"内容2", kDefaultColumnWidth}, {"图片", kDefaultColumnWidth}},
       .hitKeyword = "百会",
       .hitCount = 1,
       .missKeyword = "风池",
       .guarded = true,
       .clickEmptiesBox = false,
       .enterMakesDefault = true,
       .links = {{"Button_Updata", Update("Varnel")}},
       .searched = {{"data", 0, {"标题"}}, {"data", 1, {"标题", "内容1"}}},
       .tooFewFields = "Select 编号,标题,内容1,内容2 from data"},
      {.name = "Osmyra",
       .caption = "Osmyra1.03",
       .clientWidth = 619,
       .clientHeight = 627,
       .tabCount = 2,
       .panelWidths = {300, 150},
       .searchPrompt = "请输入搜索关键词",
       .copyFile = "_Quenlow.dll",
       .recordCount = 3,
       .listColumns = {{"中药名", 100},
                       {"中药分类", 100},
                       {"拼音", 100},
                       {"别名", 100},
                       {"药部", 100},
                       {"性味", 100},
                       {"归经", 100},
                       {"功能", 100},
                       {"用法", 100},
                       {"禁忌", 100}},
       .searchColumns = {{"中药名", 100},
                         {"中药分类", 100},
                         {"拼音", 100},
                         {"别名", 100},
                         {"药部", 100},
                         {"性味", 100},
                         {"归经", 100},
                         {"功能", 100},
                         {"用法", 100},
                         {"禁忌", 100}},
       .hitKeyword = "棒槌",
       .hitCount = 1,
       .missKeyword = "当归",
       .guarded = true,
       .clickEmptiesBox = true,
       .enterMakesDefault = true,
       .links = {{"Button_Updata", Update("Osmyra")},
                 {"Button_Web", Maker("/?v=Osmyra")},
                 {"Image1", Maker("/?v=Osmyra")},
                 {"Label3", Maker("/?v=Osmyra")}},
       .searched = {{"db", -1, {"中药名", "别名", "功能", "中药分类"}}},
       .tooFewFields = "Select 编号,图像,中药名,中药分类,拼音,别名,药部,性味,归经,功能,用法 from db"},
      {.name = "Trevask",
       .caption = "Trevask1.01.20160122",
       .clientWidth = 619,
       .clientHeight = 627,
       .tabCount = 2,
       .panelWidths = {300, 150},
       .searchPrompt = "请输入搜索关键词",
       .copyFile = "_Trevask.dll",
       .recordCount = 2,
       .listColumns = {{"方名", 150}, {"出处", 200}, {"分类", 200}},
       .searchColumns = {{"方名", 300},
                         {"分类", kDefaultColumnWidth},
                         {"组成", kDefaultColumnWidth},
                         {"方诀", kDefaultColumnWidth},
                         {"功用", kDefaultColumnWidth},
                         {"主治", kDefaultColumnWidth},
                         {"用法", kDefaultColumnWidth},
                         {"禁忌", kDefaultColumnWidth},
                         {"方解", kDefaultColumnWidth},
                         {"化裁", kDefaultColumnWidth},
                         {"附方", kDefaultColumnWidth},
                         {"附注", kDefaultColumnWidth},
                         {"文献", kDefaultColumnWidth}},
       .hitKeyword = "表实",
       .hitCount = 1,
       .missKeyword = "补益剂",
       .guarded = true,
       .clickEmptiesBox = true,
       .enterMakesDefault = true,
       .links = {{"Button_Updata", Update("Trevask")},
                 {"Button_Web", Maker("/?v=Trevask")},
                 {"Image1", Maker("/?v=Trevask")},
                 {"Label3", Maker("/?v=Trevask")}},
       .searched = {{"data", -1, {"方名", "功用", "主治"}}},
       .tooFewFields = "Select 编号,方名,出处,分类,组成,方诀,功用,主治,用法,禁忌,方解,化裁,附方,附注 from data"},
      {.name = "Pelvane",
       .caption = "Pelvane1.5.20200923",
       .clientWidth = 543,
       .clientHeight = 661,
       .tabCount = 2,
       .panelWidths = {300, 150},
       .searchPrompt = "请输入搜索关键词",
       .copyFile = "_.dll",
       .recordCount = 2,
       .listColumns = {{"药名", 300}},
       .searchColumns = {{"药名", 300}},
       .hitKeyword = "五脏",
       .hitCount = 1,
       .missKeyword = "人参",
       .guarded = false,
       .clickEmptiesBox = true,
       .enterMakesDefault = false,
       .links = {{"Button_Updata", Update("Pelvane")},
                 {"Button_Web", Maker("/?v=Pelvane")},
                 {"Image1", Maker("/?v=Pelvane")},
                 {"Label3", Maker("/?v=Pelvane")}},
       .searched = {{"data", -1, {"药名", "药性"}}},
       .tooFewFields = "Select 编号,药名 from data"},
      {.name = "Sarnith",
       .caption = "Sarnith 1.5.20200923",
       .clientWidth = 543,
       .clientHeight = 610,
       .tabCount = 2,
       .panelWidths = {300, 150},
       .searchPrompt = "请输入搜索关键词",
       .copyFile = "ResBuild.dll",
       .recordCount = 3,
       .listColumns = {{"标题", 300}},
       .searchColumns = {{"标题", 300}},
       .hitKeyword = "党参",
       .hitCount = 1,
       .missKeyword = "烧伤",
       .guarded = true,
       .clickEmptiesBox = true,
       .enterMakesDefault = false,
       .links = {{"Button_Updata", Update("Sarnith")},
                 {"Button_Web", Maker("/?v=Sarnith")},
                 {"Image1", Maker("/?v=Sarnith")},
                 {"Label3", Maker("/?v=Sarnith")}},
       .searched = {{"data", -1, {"标题", "内容"}}},
       .tooFewFields = "Select 编号,标题 from data"},
      {.name = "Quenlow",
       .caption = "Quenlow 1.5",
       .clientWidth = 665,
       .clientHeight = 612,
       .tabCount = 2,
       .panelWidths = {300, 150},
       .searchPrompt = "请输入搜索关键词",
       .copyFile = "Quenlow.dll",
       .recordCount = 3,
       .listColumns = {{"标题", 300}},
       .searchColumns = {{"标题", 300}},
       .hitKeyword = "当归",
       .hitCount = 1,
       .missKeyword = "清热",
       .guarded = true,
       .clickEmptiesBox = true,
       .enterMakesDefault = false,
       .links = {{"Button_Updata", Update("Quenlow")},
                 {"Button_Web", Maker("/Class.asp?ID=120&v=Quenlow")},
                 {"Image1", Maker("/?v=Quenlow")},
                 {"Label3", Maker("/?v=Quenlow")}},
       .searched = {{"data", -1, {"标题", "内容"}}},
       .tooFewFields = "Select 编号,标题 from data"},
  };
  return programs;
}

}  // namespace

// The returned reference points into a static table and stays valid until the program ends.
// TCM_LOOKUP_PROGRAM has to be a string literal, because the error text is joined to it at compile
// time.
const TProgramCase& ThisProgram() {
  for (const TProgramCase& program : Programs())
    if (program.name == TCM_LOOKUP_PROGRAM) return program;
  throw Exception("no test table row for " TCM_LOOKUP_PROGRAM);
}

void LookupWindowTest::SetUp() {
  // The hook captures this fixture, so it must be removed before the fixture is destroyed.
  SetShellExecuteHook([this](const String& address) { opened.push_back(address); });
}

void LookupWindowTest::TearDown() {
  // A test may close the window itself: CloseWindow leaves Form1 null, and the window is then not
  // closed twice.
  if (Form1 != nullptr) CloseWindow();
  SetShellExecuteHook(nullptr);
}

void LookupWindowTest::StartWindow() {
  TStyleManager::TrySetStyle("Iceberg Classico");  // as the program's start-up routine does
  Application->CreateForm(Form1);
}

// Needs an open window. Close comes before delete because the close event is what runs FormClose
// and removes the temporary copy; the null then marks the window as gone.
void LookupWindowTest::CloseWindow() {
  Form1->Close();
  delete Form1;
  Form1 = nullptr;
}

// Returns name and width pairs in grid order, the same form as the table's column lists.
std::vector<TShownColumn> LookupWindowTest::ShownColumns() const {
  std::vector<TShownColumn> shown;
  for (int i = 0; i < Form1->DBGrid1->Columns()->Count(); ++i) {
    const TColumn* column = Form1->DBGrid1->Columns(i);
    if (column->Visible()) shown.emplace_back(column->FieldName(), column->Width());
  }
  return shown;
}

void LookupWindowTest::Search(const String& text) {
  ReplaceText(Form1->searchkeyword, text);
  ClickOn(Form1->Button_Search);
}

void LookupWindowTest::ClickRecord(int recNo) { ClickGridRow(Form1->DBGrid1, recNo - 1); }

void LookupWindowTest::PressCopy() {
  auto* copy = dynamic_cast<TButton*>(Form1->FindComponent("Button_Copy"));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Caption(), "复制");
  ClickOn(copy);
}

std::vector<String> LookupWindowTest::Messages() const {
  std::vector<String> texts;
  for (const TRecordedBox& box : boxes.Boxes()) texts.push_back(box.text);
  return texts;
}

// The file names in the table have no leading separator, so the folder must end in one before they
// are joined.
String LookupWindowTest::TempFolder() { return IncludeTrailingPathDelimiter(std::getenv("TMPDIR")); }

// ExtractFilePath keeps the last separator, so a file name can be appended directly.
String LookupWindowTest::ProgramFolder() { return ExtractFilePath(Application->ExeName()); }
