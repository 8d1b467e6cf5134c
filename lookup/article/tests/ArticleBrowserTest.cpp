// The article browser as Mirrask or Tolvery runs it (built into both test programs; what differs
// comes from ArticleTraits): start-up with the database file beside the program, the recovery
// path, the categories, the detail pages, the close, the links.
//
// The test program's own folder is the program folder: each case starts without "data.mdb" and
// "Temp" there, and copies a fixture database in when it needs one.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "ArticlePage.h"
#include "ArticleTraits.h"
#include "BuildSettings.h"
#include "Forms.h"
#include "Resources.h"
#include "SearchFields.h"
#include "SysUtils.h"
#include "TestHooks.h"
#include "Themes.h"
#include "Unit1.h"
#include "UserFiles.h"
#include "UserInput.h"
#include "WindowDefinition.h"
#include "Windows.h"

namespace fs = std::filesystem;

namespace {

const char* const kRecoveryMessage =
    "程序发生未知错误(请确认数据库的完整性),请联系客服！\r\n系统将自行恢复原始数据库,请重新运行程序.";
const char* const kNoHit = "对不起没有找到相关信息！请重新输入关键词";
const char* const kWelcome = "about:<head><title>说明</title><body>我们会定期对软件和数据库进行更新，敬请关注。</body>";

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// ProgramFolder gives a program path; std::filesystem needs the native form with its own
// separators.
fs::path Folder() { return fs::path(ToNativePath(ProgramFolder())); }

// Each case runs against the real program folder and the global Form1, so one window exists at a
// time and cases cannot share the folder in parallel. A case that starts the program twice deletes
// Form1 and sets it to null in between.
class ArticleBrowser : public ::testing::Test {
 protected:
  void SetUp() override {
    Clean();
    // Collects the addresses in place of opening them. The hook holds a pointer to this fixture,
    // so TearDown must clear it before the fixture is destroyed.
    SetShellExecuteHook([this](const String& address) { opened.push_back(address); });
  }
  void TearDown() override {
    // The window goes before its files are removed. Form1 is null when the case deleted the window
    // itself, and delete then does nothing.
    delete Form1;
    Form1 = nullptr;
    SetShellExecuteHook(nullptr);
    Clean();
  }
  static void Clean() {
    // The spellings are separate entries where the file system tells letter case apart. remove_all
    // accepts a missing name and removes a link itself, not what it points to, so a linked
    // "outside" is emptied by its own entry in this list.
    for (const char* name : {"data.mdb", "Data.mdb", "DATA.MDB", "Temp", "temp", "TEMP", "outside"})
      fs::remove_all(Folder() / name);
  }
  // Puts the fixture database `name` beside the program as "data.mdb" (or `as`).
  static void UseFixture(const String& name, const String& as = "data.mdb") {
    // The fixture's name starts with the program's title in lower case, so each of the two test
    // programs reads its own databases, for example the key followed by "-articles.mdb".
    const fs::path source = fs::path(ARTICLE_FIXTURE_DIR) / (ProgramKey() + "-" + name + ".mdb");
    fs::copy_file(source, Folder() / as);
  }
  static String ProgramKey() {
    String key = kProgram.title;
    // The cast to unsigned char is required: tolower is undefined for negative values, which a
    // plain char can hold for bytes from 0x80 up.
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
  }
  // Runs the whole start-up: when this returns, FormCreate has finished, including a recovery and
  // its message box.
  void Start() {
    TStyleManager::TrySetStyle("Iceberg Classico");  // as the program's start-up routine does
    Application->CreateForm(Form1);
  }

  // The keys of the grid's rows in their order.
  static std::vector<long long> Keys() {
    std::vector<long long> keys;
    TADOQuery* query = Form1->ADOQuery1;
    // Field 0 is the key in the refresh's three fields as well as in the four of a search or
    // category filter, so the same helper serves both lists.
    for (int r = 0; r < query->RecordCount(); ++r) keys.push_back(query->RecordValue(r, 0).ToInteger());
    return keys;
  }
  static String Panel(int i) { return Form1->StatusBar1->Panels(i)->Text(); }
  static std::vector<String> Lines(TListBox* list) { return list->Items()->ToVector(); }

  // Clicks the title cell of the article of that title.
  static void ClickArticle(const String& title) {
    TADOQuery* query = Form1->ADOQuery1;
    // Takes the first row with the title. A missing title leaves row equal to the record count,
    // and the assertion then ends this helper only; the calling test goes on.
    int row = 0;
    while (row < query->RecordCount() && query->RecordValue(row, 1).ToString() != title) ++row;
    ASSERT_LT(row, query->RecordCount()) << "no article " << title;
    ClickGridRow(Form1->DBGrid1, row);
  }
  // Opens the category list with "按分类查看" and clicks entry `index`.
  static void Pick(int index) {
    // The list is hidden after start-up and after each pick, so it has to be shown before an entry
    // can be clicked.
    ClickOn(Form1->Button1);
    ClickListEntry(Form1->ListBox_ClassName, index);
  }
  static void Search(const String& text) {
    ReplaceText(Form1->searchkeyword, text);
    ClickOn(Form1->Button_Search);
  }
  // Uses the form's own naming function, so a title with replaced characters or a cut end still
  // leads to the file that was written.
  static fs::path PagePath(const String& title) { return Folder() / "Temp" / (PageName(title) + ".htm"); }

