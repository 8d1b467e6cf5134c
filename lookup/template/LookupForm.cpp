#include "LookupForm.h"

#include <algorithm>

#include "BuildSettings.h"
#include "Dialogs.h"
#include "ProgramPlaces.h"
#include "RecordText.h"
#include "SysUtils.h"
#include "Windows.h"
#include "res.h"

String GetTempDirectory() {
  wchar_t buffer[256] = {};
  const DWORD length = GetTempPathW(255, buffer);
  // GetTempPathW returns 0 on failure and the size it needs when the buffer is too small, so both
  // cases end here.
  if (length == 0 || length > 255) throw Exception("No temporary folder");
  return WideToString(buffer);
}

bool DeleteFolder(const String& path) {
  // Only a folder itself goes: a link at its name is not the program's, nor what it points at.
  if (!DirectoryExists(path, false)) return false;
  SHFILEOPSTRUCTW operation{};
  operation.hwnd = nullptr;
  operation.wFunc = FO_DELETE;
  const std::wstring from = StringToWide(path) + L'\0' + L'\0';
  operation.pFrom = from.c_str();
  operation.pTo = L"";
  operation.fFlags = FOF_SILENT | FOF_NOCONFIRMATION;
  return SHFileOperationW(&operation) == 0;
}

// OLE counts its initialisations per thread, so the one made here is paired with the one release
// in the destructor.
TOleUnitSteps::TOleUnitSteps() { OleInitialize(nullptr); }
TOleUnitSteps::~TOleUnitSteps() { OleUninitialize(); }

TLookupForm::TLookupForm(TComponent* owner, const LookupSettings& settings) : TForm(owner), settings_(settings) {
  Bind("Image1", Image1);
  Bind("PageControl1", PageControl1);
  Bind("searchkeyword", searchkeyword);
  Bind("Button_Search", Button_Search);
  Bind("Button_Refresh", Button_Refresh);
  Bind("Button_Close", Button_Close);
  Bind("Button_Updata", Button_Updata);
  Bind("DBGrid1", DBGrid1);
  Bind("StatusBar1", StatusBar1);
  Bind("Edit_SoftVer", Edit_SoftVer);
  Bind("ADOConnection1", ADOConnection1);
  Bind("ADOQuery1", ADOQuery1);
  Bind("DataSource1", DataSource1);

  RegisterHandler("FormCreate", &TLookupForm::FormCreate);
  RegisterHandler("FormClose", &TLookupForm::FormClose);
  RegisterHandler("Button_CloseClick", &TLookupForm::Button_CloseClick);
  RegisterHandler("Button_RefreshClick", &TLookupForm::Button_RefreshClick);
  RegisterHandler("Button_SearchClick", &TLookupForm::Button_SearchClick);
  RegisterHandler("searchkeywordClick", &TLookupForm::searchkeywordClick);
  RegisterHandler("searchkeywordDblClick", &TLookupForm::searchkeywordDblClick);
  RegisterHandler("searchkeywordEnter", &TLookupForm::searchkeywordEnter);
  RegisterHandler("searchkeywordChange", &TLookupForm::searchkeywordChange);
  RegisterHandler("Button_UpdataClick", &TLookupForm::Button_UpdataClick);
  RegisterHandler("Button_WebClick", &TLookupForm::Button_WebClick);
  RegisterHandler("Image1Click", &TLookupForm::Image1Click);
  RegisterHandler("Label3Click", &TLookupForm::Label3Click);
  RegisterHandler("Label5Click", &TLookupForm::Label5Click);
  RegisterHandler("Button_CopyClick", &TLookupForm::Button_CopyClick);
}

// ---- Start-up and close ----

void TLookupForm::ComposeCaption() {
  // Appends to the present caption, so it is meant to run once: "Quenlow", " " and "1.5" give
  // "Quenlow 1.5", and a second call would add the version again.
  SetCaption(Caption() + settings_.captionSeparator + Edit_SoftVer->Text() + settings_.captionEnding);
}

// The order matters: the old result is closed before its SQL changes, Clear is needed because Add
// appends a line, and the parameter gets its value before Open runs the statement. Pass a pattern
// only with a statement that names :P.
void TLookupForm::OpenStatement(const String& statement, const std::optional<String>& pattern) {
  ADOQuery1->Close();
  ADOQuery1->SQL()->Clear();
  ADOQuery1->SQL()->Add(statement);
  if (pattern) ADOQuery1->Parameters()->ParamByName("P")->SetValue(*pattern);
  ADOQuery1->Open();
}

