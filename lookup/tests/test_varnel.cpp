// Varnel's own behaviour: the mode box, the keyword clean-up, the record display with its
// picture, and copy.
#include <filesystem>
#include <fstream>

#include "BuildSettings.h"
#include "LookupTestSupport.h"
#include "UserInput.h"

namespace {

struct TVarnelSearch {
  int mode;  // ComboBox1: 0 "精确", 1 "模糊"
  String typed;
  int hits;  // 0: the no-hit message and the whole table
};

}  // namespace

TEST_F(LookupWindowTest, VarnelModesAndKeywordCleanUp) {
  const TVarnelSearch cases[] = {
      {0, "百会穴", 1},                  // "穴" goes
      {0, "百 会*", 1},                  // blanks and "*" go
      {0, "百　会", 0},                  // the ideographic blank stays
      {0, "头顶", 0},                    // "精确" compares the title alone
      {1, "头顶", 1},                    // "模糊" also the first text
      {0, "足%里", 1},                   // a typed wildcard keeps its meaning
      {0, "足_里", 1},  {0, "* 穴", 3},  // an empty keyword: every record with a title
  };
  StartWindow();
  EXPECT_EQ(Form1->ComboBox1->Text(), "精确");
  for (const TVarnelSearch& c : cases) {
    SCOPED_TRACE(c.typed);
    boxes.Clear();
    ChooseEntry(Form1->ComboBox1, c.mode);
    Search(c.typed);
    EXPECT_EQ(Panel(0), "关于" + c.typed + "的信息,共搜索到" + IntToStr(c.hits) + "条");
    EXPECT_EQ(boxes.Boxes().size(), c.hits == 0 ? 1u : 0u);
    EXPECT_EQ(Form1->ADOQuery1->RecordCount(), c.hits == 0 ? 4 : c.hits);
  }
}

TEST_F(LookupWindowTest, VarnelShowsDecipheredTextAndThePictureBesideTheProgram) {
  const String images = ProgramFolder() + "images/";
  std::filesystem::create_directories(images);
  std::ofstream(images + "fixture-baihui.png") << "not really a picture";
  std::filesystem::remove(images + "fixture-missing.png");
  StartWindow();
  Form1->Show();
  ProcessMessagesFor(50);

  ClickRecord(1);
  ProcessMessagesFor(50);
  EXPECT_TRUE(Form1->WebBrowser1->Focused());
  EXPECT_EQ(Screen->Cursor(), crDefault);
  EXPECT_EQ(Form1->Memo_Info->Text(), "百会位于头顶<BR>正中<br/>。");
  const String shown = Form1->WebBrowser1->LocationURL();
  EXPECT_NE(shown.find("images/fixture-baihui.png"), String::npos) << shown;

  ClickRecord(2);  // no picture named: the view keeps the last one
  EXPECT_EQ(Form1->Memo_Info->Text(), "足三里：胃经合穴");
  EXPECT_EQ(Form1->WebBrowser1->LocationURL(), shown);
  ClickRecord(3);  // a picture that is not there
  EXPECT_EQ(Form1->WebBrowser1->LocationURL(), shown);
  ClickRecord(4);  // no cipher text
  EXPECT_EQ(Form1->Memo_Info->Text(), "");
  EXPECT_TRUE(boxes.Boxes().empty());
  std::filesystem::remove(images + "fixture-baihui.png");
}