  // Boxes add up over several starts within one case until Clear is called.
  TMessageBoxRecorder boxes;
  std::vector<String> opened;
};

// ---- Window ----

TEST_F(ArticleBrowser, TheWindowShowsItsPagesControlsAndPanels) {
  UseFixture("articles");
  Start();
  EXPECT_EQ(Form1->ClientWidth(), 919);
  EXPECT_EQ(Form1->ClientHeight(), 677);
  ASSERT_EQ(Form1->PageControl1->PageCount(), 3);
  EXPECT_EQ(Form1->PageControl1->ActivePageIndex(), 0);
  EXPECT_EQ(Form1->PageControl1->Pages(0)->Caption(), "信息管理");
  EXPECT_EQ(Form1->PageControl1->Pages(1)->Caption(), "关于我们");
  EXPECT_EQ(Form1->PageControl1->Pages(2)->Caption(), "软件更新");
  EXPECT_EQ(Form1->searchkeyword->Text(), "请输入搜索关键词");
  EXPECT_EQ(Form1->Button1->Caption(), "按分类查看");
  EXPECT_TRUE(Form1->Button1->Visible());
  EXPECT_EQ(Form1->Button_Get_DBClassName->Caption(), "获取分类");
  // Invisible, yet needed: FormCreate clicks it from code to fill the categories.
  EXPECT_FALSE(Form1->Button_Get_DBClassName->Visible());
  EXPECT_TRUE(Form1->DBGrid1->ReadOnly());
  EXPECT_EQ(Form1->DBGrid1->Width(), 258);
  EXPECT_EQ(Form1->DBGrid1->Height(), 401);
  EXPECT_EQ(Form1->WebBrowser1->Width(), 625);
  EXPECT_EQ(Form1->ListBox_ClassName->Width(), 121);
  EXPECT_EQ(Form1->ListBox_ClassName->Height(), 217);
  EXPECT_EQ(Form1->Edit_SoftVer->Text(), kProgram.version);
  EXPECT_EQ(Form1->FindComponent("Button_Copy"), nullptr);
  auto* label1 = dynamic_cast<TLabel*>(Form1->FindComponent("Label1"));
  ASSERT_NE(label1, nullptr);
  EXPECT_EQ(label1->Caption(), "软件名称：" + kProgram.title);
  auto* label5 = dynamic_cast<TLabel*>(Form1->FindComponent("Label5"));
  ASSERT_NE(label5, nullptr);
  EXPECT_EQ(label5->Caption(), "官方网站：Corvath " + String(build_settings::kMakerHost));
  // Tied to the waiting times in the recovery test, which look before and after these 2000 ms.
  EXPECT_EQ(Form1->Timer_YanShiGuanBi->Interval(), 2000u);
  std::vector<int> widths;
  for (int i = 0; i < Form1->StatusBar1->Panels()->Count(); ++i)
    widths.push_back(Form1->StatusBar1->Panels(i)->Width());
  EXPECT_EQ(widths, kProgram.panelWidths);
  ExpectWindowDefinition(Form1);
  SaveWindowPicture(Form1, kProgram.title);
}

TEST_F(ArticleBrowser, FixedTextsFitAndControlsLieApartInsideTheirParents) {
  UseFixture("articles");
  Start();
  SaveTextFitTable(Form1, kProgram.title);
  // Comparing with an empty list, not testing for emptiness, makes a failure print the entries
  // found.
  EXPECT_EQ(TextsThatDoNotFit(Form1), std::vector<String>{});
  EXPECT_EQ(LayoutFaults(Form1), std::vector<String>{});
}

// ---- Start-up ----

TEST_F(ArticleBrowser, FirstStartWritesTheDatabaseFromTheResource) {
  // Pins the mask for the start, so a file created with mode 0666 ends as 0644 whatever the
  // environment set. It is restored at once to keep later cases unaffected.
  const mode_t umaskBefore = umask(022);
  Start();
  umask(umaskBefore);
  // Content beside the program, with the rights any file the user saves gets.
  EXPECT_EQ(fs::status(Folder() / "data.mdb").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
  EXPECT_TRUE(boxes.Boxes().empty());
  const ResourceBlock* resource = FindModuleResource("data", "mdb");
  ASSERT_NE(resource, nullptr);
  // The comparison comes after the start has connected and queried, so it also shows that reading
  // the file leaves its bytes alone.
  EXPECT_EQ(ReadBytes(Folder() / "data.mdb"),
            std::string(reinterpret_cast<const char*>(resource->data), resource->size));

  EXPECT_EQ(Form1->Caption(), kProgram.title + " " + kProgram.version + " [免费版]");
  EXPECT_EQ(Form1->WebBrowser1->LocationURL(), kWelcome);
  EXPECT_EQ(Form1->WebBrowser1->LocationName(), "说明");
  // The number of articles in the resource is not fixed here; the panels are checked against
  // whatever count the query reports.
  const int count = Form1->ADOQuery1->RecordCount();
  EXPECT_GT(count, 0);
  EXPECT_EQ(Panel(0), "共" + IntToStr(count) + "条信息");
  EXPECT_EQ(Panel(1), "当前软件版本:" + kProgram.version + " 数据库版本:" + IntToStr(count));
  EXPECT_GT(Form1->ListBox_ClassName->Count(), 0);
  EXPECT_EQ(Form1->ListBox_ClassName->Count(), Form1->ListBox_Class_ID->Count());
  EXPECT_FALSE(Form1->Timer_YanShiGuanBi->Enabled());

  // The database stays beside the program after the close.
  Form1->Close();
  EXPECT_TRUE(fs::exists(Folder() / "data.mdb"));
}

TEST_F(ArticleBrowser, AnExistingFileIsUsedUnchangedWhateverItsLetterCase) {
  // Each spelling gets its own window and a cleaned folder, because the existence test must find
  // the file under any of them.
  for (const String name : {"data.mdb", "Data.mdb", "DATA.MDB"}) {
    SCOPED_TRACE(name);
    UseFixture("articles", name);
    const std::string before = ReadBytes(Folder() / name);
    Start();
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(ReadBytes(Folder() / name), before);
    // Fails when a start misses the file of another spelling and writes the resource beside it as
    // "data.mdb". For the name "data.mdb" itself the condition has nothing to check.
    EXPECT_FALSE(fs::exists(Folder() / "data.mdb") && name != "data.mdb");

    // The refresh's newest-first list of three fields with the title layout.
    EXPECT_EQ(Keys(), (std::vector<long long>{5, 4, 3, 2, 1}));
    // An assertion, since the column indexes below are valid only with three columns.
    ASSERT_EQ(Form1->DBGrid1->Columns()->Count(), 3);
    EXPECT_EQ(Form1->DBGrid1->Columns(0)->FieldName(), kProgram.keyField);
    EXPECT_FALSE(Form1->DBGrid1->Columns(0)->Visible());
    EXPECT_TRUE(Form1->DBGrid1->Columns(1)->Visible());
    EXPECT_EQ(Form1->DBGrid1->Columns(1)->Width(), 300);
    EXPECT_FALSE(Form1->DBGrid1->Columns(2)->Visible());
    EXPECT_EQ(Panel(0), "共5条信息");
    EXPECT_EQ(Panel(1), "当前软件版本:" + kProgram.version + " 数据库版本:5");

    // Categories in query order; NULL name and path read as empty text.
    EXPECT_EQ(Lines(Form1->ListBox_ClassName), (std::vector<String>{"内科", "外科", "无文章", "空路径", "", "子类"}));
    EXPECT_EQ(Lines(Form1->ListBox_Class_ID), (std::vector<String>{"|1|", "|2|", "|9|", "", "", "3|"}));
    EXPECT_FALSE(Form1->ListBox_ClassName->Visible());
    EXPECT_FALSE(Form1->ListBox_Class_ID->Visible());

    // The wheel procedure is in place: one record per message.
    Form1->ADOQuery1->First();
    // A delta of -240 is two notches of 120, yet the record number goes from 1 to 2, not to 3.
    EXPECT_TRUE(TurnWheel(Form1->DBGrid1, -240));
    EXPECT_EQ(Form1->ADOQuery1->RecNo(), 2);

    // The window and its file must be gone before the next round: copy_file fails when the target
    // already exists.
    delete Form1;
    Form1 = nullptr;
    Clean();
  }
}

TEST_F(ArticleBrowser, ADamagedFileIsDeletedAndTheNextStartWritesAFreshOne) {
  // The temporary stream is destroyed at the end of this statement, so the text is on disk before
  // the program starts.
  std::ofstream(Folder() / "data.mdb", std::ios::binary) << "this is no database at all";
  // Both begin as false, so the checks also fail when no box opens and the callback does not run.
  bool deletedBeforeBox = false, timerOffDuringBox = false;
  // These states can be seen only while the box is open: the file must be gone already and the
  // timer not yet running. The callback reads Form1 while FormCreate is still at work, so
  // CreateForm must have set the variable by then.
  boxes.WhileOpen = [&](const TRecordedBox&) {
    deletedBeforeBox = !fs::exists(Folder() / "data.mdb");
    timerOffDuringBox = !Form1->Timer_YanShiGuanBi->Enabled();
  };
  Start();
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, kRecoveryMessage);
  EXPECT_EQ(boxes.Boxes()[0].kind, TBoxKind::Message);
  EXPECT_TRUE(deletedBeforeBox);
  EXPECT_TRUE(timerOffDuringBox);
  EXPECT_FALSE(fs::exists(Folder() / "data.mdb"));
  EXPECT_TRUE(Form1->Timer_YanShiGuanBi->Enabled());
  EXPECT_EQ(Form1->Timer_YanShiGuanBi->Interval(), 2000u);
  // The window still opens with what the steps before the failure set up.
  EXPECT_EQ(Form1->Caption(), kProgram.title + " " + kProgram.version + " [免费版]");
  // The connection failed before the first list was read, so no count was written.
  EXPECT_EQ(Panel(0), "");

  // 2000 ms later the timer closes the window, which runs the close handler.
  Form1->Show();
  fs::create_directory(Folder() / "Temp");
  // Temp serves as the marker for the close handler, which removes it. At 1500 ms the 2000 ms
  // timer must not have fired; after 900 more, 2400 in all, it must have.
  ProcessMessagesFor(1500);
  EXPECT_TRUE(fs::exists(Folder() / "Temp"));
  ProcessMessagesFor(900);
  EXPECT_FALSE(fs::exists(Folder() / "Temp"));
  EXPECT_FALSE(Form1->Visible());
  delete Form1;
  Form1 = nullptr;

  boxes.Clear();
  // The callback refers to local variables of this test, while the recorder belongs to the fixture
  // and outlives them.
  boxes.WhileOpen = nullptr;
  Start();
  EXPECT_TRUE(boxes.Boxes().empty());
  EXPECT_TRUE(fs::exists(Folder() / "data.mdb"));
  EXPECT_GT(Form1->ADOQuery1->RecordCount(), 0);
  EXPECT_FALSE(Form1->Timer_YanShiGuanBi->Enabled());
}

TEST_F(ArticleBrowser, ADamagedReadOnlyFileStaysAndTheNextStartOpensItAgain) {
  std::ofstream(Folder() / "data.mdb", std::ios::binary) << "this is no database at all";
  // Takes away the write right of the file itself. A plain POSIX unlink would ask only for the
  // right to write the folder, so this pins down that the program's DeleteFile respects a
  // read-only file.
  fs::permissions(Folder() / "data.mdb", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // The second round starts on the file that the first could not delete and must go through the
  // same message and timer, with no fresh database written over it.
  for (int start = 0; start < 2; ++start) {
    Start();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, kRecoveryMessage);
    EXPECT_TRUE(Form1->Timer_YanShiGuanBi->Enabled());
    EXPECT_EQ(ReadBytes(Folder() / "data.mdb"), "this is no database at all");
    delete Form1;
    Form1 = nullptr;
    boxes.Clear();
  }
}

TEST_F(ArticleBrowser, AFileWithoutTheCategoryTableRunsTheRecovery) {
  // This fixture has its articles but no table Class, so start-up gets through the connection and
  // the first list and fails only at the category query.
  UseFixture("noclass");
  Start();
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, kRecoveryMessage);
  // The connection was open: it is closed before the file goes.
  EXPECT_FALSE(Form1->ADOConnection1->Connected());
  EXPECT_FALSE(fs::exists(Folder() / "data.mdb"));
  EXPECT_TRUE(Form1->Timer_YanShiGuanBi->Enabled());
  EXPECT_EQ(Panel(0), "共5条信息");  // the refresh had run
}