void TLookupForm::ShowRecordCount() {
  StatusBar1->Panels(0)->SetText("共" + IntToStr(ADOQuery1->RecordCount()) + "条信息");
}

void TLookupForm::InstallGridWheel() {
  // The old procedure must be saved before it is replaced. A second call would save the
  // replacement itself, and NewGridWnd would then call itself without end.
  OldGridWnd = DBGrid1->WindowProc;
  DBGrid1->WindowProc = [this](TMessage& message) { NewGridWnd(message); };
}

void TLookupForm::ConnectAndList(const String& file) {
  ADOConnection1->SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + file +
                                      ";Persist Security Info=False");
  OpenStatement(settings_.firstQuery);
  ShowRecordCount();
  Button_Refresh->Click();
}

void TLookupForm::StartWithTemporaryCopy(const std::function<void()>& composeCaption,
                                         const std::function<void()>& beforeConnect) {
  const auto steps = [&] {
    if (composeCaption)
      composeCaption();
    else
      ComposeCaption();
    DeleteFile(GetTempDirectory() + settings_.fileSuffix);
    SaveResourceToFile(settings_.databaseResource, "mdb", GetTempDirectory() + settings_.fileSuffix);
    if (beforeConnect) beforeConnect();
    ConnectAndList(GetTempDirectory() + settings_.fileSuffix);
    InstallGridWheel();
  };
  if (!settings_.startupGuard) {
    steps();
    return;
  }
  try {
    steps();
  } catch (...) {
    ShowMessage("程序发生未知错误,请联系客服！");
  }
}

void TLookupForm::FormCreate(TObject*) { StartWithTemporaryCopy(); }

void TLookupForm::FormClose(TObject*, TCloseAction&) {
  // Jet keeps the file open while connected, so the connection has to close before the copy can be
  // deleted.
  ADOConnection1->Close();
  try {
    DeleteFile(GetTempDirectory() + settings_.fileSuffix);
  } catch (const std::exception&) {
    // No temporary folder: there is no copy to delete.
  }
}

void TLookupForm::Button_CloseClick(TObject*) { Close(); }

// ---- Record list ----

void TLookupForm::Button_RefreshClick(TObject*) {
  OpenStatement(settings_.listStatement);
  ApplyLayout(settings_.listLayout);
  ShowRecordCount();
  if (settings_.versionPanel) {
    StatusBar1->Panels(1)->SetText("当前软件版本:" + Edit_SoftVer->Text() +
                                   " 数据库版本:" + IntToStr(ADOQuery1->RecordCount()));
  }
}

// Columns are addressed by their position in the open result, so the result must have them: Title
// needs at least 3 columns and Trevask 15. The PaiLie case also needs Button_PaiLie to be bound.
void TLookupForm::ApplyLayout(TGridLayout layout) {
  switch (layout) {
    case TGridLayout::Title:
      DBGrid1->Columns(0)->SetVisible(false);
      DBGrid1->Columns(2)->SetVisible(false);
      DBGrid1->Columns(1)->SetWidth(300);
      break;
    case TGridLayout::Trevask:
      DBGrid1->Columns(0)->SetVisible(false);
      DBGrid1->Columns(1)->SetWidth(150);
      DBGrid1->Columns(2)->SetWidth(200);
      DBGrid1->Columns(3)->SetWidth(200);
      for (int i = 4; i <= 14; ++i) DBGrid1->Columns(i)->SetVisible(false);
      break;
    case TGridLayout::PaiLie:
      Button_PaiLie->Click();
      break;
  }
}

void TLookupForm::ApplyPaiLieLayout() {
  DBGrid1->Columns(0)->SetVisible(false);
  DBGrid1->Columns(1)->SetVisible(false);
  for (int i = 0; i < DBGrid1->Columns()->Count(); ++i) DBGrid1->Columns(i)->SetWidth(100);
}

void TLookupForm::NewGridWnd(TMessage& Message) {
  // The sign of the wheel delta gives the direction and its size is ignored: -120 and -240 both
  // move one record forward. The message is not passed on, so the grid's own wheel handling does
  // not run as well.
  if (Message.Msg == WM_MOUSEWHEEL) {
    if (HiWordSigned(Message.WParam) < 0)
      DataSource1->DataSet()->MoveBy(1);
    else
      DataSource1->DataSet()->MoveBy(-1);
    return;
  }
  OldGridWnd(Message);
}

// ---- Keyword search ----

