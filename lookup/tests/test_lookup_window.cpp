// The behaviour the six lookup programs share, checked against each program's row of the table
// in LookupTestSupport.cpp: window, first list, search, refresh, wheel, links, start and close.
#include <sys/stat.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>
#include <QWidget>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "Clipbrd.h"
#include "LookupTestSupport.h"
#include "SysUtils.h"
#include "UserFiles.h"
#include "UserInput.h"
#include "WindowDefinition.h"

namespace {

const TProgramCase& P() { return ThisProgram(); }

const char kNoHit[] = "对不起没有找到相关信息！请重新输入关键词";

QTableView* GridView() { return static_cast<QTableView*>(Form1->DBGrid1->Widget()); }

// The field that each program lists first and searches: its name column.
String NameField() { return P().listColumns.front().first; }
int NameColumn() { return Form1->ADOQuery1->FieldByName(NameField())->Index(); }

// Opens the grid's cell editor on the name cell of 0-based `row`, as a double click does.
QLineEdit* OpenNameEditor(int row) {
  const QModelIndex cell = GridView()->model()->index(row, NameColumn());
  GridView()->setCurrentIndex(cell);
  GridView()->edit(cell);
  return GridView()->viewport()->findChild<QLineEdit*>();
}

void PressEnter(QWidget* target) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  QApplication::processEvents();  // the editor commits on the next turn of the loop
}

// The name cell of 0-based `row` as the grid shows it.
String ShownName(int row) { return GridView()->model()->index(row, NameColumn()).data().toString().toStdString(); }

}  // namespace

TEST_F(LookupWindowTest, WindowOpensWithCaptionSizePagesAndStatus) {
  StartWindow();
  EXPECT_EQ(Form1->Caption(), P().caption);
  EXPECT_EQ(Form1->ClientWidth(), P().clientWidth);
  EXPECT_EQ(Form1->ClientHeight(), P().clientHeight);
  EXPECT_EQ(Form1->PageControl1->PageCount(), P().tabCount);
  EXPECT_EQ(Form1->PageControl1->ActivePageIndex(), 0);
  EXPECT_EQ(Form1->PageControl1->Pages(0)->Caption(), "信息管理");
  EXPECT_EQ(Form1->PageControl1->Pages(1)->Caption(), "关于我们");
  ASSERT_EQ(Form1->StatusBar1->Panels()->Count(), static_cast<int>(P().panelWidths.size()));
  for (int i = 0; i < Form1->StatusBar1->Panels()->Count(); ++i)
    EXPECT_EQ(Form1->StatusBar1->Panels(i)->Width(), P().panelWidths[i]);
  EXPECT_EQ(Panel(0), "共" + IntToStr(P().recordCount) + "条信息");
  EXPECT_EQ(Panel(1), "");
  EXPECT_EQ(Form1->searchkeyword->Text(), P().searchPrompt);
  EXPECT_EQ(Form1->Button_Search->Caption(), "搜索");
  EXPECT_EQ(Form1->Button_Close->Caption(), "退出");
  EXPECT_FALSE(Form1->Button_Search->Default());
  EXPECT_TRUE(boxes.Boxes().empty());
  ExpectWindowDefinition(Form1);
  SaveWindowPicture(Form1, P().name);
}

TEST_F(LookupWindowTest, FixedTextsFitAndControlsLieApartInsideTheirParents) {
  StartWindow();
  SaveTextFitTable(Form1, P().name);
  EXPECT_EQ(TextsThatDoNotFit(Form1), std::vector<String>{});
  EXPECT_EQ(LayoutFaults(Form1), std::vector<String>{});
}

TEST_F(LookupWindowTest, FirstListHasTheListLayoutAndEveryRecord) {
  StartWindow();
  EXPECT_EQ(Form1->ADOQuery1->RecordCount(), P().recordCount);
  EXPECT_EQ(ShownColumns(), P().listColumns);
  // RecNo counts from 1, so filling the grid must have left the cursor on the first record.
  EXPECT_EQ(Form1->ADOQuery1->RecNo(), 1);
}

TEST_F(LookupWindowTest, SearchHitReportsTheCountAndAppliesTheSearchLayout) {
  StartWindow();
  Search(P().hitKeyword);
  EXPECT_TRUE(boxes.Boxes().empty());
  EXPECT_EQ(Form1->ADOQuery1->RecordCount(), P().hitCount);
  EXPECT_EQ(Panel(0), "关于" + P().hitKeyword + "的信息,共搜索到" + IntToStr(P().hitCount) + "条");
  EXPECT_EQ(ShownColumns(), P().searchColumns);
}