// ---- Categories ----

TEST_F(ArticleBrowser, TheCategoryFilterListsTheArticlesOfThePath) {
  struct Case {
    int index;
    std::vector<long long> keys;
    String status;
    bool noHit;
  };
  // The keys come in table order, as the filter has no ordering. Entry 0 has the path "|1|", so
  // the pattern "%|1|%" finds articles 1 and 3. The status speaks of the search box's untouched
  // starting text.
  const Case cases[] = {
      {0, {1, 3}, "关于请输入搜索关键词的信息,共搜索到2条", false},
      {1, {2, 5}, "关于请输入搜索关键词的信息,共搜索到2条", false},
      {5, {1}, "关于请输入搜索关键词的信息,共搜索到1条", false},  // "3|" inside "|1|3|"
      // No article: the count 0 stays while every article comes back in table order.
      {2, {1, 2, 3, 4, 5}, "关于请输入搜索关键词的信息,共搜索到0条", true},
  };
  UseFixture("articles");
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    // The box count below is for one pick alone.
    boxes.Clear();
    Pick(c.index);
    EXPECT_FALSE(Form1->ListBox_ClassName->Visible());
    // The path list must follow the name list, because the handler reads the path at the same
    // index.
    EXPECT_EQ(Form1->ListBox_Class_ID->ItemIndex(), c.index);
    EXPECT_EQ(Keys(), c.keys);
    EXPECT_EQ(Panel(0), c.status);
    ASSERT_EQ(boxes.Boxes().size(), c.noHit ? 1u : 0u);
    if (c.noHit) {
      EXPECT_EQ(boxes.Boxes()[0].text, kNoHit);
    }
    // All fields of Article, with the title layout.
    ASSERT_EQ(Form1->DBGrid1->Columns()->Count(), 4);
    // The filter selects every field, so a fourth column appears that the refresh's list does not
    // have; the title layout leaves it visible.
    EXPECT_FALSE(Form1->DBGrid1->Columns(0)->Visible());
    EXPECT_EQ(Form1->DBGrid1->Columns(1)->Width(), 300);
    EXPECT_FALSE(Form1->DBGrid1->Columns(2)->Visible());
    EXPECT_TRUE(Form1->DBGrid1->Columns(3)->Visible());
  }
  // The list shows again with the last pick still chosen.
  ClickOn(Form1->Button1);
  EXPECT_TRUE(Form1->ListBox_ClassName->Visible());
  // Entry 2 is the last one in the table of cases above, so their order matters here.
  EXPECT_EQ(Form1->ListBox_ClassName->ItemIndex(), 2);
  SaveWindowPicture(Form1, kProgram.title + "-categories");
}