String TLookupForm::SearchStatement() const {
  const auto& statements = settings_.searchStatements;
  if (ComboBox1 != nullptr) {
    const String mode = ComboBox1->Text();
    const auto it =
        std::find_if(statements.begin(), statements.end(), [&](const TSearchStatement& s) { return s.mode == mode; });
    if (it != statements.end()) return it->statement;
  }
  return statements.front().statement;
}

void TLookupForm::Button_SearchClick(TObject*) {
  if (searchkeyword->Text().empty()) {
    ShowMessagePos("请输入搜索关键词！", -1, -1);
    return;
  }
  // Strips are removed from a local copy, so the box and the status text keep what the user typed.
  // The keyword 当归 becomes the pattern %当归%.
  String keyword = searchkeyword->Text();
  for (const String& strip : settings_.keywordStrips)
    keyword = StringReplace(keyword, strip, "", {TReplaceFlag::rfReplaceAll});
  OpenStatement(SearchStatement(), "%" + keyword + "%");
  // The hit count must be reported before NoHitSteps, which may reopen the query with the full
  // list. The layout comes last so that it fits whichever result is open by then.
  ReportResult(searchkeyword->Text());
  NoHitSteps();
  ApplyLayout(settings_.searchLayout);
}

void TLookupForm::ReportResult(const String& subject) {
  StatusBar1->Panels(0)->SetText("关于" + subject + "的信息,共搜索到" + IntToStr(ADOQuery1->RecordCount()) + "条");
}

void TLookupForm::NoHitSteps() {
  // Right after an open the cursor is on the first record, so Eof is true here just when the
  // result is empty.
  if (!ADOQuery1->Eof()) return;
  ShowMessagePos("对不起没有找到相关信息！请重新输入关键词", -1, -1);
  OpenStatement(settings_.reloadStatement);
}

void TLookupForm::searchkeywordClick(TObject*) { searchkeyword->Clear(); }
void TLookupForm::searchkeywordDblClick(TObject*) { searchkeyword->Clear(); }
// As the default button, Button_Search is pressed by the Enter key.
void TLookupForm::searchkeywordEnter(TObject*) { Button_Search->SetDefault(true); }
void TLookupForm::searchkeywordChange(TObject*) { Button_Search->SetDefault(true); }

// Going through the box and the button gives the word the same stripping, reporting and no-hit
// handling as a typed one.
void TLookupForm::SearchFor(const String& word) {
  searchkeyword->SetText(word);
  Button_Search->Click();
}

// ---- Record display ----

bool TLookupForm::HasField(int position) const {
  // The tests run from left to right, so the record and field checks are reached only on an open
  // query.
  return ADOQuery1->Active() && !ADOQuery1->IsEmpty() && position < ADOQuery1->FieldCount();
}

// Does no checking itself, so HasField(position) should hold before the call.
String TLookupForm::FieldText(int position) const { return ADOQuery1->Fields(position)->AsString(); }

void TLookupForm::FocusUnderHourglass(TWinControl* control) {
  const TCursor saved = Screen->Cursor();
  Screen->SetCursor(crHourGlass);
  FocusControl(control);
  Screen->SetCursor(saved);
}

void TLookupForm::CopyPaneText(TCustomEdit* pane) {
  if (pane->Text().empty()) {
    ShowMessagePos("请选择一条信息再复制！", -1, -1);
    return;
  }
  // CopyToClipboard takes the selection, so the whole text is selected first, and it stays
  // selected afterwards.
  pane->SelectAll();
  pane->CopyToClipboard();
  ShowMessagePos("该信息已经拷贝到剪切板.", -1, -1);
}

void TLookupForm::Button_CopyClick(TObject*) { CopyPaneText(Memo_Info); }

// ---- Web links ----

void TLookupForm::OpenLink(const String& host, const String& pathAndQuery) {
  OpenSiteLink(this, host, pathAndQuery + Edit_SoftVer->Text());
}

void TLookupForm::OpenSite(const String& host) { OpenLink(host, "/?v=" + settings_.productCode); }

void TLookupForm::Button_UpdataClick(TObject*) { OpenSite(build_settings::kUpdateHost); }
void TLookupForm::Button_WebClick(TObject*) {
  OpenLink(build_settings::kMakerHost, settings_.webPath + settings_.productCode);
}
void TLookupForm::Image1Click(TObject*) { OpenSite(build_settings::kMakerHost); }
void TLookupForm::Label3Click(TObject*) { OpenSite(build_settings::kMakerHost); }
void TLookupForm::Label5Click(TObject*) { OpenSite(build_settings::kMakerHost); }