// After a miss the panel still reports the search with 0 hits, while the grid holds the whole
// table again. The columns are those of the search layout; the reload does not bring back the list
// layout.
TEST_F(LookupWindowTest, SearchMissShowsMessageAndReloadsTheWholeTable) {
  StartWindow();
  Search(P().missKeyword);
  // This must be an ASSERT: the next line reads Boxes()[0], which exists only if a message was
  // shown.
  ASSERT_EQ(Messages(), std::vector<String>{kNoHit});
  EXPECT_TRUE(boxes.Boxes()[0].centredOnScreen);
  EXPECT_EQ(Panel(0), "关于" + P().missKeyword + "的信息,共搜索到0条");
  EXPECT_EQ(Form1->ADOQuery1->RecordCount(), P().recordCount);
  EXPECT_EQ(ShownColumns(), P().searchColumns);
}

TEST_F(LookupWindowTest, EmptyBoxShowsMessageAndChangesNothing) {
  StartWindow();
  Search(P().hitKeyword);
  Search("");
  EXPECT_EQ(Messages(), std::vector<String>{"请输入搜索关键词！"});
  EXPECT_EQ(Form1->ADOQuery1->RecordCount(), P().hitCount);
  EXPECT_EQ(Panel(0), "关于" + P().hitKeyword + "的信息,共搜索到" + IntToStr(P().hitCount) + "条");
}

// Pasted into the statement, this quote would end the literal and "or 1=1" would match every
// record. Passed as a parameter value it is plain text to compare, and no record contains it.
TEST_F(LookupWindowTest, KeywordIsOnlyAParameterValue) {
  StartWindow();
  Search("' or 1=1 --");
  EXPECT_EQ(Messages(), std::vector<String>{kNoHit});
  EXPECT_EQ(Panel(0), "关于' or 1=1 --的信息,共搜索到0条");
}

TEST_F(LookupWindowTest, RefreshAfterSearchBringsBackTheListLayout) {
  StartWindow();
  Search(P().hitKeyword);
  ClickOn(Form1->Button_Refresh);
  EXPECT_EQ(Form1->ADOQuery1->RecordCount(), P().recordCount);
  EXPECT_EQ(ShownColumns(), P().listColumns);
  EXPECT_EQ(Panel(0), "共" + IntToStr(P().recordCount) + "条信息");
}

TEST_F(LookupWindowTest, SearchComparesExactlyItsFields) {
  StartWindow();
  for (const TSearchedFields& fields : P().searched) {
    SCOPED_TRACE(fields.mode);
    ExpectSearchedFields(Form1, boxes, fields);
  }
}

TEST_F(LookupWindowTest, WheelIsConsumedAndMovesOneRecordPerNotchWithoutWrapping) {
  StartWindow();
  TADOQuery* query = Form1->ADOQuery1;
  EXPECT_TRUE(TurnWheel(Form1->DBGrid1, 120));  // back at the first record: stays
  EXPECT_EQ(query->RecNo(), 1);
  EXPECT_TRUE(TurnWheel(Form1->DBGrid1, -240));  // one record, whatever the delta
  EXPECT_EQ(query->RecNo(), 2);
  for (int i = 0; i < P().recordCount + 2; ++i) EXPECT_TRUE(TurnWheel(Form1->DBGrid1, -120));
  EXPECT_EQ(query->RecNo(), P().recordCount);
  EXPECT_TRUE(boxes.Boxes().empty());
}

// A posted cell edit lands in the loaded copy: a later search finds it, and the refresh's full
// list shows it in its place.
TEST_F(LookupWindowTest, GridEditIsFoundByALaterSearchAndShownAfterARefresh) {
  StartWindow();
  QLineEdit* editor = OpenNameEditor(1);
  ASSERT_NE(editor, nullptr);
  editor->setText("改后名称");
  PressEnter(editor);
  EXPECT_EQ(ShownName(1), "改后名称");
  Search("改后名称");
  EXPECT_TRUE(boxes.Boxes().empty());
  ASSERT_EQ(Form1->ADOQuery1->RecordCount(), 1);
  EXPECT_EQ(Form1->ADOQuery1->FieldByName(NameField())->AsString(), "改后名称");
  ClickOn(Form1->Button_Refresh);
  EXPECT_EQ(Form1->ADOQuery1->RecordCount(), P().recordCount);
  EXPECT_EQ(ShownName(1), "改后名称");
  EXPECT_NE(ShownName(0), "改后名称");
  SaveWindowPicture(Form1, P().name + "-edited");
}