TEST_F(ArticleBrowser, TheStatusNamesTheSearchBoxNeverTheCategory) {
  UseFixture("articles");
  Start();
  // Holds a quote and both LIKE wildcards. The filter takes the category path alone, so none of
  // them may change the two hits of entry 0; the text shows up unchanged in the status.
  ReplaceText(Form1->searchkeyword, "a%'_");
  Pick(0);
  EXPECT_EQ(Panel(0), "关于a%'_的信息,共搜索到2条");
}

TEST_F(ArticleBrowser, AnEmptyPathOrNoPickChangesNothing) {
  UseFixture("articles");
  Start();
  // The handler returns before it opens a statement, so the list from start-up remains: five keys,
  // newest first, and three columns where a filter would give four.
  for (int index : {3, 4}) {  // "" and a NULL path
    SCOPED_TRACE(index);
    Pick(index);
    EXPECT_FALSE(Form1->ListBox_ClassName->Visible());
    EXPECT_EQ(Keys(), (std::vector<long long>{5, 4, 3, 2, 1}));
    EXPECT_EQ(Panel(0), "共5条信息");
    EXPECT_EQ(Form1->DBGrid1->Columns()->Count(), 3);
  }
  ClickOn(Form1->Button1);
  // With index -1 the handler returns before it hides the list, which is why the list is still
  // visible below.
  Form1->ListBox_ClassName->SetItemIndex(-1);
  Form1->ListBox_ClassName->OnClick(Form1->ListBox_ClassName);  // no entry to click: the handler itself
  EXPECT_TRUE(Form1->ListBox_ClassName->Visible());
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ArticleBrowser, SearchAndRefreshKeepTheirOwnOrders) {
  UseFixture("articles");
  Start();
  ReplaceText(Form1->searchkeyword, "头");
  EXPECT_TRUE(Form1->Button_Search->Default());  // a change of the box's text
  PressEnter(Form1->searchkeyword);
  EXPECT_EQ(Keys(), (std::vector<long long>{4}));
  EXPECT_EQ(Panel(0), "关于头的信息,共搜索到1条");
  // All fields of Article with the title layout.
  ASSERT_EQ(Form1->DBGrid1->Columns()->Count(), 4);
  EXPECT_FALSE(Form1->DBGrid1->Columns(0)->Visible());
  EXPECT_EQ(Form1->DBGrid1->Columns(1)->Width(), 300);
  EXPECT_FALSE(Form1->DBGrid1->Columns(2)->Visible());
  EXPECT_TRUE(Form1->DBGrid1->Columns(3)->Visible());

  Search("不存在");
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, kNoHit);
  // After a search without a hit all articles return in table order, not in the refresh's
  // newest-first order, while the status keeps the count 0 of the search itself.
  EXPECT_EQ(Keys(), (std::vector<long long>{1, 2, 3, 4, 5}));
  EXPECT_EQ(Panel(0), "关于不存在的信息,共搜索到0条");
  EXPECT_EQ(Form1->DBGrid1->Columns(1)->Width(), 300);

  // A version typed on the about page reaches panel 1 at the next refresh, never the caption.
  ClickTab(Form1->PageControl1, 1);
  // The caption is composed once at start-up; the panel text is built again at each refresh and
  // then takes the version from this box.
  ReplaceText(Form1->Edit_SoftVer, "9.9");
  ClickOn(Form1->Button_Refresh);
  EXPECT_EQ(Keys(), (std::vector<long long>{5, 4, 3, 2, 1}));
  EXPECT_EQ(Panel(1), "当前软件版本:9.9 数据库版本:5");
  EXPECT_EQ(Form1->Caption(), kProgram.title + " " + kProgram.version + " [免费版]");
}

