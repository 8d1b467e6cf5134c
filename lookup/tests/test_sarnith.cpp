// Sarnith's own behaviour: the category box, blanks as keywords, the record text.
#include "LookupTestSupport.h"
#include "UserInput.h"

TEST_F(LookupWindowTest, SarnithCategoryBoxSearchesTheChosenWord) {
  StartWindow();
  EXPECT_EQ(Form1->ComboBox_Class->Text(), "分类查看");
  ChooseEntry(Form1->ComboBox_Class, 10);
  EXPECT_EQ(Form1->ComboBox_Class->Text(), "黄褐斑");
  EXPECT_EQ(Form1->searchkeyword->Text(), "黄褐斑");
  EXPECT_EQ(Panel(0), "关于黄褐斑的信息,共搜索到1条");
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(LookupWindowTest, SarnithRunsOneSearchPerKeystrokeInTheCategoryBox) {
  StartWindow();
  ReplaceText(Form1->ComboBox_Class, "");  // an empty box searches nothing
  EXPECT_EQ(Panel(0), "共3条信息");
  TypeInto(Form1->ComboBox_Class, "补");  // the record "补气方"
  EXPECT_EQ(Panel(0), "关于补的信息,共搜索到1条");
  EXPECT_TRUE(boxes.Boxes().empty());
  TypeInto(Form1->ComboBox_Class, "血");  // "补血": no record, one message for the one keystroke
  EXPECT_EQ(Messages(), std::vector<String>{"对不起没有找到相关信息！请重新输入关键词"});
  EXPECT_EQ(Panel(0), "关于补血的信息,共搜索到0条");
  EXPECT_EQ(Form1->ComboBox_Class->Text(), "补血");
}

// A single blank does not count as an empty box: it is searched as typed and finds the one record
// that matches it.
TEST_F(LookupWindowTest, SarnithSearchesABlankAsAKeyword) {
  StartWindow();
  Search(" ");
  EXPECT_EQ(Panel(0), "关于 的信息,共搜索到1条");
}

TEST_F(LookupWindowTest, SarnithBreaksBeforeBracketsAndDropsHashes) {
  StartWindow();
  ClickRecord(1);
  EXPECT_EQ(Form1->Memo_Info->Text(), "白芷适量\r\n【用法】研末调敷");
  ClickRecord(3);  // line-break marks stay
  EXPECT_EQ(Form1->Memo_Info->Text(), "淫羊藿<br>泡酒");
}
