/*
 * Runs the article window on top of the lookup template: start-up connects to the database file
 * beside the program, lists the articles and fills the categories. The two category lists are
 * filled together and run in parallel, so one index gives both the name shown and the path that
 * filters. A click in the grid deciphers field 2, rewrites it, writes it as a page under Temp and
 * points the web view at that file. An exception during start-up leads to Recover, whose timer
 * closes the window and so runs FormClose.
 */
#include "ArticleForm.h"

#include "ArticlePage.h"
#include "BuildSettings.h"
#include "Dialogs.h"
#include "Forms.h"
#include "ProgramPlaces.h"
#include "RecordText.h"
#include "SysUtils.h"
#include "Windows.h"
#include "res.h"

namespace {

const char* const kWelcomePage =
    "about:<head><title>说明</title><body>我们会定期对软件和数据库进行更新，敬请关注。</body>";
const char* const kCategoryQuery = "Select Classid,ClassName,ClassIDPath from Class";
// The path goes in between percent signs, so it matches anywhere in an article's ClassName: "3|"
// becomes "%3|%" and finds "|1|3|".
const char* const kCategoryFilter = "Select * from Article where ClassName like :P";

}  // namespace

TArticleForm::TArticleForm(TComponent* owner, const ArticleSettings& settings)
    : TLookupForm(owner, settings.lookup), article_(settings) {
  Bind("Button1", Button1);
  Bind("Button_Get_DBClassName", Button_Get_DBClassName);
  Bind("ListBox_ClassName", ListBox_ClassName);
  Bind("ListBox_Class_ID", ListBox_Class_ID);
  Bind("WebBrowser1", WebBrowser1);
  Bind("ADOQuery_GetClassName", ADOQuery_GetClassName);
  Bind("Timer_YanShiGuanBi", Timer_YanShiGuanBi);

  RegisterHandler("FormCreate", &TArticleForm::FormCreate);
  RegisterHandler("FormClose", &TArticleForm::FormClose);
  RegisterHandler("Timer_YanShiGuanBiTimer", &TArticleForm::Timer_YanShiGuanBiTimer);
  RegisterHandler("Button_Get_DBClassNameClick", &TArticleForm::Button_Get_DBClassNameClick);
  RegisterHandler("Button1Click", &TArticleForm::Button1Click);
  RegisterHandler("ListBox_ClassNameClick", &TArticleForm::ListBox_ClassNameClick);
  RegisterHandler("Button_UpdataClick", &TArticleForm::Button_UpdataClick);
  RegisterHandler("DBGrid1CellClick", &TArticleForm::DBGrid1CellClick);
}

String TArticleForm::DatabaseFile() { return ProgramFolder() + "\\data.mdb"; }

// ---- Start-up, recovery and close ----

void TArticleForm::FormCreate(TObject*) {
  try {
    ComposeCaption();
    WebBrowser1->Navigate(kWelcomePage);
    const String database = DatabaseFile();
    if (!FileExists(database)) SaveResourceToFile(Settings().databaseResource, "mdb", database);
    ConnectAndList(database);
    // The click runs Button_Get_DBClassNameClick inside this try block, so a file without table
    // Class ends in Recover as well.
    Button_Get_DBClassName->Click();
    InstallGridWheel();
  } catch (const std::exception&) {
    Recover();
  }
}

void TArticleForm::Recover() {
  // The file can only go once nothing holds it open.
  try {
    ADOConnection1->Close();
  } catch (const std::exception&) {
    // A connection that cannot close keeps its file; the deletion below then fails too.
  }
  // The result is not looked at: a file that cannot be deleted stays and is opened again at the
  // next start.
  DeleteFile(DatabaseFile());
  ShowMessage("程序发生未知错误(请确认数据库的完整性),请联系客服！\r\n系统将自行恢复原始数据库,请重新运行程序.");
  // Started after the message returns, so the interval counts from the moment the user dismisses
  // the box.
  Timer_YanShiGuanBi->SetEnabled(true);
}

void TArticleForm::Timer_YanShiGuanBiTimer(TObject*) { Close(); }

void TArticleForm::FormClose(TObject*, TCloseAction&) {
  ADOConnection1->Close();
  DeleteFolder(ProgramFolder() + "\\Temp");
}

// ---- Categories ----

void TArticleForm::Button_Get_DBClassNameClick(TObject*) {
  ADOQuery_GetClassName->Close();
  ADOQuery_GetClassName->SQL()->Clear();
  ADOQuery_GetClassName->SQL()->Add(kCategoryQuery);
  ADOQuery_GetClassName->Open();
  ListBox_ClassName->Items()->Clear();
  ListBox_Class_ID->Items()->Clear();
  const int count = ADOQuery_GetClassName->RecordCount();
  // Each record adds one entry to both lists, empty texts included; skipping one would shift every
  // later name away from its path.
  for (int i = 0; i < count; ++i) {
    // AsString reads a NULL as "": a category without name or path must not fail every start.
    ListBox_ClassName->Items()->Add(ADOQuery_GetClassName->FieldByName("ClassName")->AsString());
    ListBox_Class_ID->Items()->Add(ADOQuery_GetClassName->FieldByName("ClassIDPath")->AsString());
    if (!ADOQuery_GetClassName->Eof()) ADOQuery_GetClassName->Next();
  }
  ADOQuery_GetClassName->Close();
}

void TArticleForm::Button1Click(TObject*) { ListBox_ClassName->SetVisible(true); }

void TArticleForm::ListBox_ClassNameClick(TObject*) {
  const int index = ListBox_ClassName->ItemIndex();
  if (index < 0) return;
  ListBox_ClassName->SetItemIndex(index);
  ListBox_Class_ID->SetItemIndex(index);
  ListBox_ClassName->SetVisible(false);
  const String path = ListBox_Class_ID->Items()->Strings(index);
  // An empty path would give the pattern "%%", which matches every ClassName that is not NULL. The
  // click then only hides the list.
  if (path.empty()) return;
  OpenStatement(kCategoryFilter, "%" + path + "%");
  ReportResult(searchkeyword->Text());
  // Comes after the status is written: with no hit this step lists all articles again, while the
  // status keeps the count 0.
  NoHitSteps();
  ApplyLayout(TGridLayout::Title);
}

// ---- Detail pages ----

void TArticleForm::DBGrid1CellClick(TColumn*) {
  if (!HasField(2)) return;
  const String text = ApplyRewrites(DecipheredField(2, build_settings::kKeyArticle), article_.pageRewrites);
  try {
    const String folder = ProgramFolder() + "\\Temp";
    CreateDir(folder);
    const String title = FieldText(1);
    const String page = folder + "\\" + PageName(title) + ".htm";
    WritePageFile(page, PageFileBytes(title, text));
    if (FileExists(page)) WebBrowser1->Navigate(page);
    FocusUnderHourglass(WebBrowser1);
  } catch (const std::exception&) {
    // Page writing is best effort: the web view keeps what it showed.
  }
}

// ---- Links ----

void TArticleForm::Button_UpdataClick(TObject* Sender) {
  ShowMessagePos(article_.updateMessage, -1, -1);
  TLookupForm::Button_UpdataClick(Sender);
}