TEST_F(ArticleBrowser, SearchComparesTheTitleAlone) {
  UseFixture("articles");
  Start();
  ExpectSearchedFields(Form1, boxes, {"Article", -1, {"标题"}});
}

TEST_F(ArticleBrowser, TheSearchBoxEmptiesOnClicksAndAnEmptyBoxOnlyShowsItsMessage) {
  UseFixture("articles");
  Start();
  ClickOn(Form1->searchkeyword);
  EXPECT_EQ(Form1->searchkeyword->Text(), "");
  ReplaceText(Form1->searchkeyword, "abc");
  DoubleClickOn(Form1->searchkeyword);
  EXPECT_EQ(Form1->searchkeyword->Text(), "");
  // A second round with a single click shows that emptying is not limited to the first click in
  // the box.
  ReplaceText(Form1->searchkeyword, "abc");
  ClickOn(Form1->searchkeyword);
  EXPECT_EQ(Form1->searchkeyword->Text(), "");

  PressEnter(Form1->searchkeyword);  // the emptying made "搜索" the default button
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  // The empty box stops the search before a query is opened, so the list and status from start-up
  // stay as they were.
  EXPECT_EQ(boxes.Boxes()[0].text, "请输入搜索关键词！");
  EXPECT_EQ(Keys(), (std::vector<long long>{5, 4, 3, 2, 1}));
  EXPECT_EQ(Panel(0), "共5条信息");
}

TEST_F(ArticleBrowser, TheWheelIsConsumedAndMovesOneArticlePerNotch) {
  UseFixture("articles");
  Start();
  TADOQuery* query = Form1->ADOQuery1;
  // Turning up on the first record cannot move, but the message still counts as handled.
  EXPECT_TRUE(TurnWheel(Form1->DBGrid1, 120));
  EXPECT_EQ(query->RecNo(), 1);
  EXPECT_TRUE(TurnWheel(Form1->DBGrid1, -120));
  // Three notches in one message again move a single record, from 2 to 3.
  EXPECT_TRUE(TurnWheel(Form1->DBGrid1, -360));
  EXPECT_EQ(query->RecNo(), 3);
  // From record 3 these four turns reach 4 and 5, and the last two stay at 5.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(TurnWheel(Form1->DBGrid1, -120));
  EXPECT_EQ(query->RecNo(), 5);
  // One turn back leads straight to 4, so turns past the end are not saved up.
  EXPECT_TRUE(TurnWheel(Form1->DBGrid1, 120));
  EXPECT_EQ(query->RecNo(), 4);
  EXPECT_EQ(Form1->WebBrowser1->LocationURL(), kWelcome);  // moving shows no article
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ArticleBrowser, ADatabaseFailureInASearchOrRefreshLeavesTheQueryClosedAndTheStatus) {
  UseFixture("articles");
  Start();
  // Puts a search result into the status first, so there is a text that the later failure has to
  // leave standing.
  Search("头");
  ExpectDatabaseFailureKeepsTheStatus(Form1, boxes, "Article", "头");
}