// A pending cell edit is stored by the wheel's move before the move, and a refresh shows it.
TEST_F(LookupWindowTest, EditThenWheelThenRefreshKeepsTheEdit) {
  StartWindow();
  QLineEdit* editor = OpenNameEditor(0);
  ASSERT_NE(editor, nullptr);
  editor->setText("滚轮前改");
  EXPECT_TRUE(TurnWheel(Form1->DBGrid1, -120));
  EXPECT_EQ(Form1->ADOQuery1->RecNo(), 2);
  ClickOn(Form1->Button_Refresh);
  EXPECT_EQ(Form1->ADOQuery1->RecordCount(), P().recordCount);
  EXPECT_EQ(ShownName(0), "滚轮前改");
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(LookupWindowTest, ZeroWheelDeltaCountsAsBack) {
  StartWindow();
  TurnWheel(Form1->DBGrid1, -120);
  ASSERT_EQ(Form1->ADOQuery1->RecNo(), 2);
  Form1->DBGrid1->Perform(WM_MOUSEWHEEL, 0, 0);  // the wheel reports no delta of 0 itself
  EXPECT_EQ(Form1->ADOQuery1->RecNo(), 1);
}

TEST_F(LookupWindowTest, GridClickWithoutAReadableRecordChangesNothing) {
  StartWindow();
  auto* pane = dynamic_cast<TCustomEdit*>(Form1->FindComponent(P().name == "Osmyra" ? "RichEdit1" : "Memo_Info"));
  ASSERT_NE(pane, nullptr);
  pane->SetText("shown before");
  // A record set with one field fewer than the click reads: the user clicks one of its rows.
  Form1->OpenStatement(P().tooFewFields);
  ClickRecord(1);
  EXPECT_EQ(pane->Text(), "shown before");
  // No record set open: there is no cell to click; the handler itself runs as a click would.
  Form1->ADOQuery1->Close();
  ASSERT_TRUE(static_cast<bool>(Form1->DBGrid1->OnCellClick));
  EXPECT_NO_THROW(Form1->DBGrid1->OnCellClick(nullptr));
  EXPECT_EQ(pane->Text(), "shown before");
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(LookupWindowTest, DatabaseFailureInASearchOrRefreshLeavesTheQueryClosedAndTheStatus) {
  StartWindow();
  Search(P().hitKeyword);
  ExpectDatabaseFailureKeepsTheStatus(Form1, boxes, P().searched.front().table, P().hitKeyword);
}

TEST_F(LookupWindowTest, SearchBoxEmptiesOnClicksAndEnterSearchesWhereTheBoxMakesTheDefault) {
  StartWindow();
  ReplaceText(Form1->searchkeyword, "abc");
  DoubleClickOn(Form1->searchkeyword);
  EXPECT_EQ(Form1->searchkeyword->Text(), "");

  ReplaceText(Form1->searchkeyword, "abc");
  ClickOn(Form1->searchkeyword);
  EXPECT_EQ(Form1->searchkeyword->Text(), P().clickEmptiesBox ? "" : "abc");

  // The box got the focus: in three programs that makes "搜索" the default button.
  EXPECT_EQ(Form1->Button_Search->Default(), P().enterMakesDefault);
  ReplaceText(Form1->searchkeyword, P().hitKeyword);
  PressEnter(Form1->searchkeyword);
  EXPECT_EQ(Panel(0), P().enterMakesDefault
                          ? "关于" + P().hitKeyword + "的信息,共搜索到" + IntToStr(P().hitCount) + "条"
                          : "共" + IntToStr(P().recordCount) + "条信息");
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(LookupWindowTest, LinksOpenTheTypedVersionAndTheCaptionStays) {
  StartWindow();
  // Before any typing the links carry the definition's version text.
  const String typed = "9.9 测试";
  const auto& [firstControl, firstAddress] = P().links.front();
  ClickOn(dynamic_cast<TControl*>(Form1->FindComponent(firstControl)));
  EXPECT_EQ(opened, std::vector<String>{firstAddress.substr(0, firstAddress.size() - typed.size()) +
                                        Form1->Edit_SoftVer->Text()});
  ClickTab(Form1->PageControl1, 1);
  ReplaceText(Form1->Edit_SoftVer, typed);
  for (const auto& [control, address] : P().links) {
    SCOPED_TRACE(control);
    opened.clear();
    auto* component = dynamic_cast<TControl*>(Form1->FindComponent(control));
    ASSERT_NE(component, nullptr);
    ClickOn(component);
    EXPECT_EQ(opened, std::vector<String>{address});
  }
  EXPECT_EQ(Form1->Caption(), P().caption);
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(LookupWindowTest, TemporaryCopyReplacesAStaleOneAndIsDeletedByEitherClosePath) {
  const String copy = TempFolder() + P().copyFile;
  for (bool byButton : {true, false}) {
    SCOPED_TRACE(byButton ? "退出" : "close box");
    std::ofstream(copy) << "a stale copy from an earlier run";
    StartWindow();
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(Form1->ADOQuery1->RecordCount(), P().recordCount);
    ASSERT_TRUE(FileExists(copy));
    if (byButton)
      ClickOn(Form1->Button_Close);
    else
      Form1->Widget()->window()->close();
    EXPECT_FALSE(FileExists(copy));
    delete Form1;
    Form1 = nullptr;
  }
}

// Files of the user's in the shared temporary folder beside the program's copy stay as they are;
// the copy itself is written under its exact name and is the user's alone.
TEST_F(LookupWindowTest, TemporaryCopyTouchesNoFileOfTheUsers) {
  namespace fs = std::filesystem;
  const fs::path temporary = TempFolder();
  const fs::path outside = temporary / "outside";
  String upper = P().copyFile;
  for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  struct Case {
    const char* what;
    std::function<void()> plant;
  };
  const Case cases[] = {
      {"a file of the copy's name in another letter case",
       [&] { std::ofstream(temporary / upper, std::ios::binary) << "the user's file"; }},
      {"the copy's name a link to a file of the user's elsewhere",
       [&] {
         std::ofstream(outside / "mine.dll", std::ios::binary) << "the user's file";
         fs::create_symlink(outside / "mine.dll", temporary / P().copyFile);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const fs::path& entry : {temporary / upper, temporary / P().copyFile, outside}) fs::remove_all(entry);
    fs::create_directories(outside);
    c.plant();
    const TUserFiles before = RecordUserFiles(temporary);
    const mode_t umaskBefore = umask(022);
    StartWindow();
    umask(umaskBefore);
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(Form1->ADOQuery1->RecordCount(), P().recordCount);
    const fs::path copy = temporary / P().copyFile;
    EXPECT_FALSE(fs::is_symlink(copy));
    EXPECT_EQ(fs::status(copy).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    CloseWindow();
    EXPECT_FALSE(fs::exists(fs::symlink_status(copy)));
    // The program's copy (a link where it belongs counts as a stale one) is the only thing to go.
    ExpectUserFilesKept(before, RecordUserFiles(temporary), {P().copyFile});
    for (const fs::path& entry : {temporary / upper, outside}) fs::remove_all(entry);
  }
}

TEST_F(LookupWindowTest, StartWithoutTemporaryFolderOpensAnEmptyWindow) {
  const String saved = std::getenv("TMPDIR");
  setenv("TMPDIR", (saved + "/no-such-folder").c_str(), 1);
  StartWindow();
  setenv("TMPDIR", saved.c_str(), 1);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  if (P().guarded) {
    EXPECT_EQ(boxes.Boxes()[0].kind, TBoxKind::Message);
    EXPECT_EQ(boxes.Boxes()[0].text, "程序发生未知错误,请联系客服！");
  } else {
    EXPECT_EQ(boxes.Boxes()[0].kind, TBoxKind::Error);
    EXPECT_NE(boxes.Boxes()[0].text, "程序发生未知错误,请联系客服！");
  }
  EXPECT_EQ(Form1->Caption(), P().caption);
  EXPECT_FALSE(Form1->ADOQuery1->Active());
  EXPECT_EQ(Form1->DBGrid1->Columns()->Count(), 0);
  EXPECT_EQ(Panel(0), "");
  EXPECT_EQ(Form1->ADOConnection1->ConnectionString(), "");
  // The grid keeps its own wheel handling: nothing moves, nothing fails.
  EXPECT_FALSE(TurnWheel(Form1->DBGrid1, -120));
  EXPECT_EQ(boxes.Boxes().size(), 1u);
  CloseWindow();  // closing the never-opened connection does nothing
  EXPECT_EQ(boxes.Boxes().size(), 1u);
}

TEST_F(LookupWindowTest, CopyTakesThePaneAsItIsNow) {
  StartWindow();
  // The record text sits in a rich edit in one program and in a memo in the others; the common
  // base class lets one test serve both.
  auto* pane = dynamic_cast<TCustomEdit*>(Form1->FindComponent(P().name == "Osmyra" ? "RichEdit1" : "Memo_Info"));
  ASSERT_NE(pane, nullptr);
  // A known text on the clipboard shows that a refused copy leaves it alone.
  Clipboard()->SetAsText("untouched");
  PressCopy();
  EXPECT_EQ(Messages(), std::vector<String>{"请选择一条信息再复制！"});
  EXPECT_EQ(Clipboard()->AsText(), "untouched");

  // A lone line break already counts as content and is copied. The second text belongs to no
  // record: the copy takes what stands in the pane, edits included.
  for (const String text : {"\r\n", "第一行\r\n我的笔记"}) {
    boxes.Clear();
    pane->SetText(text);
    PressCopy();
    EXPECT_EQ(Messages(), std::vector<String>{"该信息已经拷贝到剪切板."});
    EXPECT_EQ(Clipboard()->AsText(), text);
    EXPECT_EQ(pane->SelText(), text);
  }
}