// ---- Detail pages ----

TEST_F(ArticleBrowser, AClickWritesTheArticlePageAndShowsIt) {
  // The title picks the row, pageName is the expected file name without its extension, and text is
  // the article after deciphering and the program's rewrites.
  struct Case {
    String title;
    String pageName;
    String text;
  };
  String longTitle;
  // Each character takes three bytes in UTF-8, 360 in all. A name may have 251 beside ".htm", so
  // 83 characters remain; the substr below counts bytes, hence 249.
  for (int i = 0; i < 120; ++i) longTitle += "脉";
  // In the second title the slash, the question mark and the quote each become "_", giving
  // "a_b__c". In the third the backslash goes first and the two dots then become one "_".
  const Case cases[] = {
      {"感冒", "感冒", kProgram.rewrittenCold},
      {"a/b?\"c", "a_b__c", "<b>粗体</b>"},
      {"..\\x", "__x", ""},  // NULL cipher text: an empty cell
      {"头痛", "头痛", kProgram.rewritesMarks ? "头痛一" : "头痛#一"},
      {longTitle, longTitle.substr(0, 249), "长"},  // cut to fit a file name, on whole characters
  };
  UseFixture("articles");
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pageName);
    ClickArticle(c.title);
    const fs::path page = Folder() / "Temp" / (c.pageName + ".htm");
    ASSERT_TRUE(fs::is_regular_file(page));
    // The expected bytes come from the same function the form uses, so this checks which title and
    // text reach it. The next test holds the layout itself against literal bytes.
    EXPECT_EQ(ReadBytes(page), PageFileBytes(c.title, c.text));
    EXPECT_EQ(Form1->WebBrowser1->LocationURL(), "file://" + page.string());
    EXPECT_EQ(Screen->Cursor(), crDefault);
  }
  EXPECT_TRUE(boxes.Boxes().empty());
  ClickArticle("感冒");
  SaveWindowPicture(Form1, kProgram.title + "-page");
  // Nothing left the page folder.
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(Folder() / "Temp")) files += entry.is_regular_file();
  // One file for each of the five cases; the repeated click above wrote to an existing one.
  EXPECT_EQ(files, 5);
}

TEST_F(ArticleBrowser, TheWholePageOfAnArticleByteForByte) {
  UseFixture("articles");
  Start();
  ClickArticle("感冒");
  // Written out as literals, so that a change in PageFileBytes cannot change the expectation with
  // it. The title cell is in the ANSI code page, two bytes for each character.
  String expected =
      "<style>\r\n"
      ".table1{border:#000000 dashed;border-width:1 1 1 1}\r\n"
      "</style>\r\n"
      "<table width=\"100%\" border=\"0\" class=\"table1\">\r\n"
      "<tr>\r\n"
      "<td>&nbsp;<strong>\xb8\xd0\xc3\xb0</strong></td>\r\n"
      "</tr>\r\n"
      "<tr>\r\n";
  // "【病因】" "外感风寒" "【治法】" "解表" in CP936, with the program's rewrites.
  const std::string open = "\xa1\xbe", cause = "\xb2\xa1\xd2\xf2", close = "\xa1\xbf";
  const std::string wind = "\xcd\xe2\xb8\xd0\xb7\xe7\xba\xae", method = "\xd6\xce\xb7\xa8", relief = "\xbd\xe2\xb1\xed";
  // With the rewrites the "#" marks disappear and a line break stands before each opening bracket;
  // without them the marks stay in the text.
  if (kProgram.rewritesMarks)
    expected += "<td>&nbsp;\r\n" + open + cause + close + wind + "\r\n" + open + method + close + relief + "</td>\r\n";
  else
    expected += "<td>&nbsp;" + open + cause + close + "#" + wind + "#" + open + method + close + relief + "</td>\r\n";
  expected += "</tr>\r\n</table>\r\n";
  EXPECT_EQ(ReadBytes(PagePath("感冒")), expected);
}

TEST_F(ArticleBrowser, ClickingAgainRewritesTheSamePage) {
  UseFixture("articles");
  Start();
  ClickArticle("感冒");
  // The longer file shows whether the next write empties it first: bytes left over at the end
  // would make the comparison fail. The click on another article in between moves the view away,
  // so the final address proves a new navigation.
  std::ofstream(PagePath("感冒"), std::ios::binary | std::ios::app) << "stale tail that must go";
  ClickArticle("头痛");
  ClickArticle("感冒");
  EXPECT_EQ(ReadBytes(PagePath("感冒")), PageFileBytes("感冒", kProgram.rewrittenCold));
  EXPECT_EQ(Form1->WebBrowser1->LocationURL(), "file://" + PagePath("感冒").string());
}

TEST_F(ArticleBrowser, AnUndecipherableArticleGivesAnEmptyCell) {
  // The text field of this fixture does not decipher. The page is still written with its title,
  // and just the text cell is empty.
  UseFixture("plain");
  Start();
  ClickArticle("明文");
  EXPECT_EQ(ReadBytes(PagePath("明文")), PageFileBytes("明文", ""));
}

TEST_F(ArticleBrowser, APageThatCannotBeWrittenShowsNothingNew) {
  UseFixture("articles");
  Start();
  // A regular file of this name keeps the folder from being created, so WritePageFile raises
  // before the view is told to navigate. The handler swallows the exception, hence no box and the
  // welcome page still showing.
  std::ofstream(Folder() / "Temp") << "a file where the page folder belongs";
  ClickArticle("感冒");
  EXPECT_TRUE(boxes.Boxes().empty());
  EXPECT_EQ(Form1->WebBrowser1->LocationURL(), kWelcome);
}

// ---- Close ----

TEST_F(ArticleBrowser, CloseRemovesThePageFolderAndNothingOutsideIt) {
  UseFixture("articles");
  Start();
  ClickArticle("感冒");
  ASSERT_TRUE(fs::exists(PagePath("感冒")));
  fs::create_directories(Folder() / "outside");
  std::ofstream(Folder() / "outside" / "keep.txt") << "keep";
  // Both links point out of the page folder. Removing the folder has to remove the links
  // themselves; following either would delete keep.txt or the folder around it.
  fs::create_directory_symlink(Folder() / "outside", Folder() / "Temp" / "link");
  fs::create_symlink(Folder() / "outside" / "keep.txt", Folder() / "Temp" / "file-link.htm");

  ClickOn(Form1->Button_Close);
  // symlink_status looks at the entry itself, so a leftover link would count as existing even if
  // its target were gone.
  EXPECT_FALSE(fs::exists(fs::symlink_status(Folder() / "Temp")));
  EXPECT_EQ(ReadBytes(Folder() / "outside" / "keep.txt"), "keep");
  EXPECT_TRUE(fs::exists(Folder() / "data.mdb"));
  EXPECT_FALSE(Form1->ADOConnection1->Connected());
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ArticleBrowser, APageFolderThatIsALinkIsLeftAlone) {
  fs::create_directories(Folder() / "outside");
  std::ofstream(Folder() / "outside" / "keep.txt") << "keep";
  fs::create_directory_symlink(Folder() / "outside", Folder() / "Temp");
  // Called directly, without a window, to see the result that FormClose ignores: a link in the
  // folder's place is refused and reported as false.
  EXPECT_FALSE(DeleteFolder(ProgramFolder() + "\\Temp"));
  EXPECT_TRUE(fs::is_symlink(Folder() / "Temp"));
  EXPECT_EQ(ReadBytes(Folder() / "outside" / "keep.txt"), "keep");
}

TEST_F(ArticleBrowser, ClosingWithoutPagesReportsNothing) {
  UseFixture("articles");
  Start();
  // A folder that does not exist gives false too, which is the normal end of a session without a
  // clicked article.
  EXPECT_FALSE(DeleteFolder(ProgramFolder() + "\\Temp"));
  Form1->Close();
  EXPECT_TRUE(boxes.Boxes().empty());
  EXPECT_FALSE(fs::exists(Folder() / "Temp"));
}

// ---- The user's files ----

// Files and folders of the user's planted beside the program, each run through start-up, article
// clicks and the close: everything the program did not make stays there byte for byte, nothing
// lands anywhere but under the program's own names, and the program does what it always does.
TEST_F(ArticleBrowser, TheUsersFilesBesideTheProgramAreNeverTouched) {
  const fs::path outside = Folder() / "outside";
  // Creates missing parent folders, so a planted file also brings its folder into being.
  const auto write = [](const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  };
  const std::string page = PageName("感冒") + ".htm";
  // Plant runs after the folder is cleaned and before the files are recorded. The list of own
  // names decides which entries may change: Temp is missing from it where the user's link stands
  // under that name.
  struct Case {
    const char* what;
    std::function<void()> plant;
    std::vector<String> clicks;    // articles clicked, in order
    String shown;                  // the article whose page the view shows at the end ("": welcome page)
    bool recovers;                 // the start runs the recovery path
    std::vector<std::string> own;  // the program's own names in this case
  };
  // Used where both names belong to the program. The cases with a link at Temp list the database
  // file alone.
  const std::vector<std::string> programs = {"data.mdb", "Temp"};
  const Case cases[] = {
      {"a folder temp of the user's, no article clicked",
       [&] {
         UseFixture("articles");
         // Differs from the program's page folder in letter case only; the close must delete
         // exactly "Temp" and leave this one.
         write(Folder() / "temp" / "notes.txt", "the user's notes");
       },
       {},
       "",
       false,
       programs},
      {"a folder TEMP of the user's holding a file of the page's name",
       [&] {
         UseFixture("articles");
         write(Folder() / "TEMP" / "notes.txt", "the user's notes");
         // A page written into a folder matched without regard to case would overwrite this file;
         // the page has to land in a new "Temp" beside it.
         write(Folder() / "TEMP" / page, "the user's page");
       },
       {"感冒"},
       "感冒",
       false,
       programs},
      {"Temp a link to a folder holding a file of the page's name",
       [&] {
         UseFixture("articles");
         write(outside / page, "the user's page");
         // WritePageFile refuses a folder that is a link, so both clicks change nothing and the
         // view stays on the welcome page.
         fs::create_directory_symlink(outside, Folder() / "Temp");
       },
       {"头痛", "感冒"},
       "",
       false,
       {"data.mdb"}},
      {"Temp a dangling link",
       [&] {
         UseFixture("articles");
         fs::create_directories(outside);
         // The target "pages" is not created, so a write that followed the link, or a folder made
         // through it, would appear under "outside" and be noticed.
         fs::create_directory_symlink(outside / "pages", Folder() / "Temp");
       },
       {"感冒"},
       "",
       false,
       {"data.mdb"}},
      {"a page file in the page folder a link to a file elsewhere",
       [&] {
         UseFixture("articles");
         write(outside / "mine.htm", "the user's file");
         fs::create_directories(Folder() / "Temp");
         // Only the page of the second click is a link. The first click writes and shows its page;
         // the second is refused, so the view keeps the first.
         fs::create_symlink(outside / "mine.htm", Folder() / "Temp" / page);
       },
       {"头痛", "感冒"},
       "头痛",
       false,
       programs},
      {"both data.mdb and Data.mdb, the second no database",
       [&] {
         UseFixture("articles");
         // With both spellings present the exact name wins. Opening this one instead would run the
         // recovery.
         write(Folder() / "Data.mdb", "the user's, no database");
       },
       {"感冒"},
       "感冒",
       false,
       programs},
      {"both data.mdb and Data.mdb, the first no database",
       [&] {
         write(Folder() / "data.mdb", "damaged");
         // A usable database under the other spelling must be neither opened in place of the
         // damaged one nor deleted by the recovery.
         UseFixture("articles", "Data.mdb");
       },
       {},
       "",
       true,
       programs},
      {"only DATA.MDB, no database",
       [&] { write(Folder() / "DATA.MDB", "the user's, no database"); },
       {},
       "",
       true,
       programs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // SetUp cleans once per test, but every case in this loop needs an empty folder.
    Clean();
    boxes.Clear();
    c.plant();
    // Taken after planting and before the start, so that every later difference comes from the
    // program.
    const TUserFiles before = RecordUserFiles(Folder());
    Start();
    EXPECT_EQ(boxes.Boxes().size(), c.recovers ? 1u : 0u);
    EXPECT_EQ(Form1->Timer_YanShiGuanBi->Enabled(), c.recovers);
    if (!c.recovers) {
      EXPECT_EQ(Keys(), (std::vector<long long>{5, 4, 3, 2, 1}));
    }
    for (const String& title : c.clicks) ClickArticle(title);
    EXPECT_EQ(Form1->WebBrowser1->LocationURL(),
              c.shown.empty() ? String(kWelcome) : "file://" + PagePath(c.shown).string());
    if (!c.shown.empty()) {
      // Needed besides the reading below, which would follow a link and find a page just as well.
      EXPECT_FALSE(fs::is_symlink(PagePath(c.shown)));
      // A search from the end limited to position 0 tests the beginning of the file: 0 means it
      // starts with the page's first line.
      EXPECT_EQ(ReadBytes(PagePath(c.shown)).rfind("<style>\r\n", 0), 0u);
    }
    Form1->Close();
    delete Form1;
    Form1 = nullptr;
    // The same count as after the start: neither the clicks nor the close may open a box.
    EXPECT_EQ(boxes.Boxes().size(), c.recovers ? 1u : 0u);
    // The page folder of the program's own goes at the close; the database file goes only when
    // the recovery deleted it.
    if (UnderOwnName("Temp", c.own)) {
      EXPECT_FALSE(fs::exists(fs::symlink_status(Folder() / "Temp")));
    }
    // In the case with DATA.MDB alone there was no file of this exact name; the start must not
    // have added one, since it took the other spelling as present.
    EXPECT_EQ(fs::exists(Folder() / "data.mdb"), !c.recovers);
    ExpectUserFilesKept(before, RecordUserFiles(Folder()), c.own);
  }
}

// ---- Links ----

TEST_F(ArticleBrowser, EachLinkOpensItsAddressWithTheVersionTypedOnTheAboutPage) {
  UseFixture("articles");
  Start();
  // Before any typing the links carry the definition's version text.
  const auto& first = kProgram.links.front();
  // Clicked before anything is typed, so the address carries the version text that the window
  // definition puts into the box.
  ClickOn(dynamic_cast<TControl*>(Form1->FindComponent(first.control)));
  EXPECT_EQ(opened, (std::vector<String>{"http://" + first.host + "/?v=" + kProgram.title + kProgram.version}));
  ClickTab(Form1->PageControl1, 1);
  // The space and the ampersand show that the typed text goes into the address as it stands,
  // without encoding.
  ReplaceText(Form1->Edit_SoftVer, "2.0 beta&x");
  for (const auto& link : kProgram.links) {
    SCOPED_TRACE(link.control);
    opened.clear();
    auto* control = dynamic_cast<TControl*>(Form1->FindComponent(link.control));
    ASSERT_NE(control, nullptr);
    ClickOn(control);
    EXPECT_EQ(opened, (std::vector<String>{"http://" + link.host + "/?v=" + kProgram.title + "2.0 beta&x"}));
  }
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ArticleBrowser, TheUpdateButtonShowsItsMessageBeforeThePage) {
  UseFixture("articles");
  Start();
  // A start value that cannot pass for the expected 0 makes the check fail if no box opens. Zero
  // addresses during the box mean the page is opened only after the message is dismissed.
  size_t openedDuringBox = 99;
  boxes.WhileOpen = [&](const TRecordedBox&) { openedDuringBox = opened.size(); };
  ClickOn(Form1->Button_Updata);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, kProgram.updateMessage);
  // The form passes -1 for both coordinates, and the box has to appear centred for them.
  EXPECT_TRUE(boxes.Boxes()[0].centredOnScreen);
  EXPECT_EQ(openedDuringBox, 0u);
  EXPECT_EQ(opened, (std::vector<String>{"http://" + String(build_settings::kUpdateHost) + "/?v=" + kProgram.title +
                                         kProgram.version}));
}

}  // namespace
